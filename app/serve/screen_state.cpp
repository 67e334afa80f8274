// Gathering the screen's state on the UI thread.
#include "app/serve/screen_state.h"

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

json Rect(const CRect& r) { return {{"x", r.left}, {"y", r.top}, {"w", r.Width()}, {"h", r.Height()}}; }

json Point(const host::Point3f& p) { return json::array({p.x, p.y, p.z}); }

json Windows(HWND mainWindow) {
  json windows = json::array();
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
  if (const wb::ui::PointPick* pick = frame.Pick()) state["prompt"] = pick->Prompt();
  return state;
}

json Outputs(const std::filesystem::path& drawingFile) {
  const std::filesystem::path folder = OutputFolder(drawingFile);
  json sheets = json::array();
  for (const OutputSheet& sheet : ListOutputs(folder)) {
    sheets.push_back({{"name", sheet.name}, {"dxf", sheet.dxf}, {"svg", sheet.svg}, {"modified", sheet.modified}});
  }
  return {{"folder", folder.string()}, {"sheets", sheets}};
}

// The display modes' names, by code, as the host's menus show them.
json ModeNames() {
  constexpr int kFirstModeName = 16;
  constexpr int kModes = 11;
  json names = json::array();
  for (int code = 0; code < kModes; ++code) names.push_back(std::string(resources::LoadString(kFirstModeName + code)));
  return names;
}

}  // namespace

std::string ScreenStateJson(ServeSession& session, const std::string& lastBuild) {
  wb::ui::MainFrame& frame = session.Frame();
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
