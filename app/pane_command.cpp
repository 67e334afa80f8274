// Running a pane script from the command line.
#include "app/pane_command.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/output_folder.h"
#include "app/pane_script/pane_script.h"
#include "app/pane_script/pane_script_runner.h"
#include "app/plugin_session.h"
#include "samples/sample_drawing.h"
#include "workbench/drawing_file.h"
#include "workbench/drawing_file_lock.h"
#include "workbench/host_ui/host_libraries.h"
#include "workbench/host_ui/main_frame.h"
#include "workbench/workbench.h"

namespace app {
namespace {

// The sub-command code passed to the frame to show the pane before the script starts.
constexpr int kShowPane = 1;

// Reads at most kMaxScriptBytes + 1 bytes, so a larger file reaches ReadScript longer than the
// limit instead of cut to exactly it. A shorter file leaves gcount smaller, and the text is shrunk
// to that length.
std::string ReadScriptFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the script " + path);
  std::string text;
  text.resize(script::kMaxScriptBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Hitting the end of the file sets eofbit and failbit but not badbit, so a short file is no
  // error here; only bad() counts as a read failure.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw std::runtime_error("cannot read the script " + path);
  return text;
}

}  // namespace

// Registers the subcommand and binds each option to a member, which holds the parsed value until
// Run.
PaneCommand::PaneCommand(CLI::App& program, const CLI::Validator& named) {
  command_ = program.add_subcommand(
      "pane", "Show the manager pane docked in the workbench's main window and do what a script of a user's actions says");
  command_->add_option("DRAWING", drawing_, "Drawing file, saved when the script says so (default: the built-in sample house)")
      ->check(named);
  command_->add_option("--script", script_, "The user's actions, one a line (see the README)")->required()->check(named);
  command_->add_option("--render", renderFolder_, "Folder for a picture (SVG) of the screen after each action")
      ->check(named);
  command_->add_flag("--undocked", undocked_, "The host does not dock panes: the pane stays a plain window in the frame");
  command_->add_flag("--without-colour-library", withoutColourLibrary_,
                     "The host's colour library is missing: the section settings offer no recent colours");
}

bool PaneCommand::Chosen() const { return command_->parsed(); }

// The script is read first, then the render folder is made, the drawing is locked and loaded with
// the plug-in, its path is set, and the frame opens with the pane shown. Only then does the script
// run. A script error while reading or running returns 1, naming the script file.
int PaneCommand::Run(std::ostream& out, std::ostream& err) const {
  // The whole script is read before anything runs, so a mistake anywhere changes nothing.
  script::Script script;
  try {
    script = script::ReadScript(ReadScriptFile(script_));
  } catch (const script::ScriptError& error) {
    err << "pandex: " << script_ << ": " << error.what() << '\n';
    return 1;
  }
  // A folder that cannot be made throws here, before the drawing is locked or loaded.
  if (!renderFolder_.empty()) MakeOutputFolder(renderFolder_, out);

  // The pane edits the drawing: no other command changes it while the script runs.
  std::optional<wb::DrawingFileLock> lock;
  // The sample has no file, so there is nothing to lock.
  if (!drawing_.empty()) lock.emplace(drawing_, wb::DrawingFileLock::Mode::Exclusive);
  // The lock is declared before the session, so it is released only after the session is
  // destroyed.
  const PluginSession session(drawing_.empty() ? samples::MakeSampleDrawing() : wb::OpenDrawingFile(drawing_));
  wb::Workbench& bench = wb::Workbench::Get();
  // The sample has no file: its 2D drawings go where "build-2d" puts the sample's.
  bench.SetDrawingPath(bench.Current(), drawing_.empty() ? (std::filesystem::current_path() / "sample.pdx").string()
                                                         : std::filesystem::absolute(drawing_).string());
  wb::ui::MainFrame frame;
  const std::string shown = drawing_.empty() ? "sample house" : std::filesystem::path(drawing_).filename().string();
  // The frame is created docked unless --undocked was given. Failure throws, and main reports it
  // with exit code 1.
  if (!frame.Create("Workbench - " + shown, !undocked_)) throw std::runtime_error("cannot open the main window");
  // Called with false only under --without-colour-library, and before the pane is shown.
  if (withoutColourLibrary_) wb::ui::InstallColourLibrary(false);
  frame.RunSubCommand(kShowPane);

  // The runner gets the drawing's file name, empty for the sample, and the render folder, empty
  // when no pictures are wanted.
  script::Runner runner(frame, {drawing_, renderFolder_}, out);
  try {
    runner.Run(script);
  } catch (const script::ScriptError& error) {
    err << "pandex: " << script_ << ": " << error.what() << '\n';
    return 1;
  }
  // The count reported is the runner's own tally of pictures written.
  if (!renderFolder_.empty()) out << "Wrote " << runner.Renders() << " pictures to " << renderFolder_ << '\n';
  return 0;
}

}  // namespace app
