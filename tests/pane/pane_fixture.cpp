// The pane fixture: a fresh workbench, main window and plug-in for each test, and the checks
// every journey ends with.
#include "tests/pane/pane_fixture.h"

#include <sstream>

#include "app/pane_script/pane_script.h"
#include "framework/message_box.h"
#include "framework/message_queue.h"
#include "framework/window_system.h"
#include "samples/sample_drawing.h"
#include "shell/pane_instance.h"
#include "shell/plugin_exports.h"
#include "tests/pane/pane_calls.h"

namespace {

// Built once on first use. Open passes it into the by-value Open overload, so each test works on
// its own copy.
const wb::Drawing& SampleHouse() {
  static const wb::Drawing house = samples::MakeSampleDrawing();
  return house;
}

}  // namespace

void PaneTest::Open(Start start, bool docking) {
  Open(start == Start::kSampleHouse ? SampleHouse() : wb::Drawing{}, docking);
}

void PaneTest::Open(wb::Drawing drawing, bool docking) {
  // A frame left open by an earlier Open is closed first, so the window count below starts from a
  // state with no pane.
  if (frame_) Close();
  framework::ResetMessageQueue();
  framework::ClearMessageBoxLog();
  // Taken before anything is created, so Close can check that every window made since has been
  // destroyed.
  windowsBefore_ = framework::LiveWindowCount();
  Bench().Reset();
  // Reset leaves a current database; the test's drawing becomes current and then that one is
  // closed, leaving only the test's drawing open.
  const host::DatabaseHandle empty = Bench().Current();
  Bench().SetCurrent(Bench().Open(std::move(drawing)));
  Bench().Close(empty);
  // The plug-in is loaded before the frame is created, because creating the frame is where the
  // pane is shown.
  Bench().LoadPlugin({pandex::kExports.attach, pandex::kExports.detach, pandex::kExports.entry});
  frame_ = std::make_unique<wb::ui::MainFrame>();
  ASSERT_TRUE(frame_->Create("Workbench - test", docking));
  frame_->RunSubCommand(1);
}

// The frame goes first, and the pane must be gone with it before the plug-in is unloaded and the
// window count is compared.
void PaneTest::Close() {
  frame_.reset();
  EXPECT_EQ(pandex::GetPane(), nullptr) << "the pane outlived its frame";
  Bench().UnloadPlugin();
  EXPECT_EQ(framework::LiveWindowCount(), windowsBefore_) << "windows were left behind";
}

void PaneTest::TearDown() {
  if (frame_) Close();
  // These checks run after Close, so leaks from unloading the plug-in are counted too. The fault
  // rules are cleared because the workbench is shared through Get and would otherwise carry them
  // into the next test.
  EXPECT_EQ(Bench().Records().OpenCount(), 0U) << "an attribute record was left open";
  EXPECT_EQ(Bench().Memory().Outstanding(), 0) << "host memory was not released";
  EXPECT_EQ(Bench().Memory().BadReleases(), 0);
  Bench().GetFaults().Clear();
}

std::string PaneTest::Run(std::string_view lines) {
  std::ostringstream out;
  // A new runner is made for each call, so state between calls lives only in the frame and the
  // drawing.
  app::script::Runner runner(*frame_, {}, out);
  runner.Run(app::script::ReadScript(lines));
  return out.str();
}

std::string PaneTest::RunFailing(std::string_view lines) {
  try {
    Run(lines);
  } catch (const app::script::ScriptError& error) {
    return error.what();
  }
  return {};
}

bool PaneTest::Shows(const std::string& read, const std::string& line) {
  std::istringstream lines(read);
  for (std::string shown; std::getline(lines, shown);) {
    // Leading spaces are removed, and std::min keeps an empty or all-space line from calling
    // substr with npos. "    table 5072, 1 rows" matches "table 5072, 1 rows", but trailing text
    // must match exactly.
    if (shown.substr(std::min(shown.find_first_not_of(' '), shown.size())) == line) return true;
  }
  return false;
}

// A read starts with a window's caption in quotes, or "Menu:", at the start of a line.
std::vector<std::string> PaneTest::Reads(const std::string& out) {
  std::vector<std::string> reads;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // Lines before the first caption or "Menu:" belong to no read and are dropped.
    if (line.starts_with('"') || line == "Menu:") reads.emplace_back();
    if (!reads.empty()) reads.back() += line + '\n';
  }
  return reads;
}

std::vector<const wb::Entity*> PaneTest::OfClass(const std::string& className) {
  std::vector<const wb::Entity*> found;
  for (const wb::Entity& entity : Drawing().slots) {
    // Slots include removed entities, so only live ones are checked; results keep slot order.
    const wb::Attribute* marker = entity.Alive() ? entity.FindAttribute("@Class=") : nullptr;
    if (marker != nullptr && marker->text == className) found.push_back(&entity);
  }
  return found;
}

// A duplicate name fails the test but the last match is still returned; no match at all throws.
const wb::Entity& PaneTest::CameraNamed(const std::string& name, const std::string& className) {
  const wb::Entity* match = nullptr;
  for (const wb::Entity* camera : OfClass(className)) {
    if (Text(*camera, "@CAMNAME=") != name) continue;
    EXPECT_EQ(match, nullptr) << "two cameras named " << name;
    match = camera;
  }
  if (match == nullptr) throw std::runtime_error("no " + className + " named " + name);
  return *match;
}

std::vector<float> PaneTest::Floats(const wb::Entity& entity, const char* name) {
  const wb::Attribute* value = entity.FindAttribute(name);
  return value != nullptr ? value->floats : std::vector<float>{};
}

std::int16_t PaneTest::Short(const wb::Entity& entity, const char* name) {
  const wb::Attribute* value = entity.FindAttribute(name);
  // -1 marks an absent attribute, just as Text gives "(absent)" and Floats and Longs give empty
  // vectors.
  return value != nullptr ? value->shortValue : std::int16_t{-1};
}

std::string PaneTest::Text(const wb::Entity& entity, const char* name) {
  const wb::Attribute* value = entity.FindAttribute(name);
  return value != nullptr ? value->text : std::string("(absent)");
}

std::vector<std::int32_t> PaneTest::Longs(const wb::Entity& entity, const char* name) {
  const wb::Attribute* value = entity.FindAttribute(name);
  return value != nullptr ? value->longs : std::vector<std::int32_t>{};
}

std::vector<std::string> PaneTest::PaneCalls() { return pane_calls::PaneCalls(Bench()); }

HWND PaneTest::PaneWindow() const {
  for (const HWND child : framework::GetChildren(frame_->m_hWnd)) {
    // The pane is found as the frame's child window that holds a control with id 5016; a null HWND
    // is returned when no child does.
    if (::GetDlgItem(child, 5016)) return child;
  }
  return HWND();
}

CRect PaneTest::Placed(int id) const {
  CRect r;
  ::GetWindowRect(::GetDlgItem(PaneWindow(), id), &r);
  ::MapWindowPoints(HWND(), PaneWindow(), reinterpret_cast<POINT*>(&r), 2);
  return r;
}
