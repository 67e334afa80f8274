// Running the 2D batch from the command line and reporting where the files went.
#include "app/build_2d_command.h"

#include <filesystem>
#include <stdexcept>

#include "app/drawing_access.h"
#include "app/plugin_session.h"
#include "resources/string_table.h"
#include "samples/sample_drawing.h"
#include "shell/host/argument_blocks.h"
#include "views/hr_camera_mgr.h"
#include "views/view_collection.h"
#include "workbench/draft/sheet_files.h"
#include "workbench/workbench.h"

namespace app {
namespace {

// Width of the bar in characters, between its brackets.
constexpr int kBarWidth = 30;

// Without a bar, each step prints a line of its own. With a bar, '\r' returns to the start of the
// same line, which is redrawn and flushed so the terminal shows it before the next step.
void ShowProgress(const HRUtility::BuildProgress& progress, bool bar, std::ostream& out) {
  const HRUtility::BuildStep& step = *progress.step;
  const char* outcome = step.outcome == HRUtility::BuildStep::Outcome::Saved ? "saved" : "FAILED";
  if (!bar) {
    out << progress.status << ": " << step.view << " -> " << step.file << " (" << outcome << ")\n";
    return;
  }
  // The bar is filled in proportion to position over upper, multiplying before dividing. Position
  // 7 of upper 20 gives 30*7/20 = 10 '#' and 20 blanks. An upper of 0 draws a full bar instead of
  // dividing by zero.
  const int filled = progress.upper > 0 ? kBarWidth * progress.position / progress.upper : kBarWidth;
  out << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
      << std::string(static_cast<std::size_t>(kBarWidth - filled), ' ') << "] " << progress.status << std::flush;
}

const char* OutcomeText(HRUtility::BuildStep::Outcome outcome) {
  switch (outcome) {
    case HRUtility::BuildStep::Outcome::Saved: return "saved";
    case HRUtility::BuildStep::Outcome::Locked: return "skipped, in use by another user";
    case HRUtility::BuildStep::Outcome::Failed: return "failed";
  }
  // Reached only for a value outside the three named outcomes.
  return "";
}

// The folder asked for with --output-dir: made when only its last part is missing, refused
// when more is, since a whole new tree is more likely a mistyped path than a wish.
std::filesystem::path OutputParent(const std::string& folder, std::ostream& out) {
  // The path is made absolute and normalized before any test, so the checks below see one spelling
  // of it.
  const std::filesystem::path path = std::filesystem::absolute(folder).lexically_normal();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return path;
  // The error_code overloads do not throw; a failed check reads as false and falls through to the
  // next test.
  if (std::filesystem::exists(path, error)) throw std::runtime_error("the output folder " + path.string() + " is a file");
  // With a trailing separator the filename is empty and parent_path still names the folder itself,
  // so one more step up is taken. "/a/b/" gives "/a/b" and then "/a".
  const std::filesystem::path parent = path.has_filename() ? path.parent_path() : path.parent_path().parent_path();
  if (!std::filesystem::is_directory(parent, error)) {
    throw std::runtime_error("the output folder " + path.string() + " cannot be made: " + parent.string() +
                             " does not exist");
  }
  // create_directory answers false without an error when the folder already exists, so only a set
  // error code is fatal.
  if (!std::filesystem::create_directory(path, error) && error) {
    throw std::runtime_error("the output folder " + path.string() + " cannot be made: " + error.message());
  }
  out << "Made the output folder " << path.string() << '\n';
  return path;
}

}  // namespace

// Resolves the output folder and drawing path, opens a plug-in session on the drawing, and sets up
// the batch from the options. It clears stale temporaries, runs the batch with progress, then
// prints one summary line and one line per view. Returns 1 when the folder was refused or any view
// was not saved.
int RunBuild2D(const Build2DOptions& options, std::ostream& out, std::ostream& errors) {
  // An empty DRAWING means the sample. Its path is sample.pdx in the output folder, or else in the
  // current folder, so its 2D_ folder lands beside that name.
  const bool sample = options.drawing.empty();
  const std::filesystem::path outputParent =
      options.outputDir.empty() ? std::filesystem::path() : OutputParent(options.outputDir, out);
  const std::filesystem::path drawingPath =
      (sample ? (outputParent.empty() ? std::filesystem::current_path() : outputParent) / "sample.pdx"
              : std::filesystem::absolute(options.drawing))
          .lexically_normal();
  // The session is a local that lives until the function returns, so the drawing stays loaded
  // through the whole batch run and the report.
  PluginSession session(sample ? samples::MakeSampleDrawing() : ReadDrawing(drawingPath));
  wb::Workbench::Get().SetDrawingPath(db.handle, drawingPath.string());
  wb::Workbench::Get().Output2D().drawHiddenEdges = options.hiddenDashed;

  SetDatabase(db.handle);
  HRUtility::Build2DBatch batch(options.mode, CollectSectionHandles(db.handle), CollectPlanHandles(db.handle));
  if (!outputParent.empty()) batch.SetOutputParent(outputParent.string());
  batch.AllowOwnFilesAnywhere(options.ownFilesAnywhere);
  // What writes killed in an earlier run left behind goes before this run writes anything.
  wb::draft::RemoveStaleSheetTemporaries((outputParent.empty() ? drawingPath.parent_path() : outputParent) / "2D_");
  batch.OnProgress([&](const HRUtility::BuildProgress& progress) { ShowProgress(progress, options.progressBar, out); });
  const HRUtility::BuildResult result = batch.Run();
  // The bar never ends its line, so a newline is added before the summary, and only when at least
  // one step was drawn.
  if (options.progressBar && !result.steps.empty()) out << '\n';

  // A refused folder ends the run with exit code 1 and no per-view report.
  if (result.folderRefused) {
    errors << "pandex: " << resources::LoadString(resources::kIdsCannotCreate2DFolder) << " (" << result.folder
           << ")\n";
    return 1;
  }
  out << result.Saved() << " of " << result.total << " views saved to " << result.folder << '\n';
  for (const HRUtility::BuildStep& step : result.steps) {
    // Each view is listed under one base name with both extensions, followed by its outcome and,
    // when present, the reason.
    out << "  " << step.view << ": " << step.file << ".dxf, .svg (" << OutcomeText(step.outcome)
        << (step.reason.empty() ? "" : ": " + step.reason) << ")\n";
    // Warnings go to the error stream, one line each, prefixed with the view's name.
    for (const std::string& warning : step.warnings) errors << "pandex: warning: " << step.view << ": " << warning << '\n';
  }
  return result.AllSaved() ? 0 : 1;
}

}  // namespace app
