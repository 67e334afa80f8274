// The page's actions, done on the UI thread.
#include "app/serve/page_actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "display/build_batch.h"
#include "display/display_mode.h"
#include "framework/window_system.h"
#include "shell/host/argument_blocks.h"
#include "views/hr_camera_mgr.h"
#include "views/view_collection.h"
#include "workbench/draft/sheet_files.h"
#include "workbench/workbench.h"

namespace app::serve {
namespace {

constexpr double kSteepest = 89.5;  // degrees above or below the target an orbit stops at

void RefuseWhileWaiting(int modalDepth, const char* what) {
  if (modalDepth > 0) throw std::runtime_error(std::string("finish what the open window asks before you ") + what);
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

void PageActions::Apply(const PageAction& action, int modalDepth) {
  const bool hostCommand = std::holds_alternative<DisplayModeAction>(action) || std::holds_alternative<SaveAction>(action) ||
                           std::holds_alternative<OpenAction>(action) || std::holds_alternative<Build2DAction>(action);
  if (hostCommand) RefuseWhileWaiting(modalDepth, "use the toolbar");
  const bool viewChange = std::holds_alternative<OrbitAction>(action) || std::holds_alternative<PanAction>(action) ||
                          std::holds_alternative<ZoomAction>(action) || std::holds_alternative<FitAction>(action);
  if (viewChange && session_.Frame().Pick() != nullptr) throw std::runtime_error("the view shows the plan while you pick points");
  std::visit([this](const auto& kind) { Do(kind); }, action);
}

void PageActions::Do(const MouseAction& action) {
  const HWND window(action.window);
  const std::vector<HWND> shown = framework::TopLevelWindows();
  if (std::find(shown.begin(), shown.end(), window) == shown.end() || !::IsWindowVisible(window)) {
    throw std::runtime_error("that window is no longer open");
  }
  switch (action.event) {
    case MouseAction::Event::kMove: framework::input::MouseMove(window, action.point); break;
    case MouseAction::Event::kDown: framework::input::MouseDown(window, action.point, action.button, action.doubleClick); break;
    case MouseAction::Event::kUp: framework::input::MouseUp(window, action.point, action.button); break;
  }
}

void PageActions::Do(const KeyAction& action) {
  if (action.shift) framework::input::KeyDown(VK_SHIFT);
  if (action.control) framework::input::KeyDown(VK_CONTROL);
  framework::input::KeyDown(action.virtualKey);
  framework::input::KeyUp(action.virtualKey);
  if (action.control) framework::input::KeyUp(VK_CONTROL);
  if (action.shift) framework::input::KeyUp(VK_SHIFT);
}

// Characters come as characters; the space bar is also a key (it ticks a tree item, presses a
// button) and comes as a keyboard sends it: the key's press, the character, the release.
void PageActions::Do(const TextAction& action) {
  for (const char c : action.text) {
    if (c == ' ') framework::input::KeyDown(VK_SPACE);
    framework::input::Character(c);
    if (c == ' ') framework::input::KeyUp(VK_SPACE);
  }
}

// The eye turns about the target: round the vertical, and up or down short of straight above
// or below, at the same distance.
void PageActions::Do(const OrbitAction& action) {
  wb::ViewState& view = wb::Workbench::Get().View();
  const double dx = view.eye.x - view.target.x;
  const double dy = view.eye.y - view.target.y;
  const double dz = view.eye.z - view.target.z;
  const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (!(distance > 0.0) || !std::isfinite(distance)) throw std::runtime_error("the view has no direction to turn");
  const double flat = std::hypot(dx, dy);
  // Straight down (a plan) has no direction round the vertical: it turns as if seen from the south.
  const double azimuth = (flat > 1e-9 * distance ? std::atan2(dy, dx) : -std::numbers::pi / 2.0) - Radians(action.yawDegrees);
  const double elevation = std::clamp(std::atan2(dz, flat) + Radians(action.pitchDegrees), Radians(-kSteepest), Radians(kSteepest));
  view.eye = {static_cast<float>(view.target.x + distance * std::cos(elevation) * std::cos(azimuth)),
              static_cast<float>(view.target.y + distance * std::cos(elevation) * std::sin(azimuth)),
              static_cast<float>(view.target.z + distance * std::sin(elevation))};
  ViewChanged();
}

// Dragging the picture right shows what lay left of it: the window moves the other way.
void PageActions::Do(const PanAction& action) {
  const wb::ui::ViewWindow shown = session_.Frame().View().ShownWindow();
  const double dx = -action.right * (shown[2] - shown[0]);
  const double dy = action.down * (shown[3] - shown[1]);
  wb::Workbench::Get().View().window = {shown[0] + dx, shown[1] + dy, shown[2] + dx, shown[3] + dy};
  ViewChanged();
}

// The point under the mouse stays where it is.
void PageActions::Do(const ZoomAction& action) {
  const wb::ui::ViewWindow shown = session_.Frame().View().ShownWindow();
  const double x = shown[0] + action.across * (shown[2] - shown[0]);
  const double y = shown[3] - action.down * (shown[3] - shown[1]);
  const double scale = 1.0 / action.factor;
  const wb::ui::ViewWindow zoomed = {x + (shown[0] - x) * scale, y + (shown[1] - y) * scale, x + (shown[2] - x) * scale,
                                     y + (shown[3] - y) * scale};
  if (!(zoomed[2] - zoomed[0] > 1e-6) || !(zoomed[2] - zoomed[0] < 1e9)) throw std::runtime_error("the view cannot be zoomed further");
  wb::Workbench::Get().View().window = zoomed;
  ViewChanged();
}

void PageActions::Do(const FitAction&) {
  wb::ui::FitViewWindow(wb::Workbench::Get().CurrentDrawing());
  ViewChanged();
}

// The toolbar switches modes as the host's own display commands do it.
void PageActions::Do(const DisplayModeAction& action) {
  HRUtility::SetDisplayMode(static_cast<std::int16_t>(action.mode));
  framework::PumpPendingMessages();
  ViewChanged();
}

void PageActions::Do(const SaveAction& action) { session_.Save(action.file); }

void PageActions::Do(const OpenAction& action) {
  session_.Open(action.file);
  lastBuild_.clear();
}

// Every ticked view into the drawing's 2D folder, as `pandex build-2d` makes them, from the
// drawing as it is now (saved or not).
void PageActions::Do(const Build2DAction&) {
  SetDatabase(db.handle);
  HRUtility::Build2DBatch batch(HRUtility::BuildMode::All, CollectSectionHandles(db.handle), CollectPlanHandles(db.handle));
  wb::draft::RemoveStaleSheetTemporaries(session_.DrawingFile().parent_path() / "2D_");
  const HRUtility::BuildResult result = batch.Run();
  framework::PumpPendingMessages();
  ViewChanged();
  if (result.folderRefused) throw std::runtime_error("the 2D folder " + result.folder + " cannot be made");
  lastBuild_ = std::to_string(result.Saved()) + " of " + std::to_string(result.total) + " views saved";
  for (const HRUtility::BuildStep& step : result.steps) {
    if (step.outcome != HRUtility::BuildStep::Outcome::Saved) {
      lastBuild_ += "; " + step.view + ": " + (step.reason.empty() ? "not saved" : step.reason);
    }
  }
}

void PageActions::ViewChanged() { session_.Frame().Invalidate(); }

}  // namespace app::serve
