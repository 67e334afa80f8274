// Gathering the screen's state on the UI thread.
#include "app/serve/screen_state.h"

#include <bit>

#include <nlohmann/json.hpp>

#include "app/serve/output_files.h"
#include "framework/geometry.h"
#include "framework/render.h"
#include "framework/window_system.h"
#include "resources/string_table.h"
#include "workbench/workbench.h"

namespace app::serve {
namespace {

using nlohmann::json;

// Left and top become x and y, with the width and height beside them, in whatever coordinates the
// rectangle already uses.
json Rect(const CRect& r) { return {{"x", r.left}, {"y", r.top}, {"w", r.Width()}, {"h", r.Height()}}; }

json Point(const host::Point3f& p) { return json::array({p.x, p.y, p.z}); }

json Windows(HWND mainWindow) {
  json windows = json::array();
  // Hidden windows are skipped; the rest keep the order that TopLevelWindows gives them.
  for (const HWND window : framework::TopLevelWindows()) {
    if (!::IsWindowVisible(window)) continue;
    CRect place;
    ::GetWindowRect(window, &place);
    windows.push_back({{"id", window.Value()},
                       {"place", Rect(place)},
                       {"title", ::GetWindowText(window)},
                       {"main", window == mainWindow},
                       {"svg", framework::RenderWindow(window)}});
  }
  return windows;
}

json Viewport(wb::ui::MainFrame& frame) {
  wb::ui::Viewport& viewport = frame.View();
  CRect place = viewport.ModelPlace();
  // ModelPlace is converted from client to screen coordinates here, so it can be compared directly
  // with each window's "place".
  viewport.ClientToScreen(&place);
  const wb::ui::ViewWindow shown = viewport.ShownWindow();
  const wb::ViewState& view = wb::Workbench::Get().View();
  json state = {{"place", Rect(place)},
                {"shown", json::array({shown[0], shown[1], shown[2], shown[3]})},
                {"picking", viewport.Picking()},
                {"eye", Point(view.eye)},
                {"target", Point(view.target)},
                {"perspective", view.perspective},
                {"style", wb::ui::StyleName(wb::ui::StyleOfDisplay(wb::Workbench::Get().Display()))}};
  // The "prompt" key is present only while the frame has a point pick going; otherwise it is left
  // out rather than null.
  if (const wb::ui::PointPick* pick = frame.Pick()) state["prompt"] = pick->Prompt();
  return state;
}

json Outputs(const std::filesystem::path& drawingFile) {
  // The folder is derived from the drawing file, so for the sample it lies beside the sample's
  // would-be path in the current folder.
  const std::filesystem::path folder = OutputFolder(drawingFile);
  json sheets = json::array();
  for (const OutputSheet& sheet : ListOutputs(folder)) {
    sheets.push_back({{"name", sheet.name}, {"dxf", sheet.dxf}, {"svg", sheet.svg}, {"modified", sheet.modified}});
  }
  return {{"folder", folder.string()}, {"sheets", sheets}};
}

// Builds a 64-bit hash one byte at a time: each byte is XORed into the state, which is then
// multiplied by a fixed constant.
class Fingerprint {
 public:
  void Add(std::uint64_t value) {
    // An integer is always fed as eight bytes, lowest byte first.
    for (int i = 0; i < 8; ++i) {
      hash_ = (hash_ ^ ((value >> (8 * i)) & 0xFF)) * 0x100000001b3ULL;
    }
  }
  void Add(std::string_view text) {
    // The length goes in first, so "ab" followed by "c" hashes differently from "a" followed by
    // "bc".
    Add(text.size());
    for (const char c : text) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
  }
  // Floats are hashed by their bit pattern, so 0.0 and -0.0 count as different values.
  void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void AddWindow(HWND window, Fingerprint& print) {
  print.Add(std::uint64_t{window.Value()});
  // Visibility and enabled state share one value: visibility in bit 1, enabled in bit 0.
  print.Add(static_cast<std::uint64_t>(::IsWindowVisible(window)) << 1 | static_cast<std::uint64_t>(::IsWindowEnabled(window)));
  CRect place;
  ::GetWindowRect(window, &place);
  // Top is cast to 32 bits unsigned before the OR, so a negative top such as -1 fills only the low
  // half and leaves left's bits alone.
  print.Add(static_cast<std::uint64_t>(place.left) << 32 | static_cast<std::uint32_t>(place.top));
  print.Add(static_cast<std::uint64_t>(place.right) << 32 | static_cast<std::uint32_t>(place.bottom));
  print.Add(::GetWindowText(window));
  const framework::PaintCounters paint = framework::GetPaintCounters(window);
  // The paint counters are included so that a repaint with unchanged geometry and text still
  // changes the signature.
  print.Add(static_cast<std::uint64_t>(paint.invalidations) << 32 | static_cast<std::uint32_t>(paint.redraws));
  print.Add(static_cast<std::uint64_t>(paint.moves));
  // The walk is depth-first, with each window added before its children.
  for (const HWND child : framework::GetChildren(window)) AddWindow(child, print);
}

// The display modes' names, by code, as the host's menus show them.
json ModeNames() {
  // Resource strings 16 through 26 are loaded, one per display mode code from 0 to 10, so the
  // array index equals the code.
  constexpr int kFirstModeName = 16;
  constexpr int kModes = 11;
  json names = json::array();
  for (int code = 0; code < kModes; ++code) names.push_back(std::string(resources::LoadString(kFirstModeName + code)));
  return names;
}

}  // namespace

// Windows, focus, eye, target, view window and display letter are always added in the same order,
// so an unchanged screen gives the same value.
std::uint64_t ScreenSignature() {
  Fingerprint print;
  for (const HWND window : framework::TopLevelWindows()) AddWindow(window, print);
  print.Add(std::uint64_t{::GetFocus().Value()});
  const wb::ViewState& view = wb::Workbench::Get().View();
  for (const float value : {view.eye.x, view.eye.y, view.eye.z, view.target.x, view.target.y, view.target.z}) print.Add(value);
  for (const double value : view.window) print.Add(std::bit_cast<std::uint64_t>(value));
  print.Add(static_cast<std::uint64_t>(wb::Workbench::Get().Display().displayLetter));
  return print.Value();
}

std::string ScreenStateJson(ServeSession& session, const std::string& lastBuild) {
  wb::ui::MainFrame& frame = session.Frame();
  // Once the main window is gone, the whole state is just {"closed": true}.
  if (!::IsWindow(frame.m_hWnd)) return json{{"closed", true}}.dump();
  const json state = {
      {"drawing", {{"title", session.Title()}, {"file", session.HasOwnFile() ? session.DrawingFile().string() : ""}}},
      {"screen", {{"w", ::GetSystemMetrics(SM_CXSCREEN)}, {"h", ::GetSystemMetrics(SM_CYSCREEN)}}},
      {"windows", Windows(frame.m_hWnd)},
      {"viewport", Viewport(frame)},
      {"outputs", Outputs(session.DrawingFile())},
      {"lastBuild", lastBuild},
      {"modes", ModeNames()}};
  // Texts from the drawing are 8-bit; anything that is not UTF-8 is replaced rather than refused.
  return state.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace app::serve
