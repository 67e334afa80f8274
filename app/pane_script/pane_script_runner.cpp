// The runner: each action done as a person would do it, a picture after each, and the next
// lines given as the answer to whatever waits for input.
#include "app/pane_script/pane_script_runner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/pane_script/viewed.h"
#include "framework/controls/tab_control.h"
#include "framework/controls/tree_control.h"
#include "framework/shell_execute.h"
#include "framework/window_system.h"
#include "shell/host/argument_blocks.h"
#include "workbench/drawing_file.h"
#include "workbench/host_ui/screen_render.h"
#include "workbench/workbench.h"

namespace app::script {
namespace {

// The index is the tab control's current selection, as Print reads it.
constexpr const char* kTabNames[] = {"Cameras", "Sections", "Plans"};

// How a person types a point at the host's prompt.
std::string TypedPoint(const host::Point3f& p) {
  char text[64];
  // Nine significant digits are enough to write any float so it reads back exactly; z is always
  // written, even when the script gave only x,y.
  std::snprintf(text, sizeof text, "%.9g,%.9g,%.9g", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return text;
}

void PrintItems(const CTreeCtrl& tree, HTREEITEM first, int depth, std::ostream& out) {
  for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
    // Indentation is two blanks per level plus two, so top items start at column 2 and their
    // children at column 4.
    out << std::string(static_cast<std::size_t>(depth) * 2 + 2, ' ') << (tree.GetCheck(item) ? "[x] " : "[ ] ")
        << tree.GetItemText(item) << '\n';
    PrintItems(tree, tree.GetChildItem(item), depth + 1, out);
  }
}

}  // namespace

Runner::Runner(wb::ui::MainFrame& frame, RunOptions options, std::ostream& out)
    : previous_(framework::GetInputSource()), frame_(frame), options_(std::move(options)), out_(out) {
  framework::SetInputSource(this);
}

Runner::~Runner() { framework::SetInputSource(previous_); }

void Runner::Run(const Script& script) {
  // The state is reset on each call, so one Runner can run several scripts in turn.
  script_ = &script;
  next_ = 0;
  meanwhile_.clear();
  failure_.reset();
  lastStarted_ = nullptr;
  rendered_ = false;
  while (next_ < script.actions.size() && !failure_) Step();
  if (!failure_ && !meanwhile_.empty()) {
    // Actions still queued here were never taken by InputWhileBusy; the first of them is reported.
    failure_ = ScriptError(meanwhile_.front()->line, "the program was never busy when this was to happen");
  }
  // The last picture shows the end, or what the screen held when an action could not be done.
  try {
    user_.Wait(kPauseMs);
    RenderPending();
  } catch (const std::exception& error) {
    // An error in the last picture is reported only when nothing failed earlier, so the first
    // failure is the one thrown.
    if (!failure_) failure_ = ScriptError(lastStarted_ != nullptr ? lastStarted_->line : 0, error.what());
  }
  // script_ is cleared before the throw, so later calls to AwaitInput or InputWhileBusy answer
  // nothing.
  script_ = nullptr;
  if (failure_) throw *failure_;
}

// Nothing thrown here leaves it: the action may run inside the plug-in's handlers (answering a
// message box they opened), which must not be unwound.
void Runner::Step() { Perform(script_->actions[next_++]); }

void Runner::Perform(const Action& action) {
  try {
    // A person takes a moment between two actions (tips the mouse has left go away), then
    // looks at the screen: that is the picture of the last action.
    if (lastStarted_ != nullptr) user_.Wait(kPauseMs);
    // The picture of the previous action is taken before this one starts. There is no pause before
    // the first action, so the "start" picture is taken at once.
    RenderPending();
    lastStarted_ = &action;
    rendered_ = false;
    // std::visit calls the Do overload that matches the action's kind.
    std::visit([this](const auto& kind) { Do(kind); }, action.kind);
    TellShellRequests();
  } catch (const ScriptError& error) {
    // Only the first failure is kept; later ones, including those from nested actions, are
    // dropped.
    if (!failure_) failure_ = error;
  } catch (const std::exception& error) {
    if (!failure_) failure_ = ScriptError(action.line, error.what());
  }
}

// Whatever waits for input gets the next line; with no lines left (or after a failure) no one
// answers, and the window waiting is told so (a message box closes as cancelled).
bool Runner::AwaitInput(HWND modalWindow) {
  if (script_ == nullptr || failure_) return false;
  const int line = lastStarted_ != nullptr ? lastStarted_->line : 0;
  if (next_ >= script_->actions.size()) {
    // The description is taken before the pause and picture, while the waiting window is sure to
    // still be there.
    const std::string waiting = DescribeWaiting(modalWindow);
    // The last picture shows the window left waiting; the failure is reported either way.
    try {
      user_.Wait(kPauseMs);
      RenderPending();
    } catch (const std::exception&) {
    }
    failure_ = ScriptError(line, waiting + " when the script ended");
    return false;
  }
  if (depth_ == kMaxDepth) {
    failure_ = ScriptError(line, "more than " + std::to_string(kMaxDepth) + " windows wait one within another");
    return false;
  }
  ++depth_;
  // Step advances next_ before performing, so the action run inside this wait is the next line,
  // and the line that opened the window is not run again.
  Step();
  --depth_;
  return !failure_;
}

void Runner::InputWhileBusy() {
  // Meanwhile actions wait in a queue. The oldest one is popped before it runs, so a busy spell
  // met during that action takes the next one.
  if (script_ == nullptr || failure_ || meanwhile_.empty() || depth_ == kMaxDepth) return;
  const std::shared_ptr<const Action> action = meanwhile_.front();
  meanwhile_.pop_front();
  ++depth_;
  Perform(*action);
  --depth_;
}

std::string Runner::DescribeWaiting(HWND modalWindow) const {
  // A pending point pick is described by its prompt. Otherwise the longest static text in the
  // window is taken as its message, for example "Save" ("Save changes?").
  if (const wb::ui::PointPick* pick = frame_.Pick()) return "the host was still asking \"" + pick->Prompt() + "\"";
  std::string text;
  for (const HWND child : framework::GetChildren(modalWindow)) {
    if (::GetClassName(child) == "Static" && ::GetWindowText(child).size() > text.size()) text = ::GetWindowText(child);
  }
  return "\"" + ::GetWindowText(modalWindow) + "\" (" + text + ") was still waiting for an answer";
}

// Nothing is opened in another program while a script runs; the script says what would have been.
void Runner::TellShellRequests() {
  const std::vector<framework::ShellRequest>& log = framework::ShellRequestLog();
  // shellRequestsTold_ starts at the log's size at construction, so requests made before the
  // runner existed are not written.
  for (; shellRequestsTold_ < log.size(); ++shellRequestsTold_) {
    out_ << "The host was asked to " << log[shellRequestsTold_].verb << ' ' << log[shellRequestsTold_].file << '\n';
  }
}

void Runner::RenderPending() {
  // A picture is made at most once per action. With no folder, the flag is still set so callers
  // see nothing pending.
  if (rendered_ || options_.renderFolder.empty()) {
    rendered_ = true;
    return;
  }
  rendered_ = true;
  std::ostringstream name;
  name << std::setw(3) << std::setfill('0') << (lastStarted_ != nullptr ? lastStarted_->line : 0) << '-'
       << (lastStarted_ != nullptr ? lastStarted_->verb : std::string("start")) << ".svg";
  const std::filesystem::path file = std::filesystem::path(options_.renderFolder) / name.str();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << wb::ui::RenderScreen();
  // The stream is checked after writing, so a failed open and a failed write both throw; renders_
  // counts only pictures written.
  if (!out) throw std::runtime_error("cannot write the picture " + file.string());
  ++renders_;
}

HWND Runner::PaneControl(int id) const {
  const HWND control = user_.Find(id, frame_.m_hWnd);
  // The pane's controls must be visible, which is what the error message asks the script to bring
  // about.
  if (!::IsWindowVisible(control)) throw std::runtime_error("the pane is not shown (run 1 shows it)");
  return control;
}

HWND Runner::ControlOf(const Control& control) const {
  if (control.paneButton) return PaneControl(control.id);
  // Controls without an id (text words in the script) are looked up by caption.
  return control.id != 0 ? user_.Find(control.id) : user_.FindByText(control.text);
}

void Runner::Do(const SelectTab& action) { user_.SelectTab(PaneControl(kTabsId), action.tab); }

HWND Runner::UsableControl(const Control& control) const {
  const HWND found = ControlOf(control);
  if (!::IsWindowVisible(found)) throw std::runtime_error("the control is not shown");
  if (!::IsWindowEnabled(found)) throw std::runtime_error("the control is disabled");
  return found;
}

HWND Runner::OpenWindow(const char* what) const {
  const HWND active = user_.ActiveWindow();
  // When the main frame itself is active, no dialog is open to act in.
  if (!active || active == frame_.m_hWnd) throw std::runtime_error(std::string("no ") + what + " is open");
  return active;
}

void Runner::Do(const Click& action) { user_.Click(UsableControl(action.control)); }

void Runner::Do(const Hover& action) {
  if (!action.tab) {
    const HWND control = ControlOf(action.control);
    CRect client;
    ::GetClientRect(control, &client);
    user_.MoveTo(control, client.CenterPoint());
    return;
  }
  const HWND tabs = PaneControl(kTabsId);
  CRect tab;
  // TCM_GETITEMRECT returns zero for an index the tab control does not have.
  if (!::SendMessage(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(*action.tab), reinterpret_cast<LPARAM>(&tab))) {
    throw std::runtime_error("the pane has no such tab");
  }
  user_.MoveTo(tabs, tab.CenterPoint());
}

void Runner::Do(const SelectItem& action) { user_.SelectItem(Tree(), action.path); }

void Runner::Do(const SetCheck& action) {
  const HWND tree = Tree();
  const Viewed<CTreeCtrl> view(tree);
  const HTREEITEM item = user_.FindItem(tree, action.path);
  // A tick that would change nothing is refused rather than toggled twice.
  if ((view.GetCheck(item) != FALSE) == action.checked) {
    throw std::runtime_error("\"" + action.path + "\" is " + (action.checked ? "ticked" : "unticked") + " already");
  }
  user_.ToggleCheck(tree, action.path);
}

void Runner::Do(const Rename& action) { user_.RenameItem(Tree(), action.path, action.text, action.confirm); }

void Runner::Do(const PickPoints& action) {
  if (frame_.Pick() == nullptr) throw std::runtime_error("the host is not asking for points");
  // The command line is clicked first so the typed text goes there.
  user_.Click(frame_.CommandLine());
  if (action.points.empty()) {
    user_.Press(VK_ESCAPE);
    return;
  }
  for (const host::Point3f& point : action.points) {
    // The pick is checked again before each point, because the host may stop asking after the
    // first one.
    if (frame_.Pick() == nullptr) throw std::runtime_error("the host asked for fewer points");
    user_.Type(TypedPoint(point));
    user_.Press(VK_RETURN);
  }
}

void Runner::Do(const Answer& action) { user_.Click(user_.Find(action.button, OpenWindow("message box"))); }

void Runner::Do(const RunSubCommand& action) {
  // The points are copied only when two were read (run 2 or 4); globr[0] is set for every code.
  if (action.points.size() == 2) {
    globp[0] = action.points[0];
    globp[1] = action.points[1];
  }
  globr[0] = action.number;
  frame_.RunSubCommand(action.code);
}

void Runner::Do(const Wait& action) { user_.Wait(static_cast<DWORD>(action.milliseconds)); }

void Runner::Do(const ResizePane& action) {
  const HWND pane = ::GetParent(PaneControl(kTreeId));
  CRect place;
  ::GetWindowRect(pane, &place);
  // The pane's screen rectangle is turned into frame client coordinates, so MoveWindow keeps its
  // top-left corner and changes only its size.
  frame_.ScreenToClient(&place);
  ::MoveWindow(pane, place.left, place.top, action.width, action.height, TRUE);
}

void Runner::Do(const SetView& action) {
  wb::ViewState& view = wb::Workbench::Get().View();
  view.eye = action.eye;
  view.target = action.target;
  view.perspective = action.perspective;
  // The view is marked for redrawing rather than being drawn here.
  frame_.View().Invalidate(FALSE);
}

void Runner::Do(const Save& action) {
  const std::string file = action.file.empty() ? options_.drawingPath : action.file;
  // Without a file word and without a known drawing path there is nowhere to save.
  if (file.empty()) throw std::runtime_error("the drawing has no file yet: save FILE");
  wb::Workbench& bench = wb::Workbench::Get();
  wb::SaveDrawingFile(bench.CurrentDrawing(), file);
  // The path is recorded on the current drawing after the save has returned.
  bench.SetDrawingPath(bench.Current(), file);
  out_ << "Saved the drawing to " << file << '\n';
}

// What the pane holds, shown or not.
void Runner::Do(const Print&) {
  // TCM_GETCURSEL gives -1 when no tab is selected, which prints "No tab".
  const int tab = static_cast<int>(::SendMessage(user_.Find(kTabsId, frame_.m_hWnd), TCM_GETCURSEL, 0, 0));
  out_ << (tab >= 0 && tab < 3 ? kTabNames[tab] : "No tab") << ":\n";
  const Viewed<CTreeCtrl> tree(user_.Find(kTreeId, frame_.m_hWnd));
  PrintItems(tree, tree.GetRootItem(), 0, out_);
}

}  // namespace app::script
