// The pandex command line: makes 2D drawings from a drawing's ticked views, prepares drawings
// and inspects them.
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/build_2d_command.h"
#include "app/drawing_access.h"
#include "app/drawing_summary.h"
#include "app/pane_command.h"
#include "app/plugin_session.h"
#ifdef PANDEX_WITH_SERVE
#include "app/serve/serve_command.h"
#endif
#include "app/ui_gallery_command.h"
#include "app/view_edit.h"
#include "app/views_summary.h"
#include "samples/sample_drawing.h"
#include "workbench/drawing_file.h"

namespace {

// An empty path, the default of the optional DRAWING argument, selects the built-in sample.
wb::Drawing LoadOrSample(const std::string& path) {
  if (path.empty()) return samples::MakeSampleDrawing();
  return app::ReadDrawing(path);
}

}  // namespace

// An empty name given on purpose is a mistake, not a wish for the default.
const CLI::Validator kNamed(
    [](const std::string& value) { return value.empty() ? std::string("an empty name is no file or folder") : std::string(); },
    "", "named");

// Declares every subcommand with its options bound to locals, parses once, then runs the chosen
// subcommand. Parse errors exit with 2 and any std::exception from a command exits with 1.
// Otherwise the exit code is the command's own code or 0.
int main(int argc, char** argv) {
  CLI::App app{"Pandex: cameras, sections, plans and selection sets kept in a drawing, and 2D drawings made from them."};
  // Exactly one subcommand is required, so a bare "pandex" is a parse error.
  app.require_subcommand(1);

  app::Build2DOptions build;
  // The mode arrives as text and is mapped to the enum through kModes after parsing.
  std::string modeName = "all";
  CLI::App* build2d = app.add_subcommand("build-2d", "Make a 2D drawing (DXF with an SVG preview) of every view ticked for 2D");
  build2d->add_option("DRAWING", build.drawing, "Drawing file (default: the built-in sample house)")->check(kNamed);
  // IsMember rejects any other text at parse time, and its list matches kModes' keys, so kModes.at
  // below finds every accepted value.
  build2d->add_option("--mode", modeName, "Which views: all, cameras, sections or plans")
      ->check(CLI::IsMember({"all", "cameras", "sections", "plans"}));
  build2d->add_option("--output-dir", build.outputDir,
                      "The folder that receives the 2D_ folder (default: the drawing's folder; for the built-in "
                      "sample, the current folder). Only its last part is made when missing")
      ->check(kNamed);
  build2d->add_flag("--allow-outside-2d-folder", build.ownFilesAnywhere,
                    "Let cameras' own 2D file names lead out of the drawing's folder or hold control characters");
  // Also read as text. Only "dashed" turns on dashed hidden edges; the default "removed" leaves
  // them out.
  std::string hiddenName = "removed";
  build2d->add_option("--hidden", hiddenName,
                      "Edges that faces hide in the hidden-line views: removed, or dashed on the -HIDDEN layers")
      ->check(CLI::IsMember({"removed", "dashed"}));

  std::string infoPath;
  CLI::App* info = app.add_subcommand(
      "info", "Show what a drawing holds: entities by type, attribute records, layers, cameras, sections, plans and selection sets");
  info->add_option("DRAWING", infoPath, "Drawing file (default: the built-in sample drawing)")->check(kNamed);

  std::string samplePath;
  bool force = false;
  CLI::App* sample = app.add_subcommand("sample", "Write the built-in sample drawing to a file");
  sample->add_option("OUTPUT", samplePath, "Drawing file to write")->required()->check(kNamed);
  sample->add_flag("--force", force, "Replace the file when it exists (the old one is kept as OUTPUT.bak)");

  std::string tickPath;
  std::vector<std::string> tickViews;
  CLI::App* tick = app.add_subcommand("tick", "Tick views for 2D: a camera's name, or OWNER/CAMERA for a section's or plan's camera");
  tick->add_option("DRAWING", tickPath, "Drawing file, saved back")->required()->check(kNamed);
  // VIEW collects every remaining positional argument, one view each.
  tick->add_option("VIEW", tickViews, "Views to tick")->required();
  // untick binds the same variables as tick. Only one subcommand is parsed per run, so they never
  // both fill them.
  CLI::App* untick = app.add_subcommand("untick", "Untick views for 2D (named as for tick)");
  untick->add_option("DRAWING", tickPath, "Drawing file, saved back")->required()->check(kNamed);
  untick->add_option("VIEW", tickViews, "Views to untick")->required();

  std::string cameraPath;
  app::NewCamera camera;
  std::vector<float> eye;
  std::vector<float> target;
  bool noTick = false;
  CLI::App* addCamera = app.add_subcommand("add-camera", "Add a general camera from an eye point and a target point");
  addCamera->add_option("DRAWING", cameraPath, "Drawing file, saved back")->required()->check(kNamed);
  addCamera->add_option("NAME", camera.name, "Camera name")->required();
  // expected(3) makes --eye take exactly three values, x, y and z, which later fill camera.eye in
  // order.
  addCamera->add_option("--eye", eye, "Eye point x y z")->expected(3)->required();
  addCamera->add_option("--target", target, "Target point x y z")->expected(3)->required();
  addCamera->add_flag("--perspective", camera.perspective, "Perspective projection (default: parallel)");
  addCamera->add_flag("--2d", camera.flat, "A 2D view (default: 3D)");
  // Range(0, 10) includes both ends.
  addCamera->add_option("--display-mode", camera.displayMode, "Display mode 0 (Geometric) to 10 (Render)")
      ->check(CLI::Range(0, 10));
  addCamera->add_flag("--no-tick", noTick, "Do not tick the camera for 2D");
  CLI::App* gallery = app::AddUiGalleryCommand(app);

  // Each command object adds its own subcommand and keeps the option values as members, so it must
  // outlive both parsing and running.
  const app::PaneCommand pane(app, kNamed);
#ifdef PANDEX_WITH_SERVE
  const app::serve::ServeCommand serve(app, kNamed);
#endif

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {  // --help
    // app.exit prints the help text and returns the exit code for it.
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    // Like every other error: one line, then the exit code shells use for a misused command.
    std::cerr << "pandex: " << error.what() << " (see pandex --help)\n";
    return 2;
  }

  try {
    // Commands with their own runner return their code directly. The rest fall through to the
    // shared ending and return 0.
    if (*gallery) return app::RunUiGallery(*gallery, std::cout);
    if (pane.Chosen()) return pane.Run(std::cout, std::cerr);
#ifdef PANDEX_WITH_SERVE
    if (serve.Chosen()) return serve.Run(std::cout, std::cerr);
#endif
    if (*build2d) {
      static const std::map<std::string, HRUtility::BuildMode> kModes = {{"all", HRUtility::BuildMode::All},
                                                                         {"cameras", HRUtility::BuildMode::Cameras},
                                                                         {"sections", HRUtility::BuildMode::Sections},
                                                                         {"plans", HRUtility::BuildMode::Plans}};
      build.mode = kModes.at(modeName);
      build.hiddenDashed = hiddenName == "dashed";
      // The bar is drawn only when standard output is a terminal. Redirected output gets one line
      // per view instead.
      build.progressBar = ::isatty(STDOUT_FILENO) != 0;
      return app::RunBuild2D(build, std::cout, std::cerr);
    }
    if (*info) {
      const app::PluginSession session(LoadOrSample(infoPath));
      app::PrintSummary(app::Summarize(session.Drawing()), std::cout);
      app::PrintViews(app::CollectViews(), std::cout);
    } else if (*sample) {
      std::error_code error;
      // symlink_status makes a dangling link count as existing, so replacing it also needs
      // --force. The error code keeps the check from throwing.
      if (!force && std::filesystem::exists(std::filesystem::symlink_status(samplePath, error))) {
        throw std::runtime_error(samplePath + " exists; add --force to replace it");
      }
      wb::SaveDrawingFile(samples::MakeSampleDrawing(), samplePath);
      std::cout << "Wrote the sample drawing to " << samplePath << '\n';
    } else if (*tick || *untick) {
      // tick and untick fill the same variables, so whether tick was parsed decides the direction.
      const bool ticking = tick->parsed();
      app::EditDrawing(tickPath, [&] { app::SetTicks(tickViews, ticking); });
      // The count is of the names given on the command line.
      std::cout << (ticking ? "Ticked " : "Unticked ") << tickViews.size() << " views in " << tickPath << '\n';
    } else if (*addCamera) {
      // --eye and --target were parsed with expected(3), so each copy moves three values.
      std::copy(eye.begin(), eye.end(), camera.eye.begin());
      std::copy(target.begin(), target.end(), camera.target.begin());
      // Cameras are ticked unless --no-tick was given.
      camera.tick = !noTick;
      app::EditDrawing(cameraPath, [&] { app::AddCamera(camera); });
      std::cout << "Added camera \"" << camera.name << "\" to " << cameraPath << '\n';
    }
  } catch (const std::exception& error) {
    // Any failure while loading, saving or editing prints as one line and exits with 1.
    std::cerr << "pandex: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
