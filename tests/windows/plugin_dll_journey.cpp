// Loads Pandex.dll the way the host does and follows a user's journey through it on the sample
// house's model: the loader attaches the library, the host's main window runs its entry with
// sub-commands, a scripted user works in the docked pane (clicks, ticks, renames, the points of
// a new section typed at the host's prompt), and the drawing's records show what was made; the
// loader's detach takes it all away and a second load reads the views back and builds the ticked
// ones into 2D drawings from the pane's "Build 2D" menu. The library shares
// the UI framework's library with the host, so its pane is a window of the host's own window
// system. The host loads it as it loads its other libraries, through the framework's loader.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/pane_script/pane_script_runner.h"
#include "framework/cwinapp.h"
#include "framework/dynamic_library.h"
#include "framework/window_system.h"
#include "samples/sample_model.h"
#include "shell/host/argument_blocks.h"
#include "tests/pane/pane_calls.h"
#include "tests/record_layout/record_layout.h"
#include "tests/windows/journey_checks.h"
#include "tests/windows/pane_build_2d.h"
#include "workbench/host_ui/main_frame.h"
#include "workbench/workbench.h"

namespace {

using journey::Check;

constexpr int kPaneId = 62000;

wb::Workbench& Bench() { return wb::Workbench::Get(); }
wb::Drawing& Drawing() { return Bench().CurrentDrawing(); }

// --- The drawing's records ------------------------------------------------------------------

std::vector<const wb::Entity*> OfClass(const std::string& className) {
  std::vector<const wb::Entity*> found;
  for (const wb::Entity& entity : Drawing().slots) {
    const wb::Attribute* marker = entity.Alive() ? entity.FindAttribute("@Class=") : nullptr;
    if (marker != nullptr && marker->text == className) found.push_back(&entity);
  }
  return found;
}

const wb::Attribute& Value(const wb::Entity& entity, const char* name) {
  static const wb::Attribute absent;
  const wb::Attribute* value = entity.FindAttribute(name);
  return value != nullptr ? *value : absent;
}

std::string Name(const wb::Entity& entity) { return Value(entity, "@CAMNAME=").text; }

std::string Floats(const std::vector<float>& values) {
  std::string text;
  for (const float value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

bool Near(const std::vector<float>& values, std::vector<float> expected) {
  if (values.size() < expected.size()) return false;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (std::abs(values[i] - expected[i]) > 1e-5F) return false;
  }
  return true;
}

// The cut line of a section in the drawing: the first member of the block its symbol places,
// through the symbol's placement (row vectors, the move in the last row).
std::vector<float> SectionLine(const wb::Entity& section) {
  const auto placed = wb::ReadRecord<host::PlacedBlockRecord>(section);
  const wb::Entity* block = Drawing().Find(placed.block);
  if (block == nullptr || block->members.empty() || Drawing().Find(block->members[0]) == nullptr) return {};
  const auto line = wb::ReadRecord<host::LineRecord>(*Drawing().Find(block->members[0]));
  std::vector<float> ends;
  for (const host::Point3f& p : {line.start, line.end}) {
    for (std::size_t axis = 0; axis < 3; ++axis) {
      const double* m = placed.placement;
      ends.push_back(static_cast<float>(p.x * m[axis] + p.y * m[4 + axis] + p.z * m[8 + axis] + m[12 + axis]));
    }
  }
  return ends;
}

// The section's own cameras, from the handle list in its record.
std::vector<const wb::Entity*> CamerasOf(const wb::Entity& section) {
  std::vector<const wb::Entity*> cameras;
  for (const std::int32_t handle : Value(section, "@CamLst=").longs) cameras.push_back(Drawing().Find(handle));
  return cameras;
}

std::vector<bool> SectionSymbolsHidden() {
  std::vector<bool> hidden;
  for (const wb::Entity* section : OfClass("HRSection")) hidden.push_back(section->Hidden());
  return hidden;
}

std::vector<std::string> PaneCalls() { return pane_calls::PaneCalls(Bench()); }

// The cameras ticked for 2D, the sections' own among them: one 2D drawing each.
int TickedViews() {
  int ticked = 0;
  for (const char* className : {"HRCamera", "hrSecCam"}) {
    for (const wb::Entity* camera : OfClass(className)) ticked += Value(*camera, "@S2D=").shortValue == 1 ? 1 : 0;
  }
  return ticked;
}

// --- The library and the host's window ------------------------------------------------------

// The library's entry as the host runs it, counted: the 2D build re-enters it through the
// host's overlay at each switch back to the geometric mode.
FARPROC pluginEntry = nullptr;
int entries = 0;
void CountedEntry() {
  ++entries;
  pluginEntry();
}

// The library as the system's loader holds it, and the host's main window it docks into.
class LoadedPlugin {
 public:
  LoadedPlugin() {
    windowsBefore_ = framework::LiveWindowCount();
    module_ = LoadLibrary("Pandex.dll");
    Check(module_ != nullptr, "LoadLibrary(\"Pandex.dll\") loads the library and runs its attach");
    if (module_ == nullptr) return;
    Check(CWinApp::Current() != nullptr, "the attach made the library's application object in the shared framework");
    const FARPROC entry = GetProcAddress(module_, "Pandex");
    Check(entry != nullptr, "the library exports \"Pandex\" under its plain name");
    if (entry == nullptr) return;
    // Loaded and attached by the system: the host only learns where the entry is.
    pluginEntry = entry;
    Bench().LoadPlugin({nullptr, nullptr, &CountedEntry});
    frame_ = std::make_unique<wb::ui::MainFrame>();
    Check(frame_->Create("Workbench - Pandex.dll"), "the host's main window is made");
  }

  ~LoadedPlugin() {
    frame_.reset();
    Bench().UnloadPlugin();
    if (module_ == nullptr) return;
    Check(FreeLibrary(module_) != 0 && framework::LoadedLibraryCount() == 0, "FreeLibrary unloads the library");
    Check(CWinApp::Current() == nullptr && framework::LiveWindowCount() == windowsBefore_,
          "its detach took the application object and every window of the library away");
  }

  bool Ready() const { return frame_ != nullptr; }
  wb::ui::MainFrame& Frame() { return *frame_; }

  // Runs script lines as the scripted user; answers what they printed (a failed line fails a
  // check and ends the script).
  std::string Run(const std::string& lines) {
    std::ostringstream out;
    const std::string failure = RunFailing(lines, out);
    if (!failure.empty()) Check(false, "the script ran: " + failure);
    return out.str();
  }

  // The message of the first line that cannot be done (empty when all could).
  std::string RunFailing(const std::string& lines, std::ostream& out) {
    try {
      app::script::Runner runner(*frame_, {}, out);
      runner.Run(app::script::ReadScript(lines));
    } catch (const std::exception& error) {
      return error.what();
    }
    return {};
  }

 private:
  HMODULE module_{};
  std::unique_ptr<wb::ui::MainFrame> frame_;
  std::size_t windowsBefore_ = 0;
};

// --- The journey ----------------------------------------------------------------------------

// Sub-command 1 makes the pane and docks it on the host's main window.
void ShowPane(LoadedPlugin& plugin) {
  Bench().GetJournal().Clear();
  const std::string tree = plugin.Run("run 1\nprint");
  Check(plugin.Frame().DockedPlace(kPaneId).has_value() && Bench().CameraManagerOn() &&
            PaneCalls() == std::vector<std::string>{"CPaneManager::AddPane 62000", "CPaneManager::ReattachPane 62000",
                                                    "SetCameraManagerOn"},
        "sub-command 1 docks the pane through the host's pane manager and turns the camera manager on");
  Check(tree == "Cameras:\n", "the pane shows the model's empty camera list");
}

// A camera from the pane's button and one from the host's sub-command 6, each of the view then
// on the host's screen.
void AddCameras(LoadedPlugin& plugin) {
  plugin.Run("view eye 1,-20,5 target 1,0,1\nclick add\ntick \"Camera 0\"\nview eye 20,30,10 target 5,4,1\nrun 6");
  const std::vector<const wb::Entity*> cameras = OfClass("HRCamera");
  Check(cameras.size() == 2, "two cameras were added (" + std::to_string(cameras.size()) + ")");
  if (cameras.size() != 2) return;
  Check(Name(*cameras[0]) == "Camera 0" && Near(Value(*cameras[0], "@EYE=").floats, {1, -20, 5}) &&
            Near(Value(*cameras[0], "@TARGET=").floats, {1, 0, 1}) && Value(*cameras[0], "@S2D=").shortValue == 1,
        "\"Add new\" stored \"" + Name(*cameras[0]) + "\" with the host's eye and target, then ticked for 2D");
  Check(Name(*cameras[1]) == "Camera 1" && Near(Value(*cameras[1], "@EYE=").floats, {20, 30, 10}) &&
            Near(Value(*cameras[1], "@TARGET=").floats, {5, 4, 1}),
        "sub-command 6 stored \"" + Name(*cameras[1]) + "\" with the host's eye and target");
}

// A section from the pane's button, its points typed at the host's prompt, and one from the
// host's sub-command 2 with the two points in the argument blocks.
void AddSections(LoadedPlugin& plugin) {
  plugin.Run("tab sections\nclick add\npick 2,-1 2,9\nrun 2 -3,3.75 13,3.75");
  Check(Bench().CommandLines() == std::vector<std::string>{"/3secadd"},
        "\"Add new\" on the sections tab handed the host \"/3secadd\" to ask for the points");
  const std::vector<const wb::Entity*> sections = OfClass("HRSection");
  Check(sections.size() == 2, "two sections were added (" + std::to_string(sections.size()) + ")");
  if (sections.size() != 2) return;
  const std::vector<std::vector<float>> ends{{2, -1, 0, 2, 9, 0}, {-3, 3.75F, 0, 13, 3.75F, 0}};
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const std::vector<const wb::Entity*> cameras = CamerasOf(*sections[i]);
    Check(Near(SectionLine(*sections[i]), ends[i]) && cameras.size() == 1 && cameras[0] != nullptr && Name(*cameras[0]) == "Default" &&
              Value(*cameras[0], "@Class=").text == "hrSecCam",
          "section " + std::to_string(i + 1) + " runs between the points given (" + Floats(SectionLine(*sections[i])) +
              ") and has its camera \"Default\"");
  }
  Check(Bench().View().section.active, "the new section's cut is shown on the host's screen");
}

// Ticks, renames and the tree, then a camera put on the host's screen.
void WorkInThePane(LoadedPlugin& plugin) {
  const std::vector<const wb::Entity*> sections = OfClass("HRSection");
  if (sections.size() != 2) return;
  const std::string tree = plugin.Run("tick \"Section 0\"\nrename \"Section 1\" Front\nprint");
  Check(tree == "Sections:\n  [x] Section 0\n    [x] Default\n  [ ] Front\n    [ ] Default\n",
        "the sections' tree shows the tick and the new name:\n" + tree);
  const std::vector<const wb::Entity*> firstCameras = CamerasOf(*sections[0]);
  Check(Value(*sections[0], "@S2D=").shortValue == 1 && !firstCameras.empty() && firstCameras[0] != nullptr &&
            Value(*firstCameras[0], "@S2D=").shortValue == 1 && Value(*sections[1], "@S2D=").shortValue == 0,
        "ticking a section ticks it and its camera for 2D in the drawing");

  plugin.Run("run 7 1\nrun 8\nview eye 9,9,9 target 0,0,0\nselect \"Camera 0\"\nclick execute");
  const wb::ViewState& view = Bench().View();
  Check(Near({view.eye.x, view.eye.y, view.eye.z}, {1, -20, 5}) &&
            Near({view.target.x, view.target.y, view.target.z}, {1, 0, 1}),
        "sub-commands 7 and 8 bring the cameras' tab back and \"Execute\" puts \"Camera 0\" on the host's screen");

  const wb::Drawing before = Drawing();
  Bench().GetJournal().Clear();
  plugin.Run("run 5");
  Check(!plugin.Frame().DockedPlace(kPaneId) && !Bench().CameraManagerOn() &&
            PaneCalls() == std::vector<std::string>{"CPaneManager::RemovePane 62000", "SetCameraManagerOff"},
        "sub-command 5 takes the pane off the host's frame and turns the camera manager off");
  Check(Drawing() == before, "hiding the pane leaves the drawing as it was");

  std::ostringstream ignored;
  const std::string refusal = plugin.RunFailing("save house.pdx", ignored);
  Check(refusal.find("cannot save house.pdx: this build of the workbench has no drawing files") != std::string::npos &&
            Drawing() == before,
        "saving the drawing to a file is refused with the reason: " + refusal);
}

// A fresh load reads the views back from the drawing; the section symbols come back only once
// the pane exists.
void ReloadJourney(LoadedPlugin& plugin) {
  for (const wb::Entity* section : OfClass("HRSection")) {
    Drawing().Find(section->handle)->header.bytes[host::kHeaderFlags] |= host::kFlagHidden;
  }
  plugin.Run("run 3");
  Check(SectionSymbolsHidden() == std::vector<bool>(2, true), "sub-command 3 before the pane exists shows nothing");
  const std::string tree = plugin.Run("run 1\nrun 3\nprint\ntab sections\nprint");
  Check(SectionSymbolsHidden() == std::vector<bool>(2, false), "sub-command 3 after sub-command 1 shows both symbols");
  Check(tree == "Cameras:\n  [x] Camera 0\n  [ ] Camera 1\n"
                "Sections:\n  [x] Section 0\n    [x] Default\n  [ ] Front\n    [ ] Default\n",
        "the reloaded library's pane shows the views the first load made:\n" + tree);
}

// The ticked views built into 2D drawings beside the drawing, as the user starts it in the pane.
void Build2DJourney(LoadedPlugin& plugin) {
  const std::filesystem::path folder = journey::ScratchFolder("pandex-dll-journey");
  Bench().SetDrawingPath(Bench().Current(), (folder / "house.pdx").string());
  const int ticked = TickedViews();
  Check(ticked == 2, "the drawing ticks \"Camera 0\" and the first section's \"Default\" for 2D (" +
                         std::to_string(ticked) + " views)");
  entries = 0;
  journey::BuildFromThePane([&plugin](const std::string& lines) { return plugin.Run(lines); }, folder, ticked);
  Check(entries > 0, "the build re-entered the library through the host's overlay (" + std::to_string(entries) + " entries)");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace

int main() {
  PrintRecordLayout(stdout);
  Check(sizeof(void*) == 4 && sizeof(LPARAM) == 4, "a 32-bit build");

  Bench().SetCurrent(Bench().Open(wb::Drawing{}));
  samples::AddSampleHouseModel();

  {
    LoadedPlugin plugin;
    if (plugin.Ready()) {
      ShowPane(plugin);
      AddCameras(plugin);
      AddSections(plugin);
      WorkInThePane(plugin);
    }
  }
  {
    LoadedPlugin plugin;
    if (plugin.Ready()) {
      ReloadJourney(plugin);
      Build2DJourney(plugin);
    }
  }
  Check(Bench().Memory().Outstanding() == 0 && Bench().Records().OpenCount() == 0,
        "every text and list the host handed out was released and every record closed");

  return journey::Finish();
}
