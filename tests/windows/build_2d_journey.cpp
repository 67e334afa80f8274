// The 2D build on Windows: every ticked camera, section and plan of the sample house made into a
// DXF and an SVG through the host's 2D commands, Windows file replacement and the test for a
// target another program holds open. The plug-in is linked into this program, as in the Linux
// suites; the host's overlay "Pandex" re-enters it at each switch back to the geometric mode.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "display/build_batch.h"
#include "samples/sample_drawing.h"
#include "shell/host/argument_blocks.h"
#include "shell/plugin_exports.h"
#include "views/hr_camera_mgr.h"
#include "tests/windows/journey_checks.h"
#include "views/view_collection.h"
#include "workbench/workbench.h"

namespace {

using journey::Check;

int reentries = 0;

// What the workbench's overlay "Pandex" runs: the plug-in's entry, counted.
void CountedEntry() {
  ++reentries;
  pandex::kExports.entry();
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A target another program holds open without sharing, as an editor does, is in use: the
// cameras' build skips it and leaves it as it was, and makes the others.
void LockedTargetJourney(const HRUtility::BuildStep& first) {
  const std::filesystem::path dxf = first.file + ".dxf";
  const std::string before = ReadFile(dxf);
  HANDLE held = CreateFileW(dxf.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  HRUtility::Build2DBatch cameras(HRUtility::BuildMode::Cameras, {}, {});
  const HRUtility::BuildResult result = cameras.Run();
  CloseHandle(held);
  Check(held != INVALID_HANDLE_VALUE && result.steps.size() == 4 &&
            result.steps[0].outcome == HRUtility::BuildStep::Outcome::Locked && result.Saved() == 3 &&
            ReadFile(dxf) == before,
        "a target held open by another program is skipped as in use and kept, the others are made");
}

void BuildJourney(const std::filesystem::path& folder) {
  // The camera manager reads the drawing's cameras, as when the host opens a drawing.
  SetDatabase(db.handle);
  reentries = 0;
  HRUtility::Build2DBatch batch(HRUtility::BuildMode::All, CollectSectionHandles(db.handle),
                                CollectPlanHandles(db.handle));
  const HRUtility::BuildResult result = batch.Run();
  Check(result.total == 7 && result.AllSaved(), "the 2D build saves all 7 ticked views (" +
                                                    std::to_string(result.Saved()) + " of " +
                                                    std::to_string(result.total) + ")");
  Check(reentries > 0, "the build re-entered the plug-in " + std::to_string(reentries) + " times");
  bool filesWhole = !result.steps.empty();
  for (const HRUtility::BuildStep& step : result.steps) {
    const std::string dxf = ReadFile(step.file + ".dxf");
    const std::string svg = ReadFile(step.file + ".svg");
    const bool whole = dxf.find("ENTITIES") != std::string::npos && dxf.find("LINE") != std::string::npos &&
                       dxf.ends_with("0\r\nEOF\r\n") && svg.find("<svg") != std::string::npos &&
                       std::filesystem::path(step.file).parent_path() == folder / "2D_";
    if (!whole) std::printf("       %s -> %s is not a whole drawing\n", step.view.c_str(), step.file.c_str());
    filesWhole = filesWhole && whole;
  }
  Check(filesWhole, "every view has a DXF with lines and an SVG preview in the 2D_ folder");
  if (!result.steps.empty()) LockedTargetJourney(result.steps.front());
}

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pandex-2d-journey-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  wb::Workbench& bench = wb::Workbench::Get();
  wb::Drawing house = samples::MakeSampleDrawing();
  bench.SetCurrent(bench.Open(std::move(house)));
  bench.SetDrawingPath(db.handle, (folder / "house.pdx").string());
  bench.LoadPlugin({pandex::kExports.attach, pandex::kExports.detach, &CountedEntry});
  BuildJourney(folder);
  bench.UnloadPlugin();
  Check(bench.Memory().Outstanding() == 0, "every text and list the host handed out was released");

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return journey::Finish();
}
