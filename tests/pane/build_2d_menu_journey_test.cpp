// A user's journeys through the pane's "Build 2D" menu: ticks for everything, selections saved,
// refused, reported and loaded, and 2D drawings made under the progress dialog.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "framework/shell_execute.h"
#include "tests/draft_output/locking_child.h"
#include "tests/drawing_file/scratch_folder.h"
#include "tests/pane/pane_fixture.h"
#include "views/hr_camera.h"

namespace {

using drawing_file_samples::ReadBytes;

// Builds the string straight from the file's bytes, so CR LF pairs reach the comparison unchanged;
// the report check below depends on seeing "\r\n".
std::string FileText(const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

TEST_F(PaneTest, SelectAllAndDeselectAllTickEveryObjectOfTheTabAndStoreIt) {
  // The "read" writes the open menu before the item is chosen and "print" writes the tree after,
  // so the output begins with the menu's items and ends with the ticked tree.
  const std::string all = Run(R"(tab sections
click build-2d
read
menu "Select all for 2D"
print)");
  EXPECT_TRUE(all.starts_with("Menu:\n  Select all for 2D\n  Deselect all for 2D\n  Save 2D selections\n"
                              "  Open Selection Dialog\n  Generate all 2D\n  Generate 2D of sections\n"))
      << all;
  EXPECT_TRUE(all.ends_with("Sections:\n  [x] A\n    [x] Default\n  [x] B\n    [x] Default\n")) << all;
  // Short answers -1 when the attribute is absent, so expecting 1 also catches a section or camera
  // that never got "@S2D=".
  for (const wb::Entity* section : OfClass("HRSection")) EXPECT_EQ(Short(*section, "@S2D="), 1);
  for (const wb::Entity* camera : OfClass("hrSecCam")) EXPECT_EQ(Short(*camera, "@S2D="), 1);

  // "Site plan" sits on the cameras tab and keeps its 1, which shows that deselecting touched only
  // the sections tab.
  EXPECT_EQ(Run(R"(click build-2d
menu "Deselect all for 2D"
print)"),
            "Sections:\n  [ ] A\n    [ ] Default\n  [ ] B\n    [ ] Default\n");
  for (const wb::Entity* section : OfClass("HRSection")) EXPECT_EQ(Short(*section, "@S2D="), 0);
  for (const wb::Entity* camera : OfClass("hrSecCam")) EXPECT_EQ(Short(*camera, "@S2D="), 0);
  EXPECT_EQ(Short(CameraNamed("Site plan"), "@S2D="), 1) << "the cameras tab was not touched";
}

TEST_F(PaneTest, ASelectionIsSavedRefusedUnderATakenNameReportedAndLoadedBack) {
  // An empty drawing makes the new names start from "Camera 0" and "Section 0", and the cleared
  // shell log leaves only this test's request to count later.
  Open(Start::kEmptyDrawing);
  framework::ClearShellRequestLog();
  // The first save presses OK with nothing typed and is refused, the second stores "Front", and
  // the third types "Front" again and is refused; each refusal is followed by a "read".
  const std::string ticked = Run(R"(view eye 0,-20,5 target 0,0,0
click add
rename "Camera 0" "Camera 1"
tick "Camera 1"
click add
tab sections
click add
pick 0,-1 0,5
tick "Section 0/Default"
print
click build-2d
menu "Save 2D selections"
click OK
read
answer ok
type 5074 Front
click OK
click build-2d
menu "Save 2D selections"
type 5074 Front
click OK
read
answer ok)");
  // Reads starts a new read at each quoted caption or "Menu:", so there are exactly two here, one
  // for each refused save.
  const std::vector<std::string> reads = Reads(ticked);
  ASSERT_EQ(reads.size(), 2U) << ticked;
  EXPECT_TRUE(Shows(reads[0], "text \"No name has been typed for the selection\"")) << reads[0];
  EXPECT_TRUE(reads[1].starts_with("\"Error\":")) << reads[1];
  EXPECT_TRUE(Shows(reads[1], "text \"This selection name has alredy been used. Please use a different one.\""))
      << reads[1];
  // Three saves were attempted but only the one named save stored a record.
  ASSERT_EQ(OfClass("HRSelection").size(), 1U) << "the taken name stored nothing";
  // The selection must keep the section unticked while its Default camera is ticked; the same text
  // is expected again after loading.
  const std::string tree = "Sections:\n  [ ] Section 0\n    [x] Default\n";
  EXPECT_NE(ticked.find(tree), std::string::npos) << ticked;

  // Everything unticked, then the selection's report and the selection loaded back.
  const std::string loaded = Run(R"(click build-2d
menu "Deselect all for 2D"
tab cameras
click build-2d
menu "Deselect all for 2D"
click build-2d
menu "Open Selection Dialog"
read
click-cell 5072 Front 0
click 5075
click 5073
print
tab sections
print)");
  EXPECT_TRUE(Shows(loaded, "table 5072, 1 rows")) << loaded;
  EXPECT_NE(loaded.find("Cameras:\n  [x] Camera 1\n  [ ] Camera 2\n"), std::string::npos) << loaded;
  EXPECT_NE(loaded.find(tree), std::string::npos) << loaded;
  EXPECT_EQ(Short(CameraNamed("Camera 1"), "@S2D="), 1);
  EXPECT_EQ(Short(CameraNamed("Camera 2"), "@S2D="), 0);

  // Exactly one shell request, opening the report file, was made during the whole test.
  ASSERT_EQ(framework::ShellRequestLog().size(), 1U);
  const framework::ShellRequest& opened = framework::ShellRequestLog()[0];
  EXPECT_EQ(opened.verb, "open");
  EXPECT_EQ(std::filesystem::path(opened.file).filename(), "selreport.txt");
  // Each rule line is 49 characters and every line ends in CR LF; the "Plane" block has nothing
  // between its two dashed lines.
  const std::string stars(49, '*');
  const std::string dashes(49, '-');
  EXPECT_EQ(FileText(opened.file),
            "Report for selection : Front\r\n" + stars + "\r\n\r\nGeneral Cameras\r\n" + dashes +
                "\r\n    * Camera : Camera 1\r\n" + dashes + "\r\n\r\nSections\r\n" + dashes +
                "\r\n    * Section : Section 0\r\n        - Camera : Default\r\n" + dashes + "\r\n\r\nPlane\r\n" +
                dashes + "\r\n" + dashes + "\r\n\r\n");
}

TEST_F(PaneTest, RemovingASelectionDeletesItsRecordAndLoadingNoneStillClearsEveryTick) {
  // The sample drawing's only selection is deleted, and the load that follows has no row chosen
  // but still clears every tick.
  const std::string read = Run(R"(click build-2d
menu "Open Selection Dialog"
click-cell 5072 "All views" 0
click 5074
read
answer ok
read
click 5073
click Exit
print
tab plans
print)");
  // Two reads: the information box after deleting, then the dialog with its table now empty.
  const std::vector<std::string> reads = Reads(read);
  ASSERT_EQ(reads.size(), 2U) << read;
  EXPECT_TRUE(reads[0].starts_with("\"Info\":")) << reads[0];
  EXPECT_TRUE(Shows(reads[0], "text \"The selection has been deleted\"")) << reads[0];
  EXPECT_TRUE(Shows(reads[1], "table 5072, 0 rows")) << reads[1];
  EXPECT_TRUE(OfClass("HRSelection").empty());
  EXPECT_NE(read.find("Cameras:\n  [ ] Street perspective\n  [ ] Axonometric\n  [ ] Site plan\n  [ ] Annotated plan\n"),
            std::string::npos)
      << read;
  EXPECT_TRUE(read.ends_with("Plans:\n  [ ] Ground floor\n    [ ] Default\n")) << read;
  for (const wb::Entity* camera : OfClass("hrSecCam")) EXPECT_EQ(Short(*camera, "@S2D="), 0);
}

TEST_F(PaneTest, DoubleClickingAPlanOpensNothing) {
  // The double-click opens nothing, so the third line's "read" fails and RunFailing returns the
  // runner's message for that line.
  EXPECT_EQ(RunFailing(R"(tab plans
double-click "Ground floor"
read)"),
            "line 3: no window is open");
}

class ProgressDialogTest : public PaneTest {
 protected:
  // The drawing path points into the scratch folder so outputs land under folder_/2D_, and
  // unticking "Annotated plan" leaves three ticked cameras for a camera run.
  void SetUp() override {
    PaneTest::SetUp();
    Bench().SetDrawingPath(Bench().Current(), (folder_ / "house.pdx").string());
    Run("untick \"Annotated plan\"");
  }
  // For example, "Site plan" maps to folder_/2D_/house_Site plan.dxf.
  std::filesystem::path Output(const std::string& view) const { return folder_ / "2D_" / ("house_" + view + ".dxf"); }

  drawing_file_samples::ScratchFolder folder_;
};

TEST_F(ProgressDialogTest, ALockedSecondFileIsSkippedAndTheRunEndsAtFileTwoOfThree) {
  // The folder is made first so the old file can be written into it before the run starts.
  std::filesystem::create_directory(folder_ / "2D_");
  std::ofstream(Output("Axonometric")) << "old";
  // Kept alive until the test ends, so the file stays locked for the whole run.
  const draft_output_samples::LockingChild otherUser(Output("Axonometric"),
                                                     draft_output_samples::LockingChild::Lock::ExclusiveGuard);
  const std::string read = Run(R"(click build-2d
menu "Generate 2D of cameras"
read
click Start
read
click Done)");
  const std::vector<std::string> reads = Reads(read);
  ASSERT_EQ(reads.size(), 2U) << read;
  EXPECT_TRUE(Shows(reads[0], "button 5070 \"Start\"")) << reads[0];
  // Before Start the bar reads 0 of 100; after the run it counts files, showing 2 of 3 because the
  // locked file was skipped.
  EXPECT_TRUE(Shows(reads[0], "bar 5068 0 of 100")) << reads[0];
  EXPECT_TRUE(Shows(reads[1], "text \"File 2 of 3\"")) << reads[1];
  EXPECT_TRUE(Shows(reads[1], "bar 5068 2 of 3")) << reads[1];
  EXPECT_TRUE(Shows(reads[1], "button 5070 \"Done\"")) << reads[1];
  EXPECT_TRUE(Shows(reads[1], "button 2 \"Cancel\" (disabled)")) << reads[1];
  EXPECT_TRUE(std::filesystem::exists(Output("Street perspective")));
  EXPECT_TRUE(std::filesystem::exists(Output("Site plan")));
  // The locked file still holds "old", so nothing overwrote it.
  EXPECT_EQ(FileText(Output("Axonometric")), "old");
  EXPECT_FALSE(std::filesystem::exists(Output("Annotated plan")));
}

TEST_F(ProgressDialogTest, CancelDuringTheRunOnlyMarksItFinishedAndCancelBeforeItCloses) {
  // "meanwhile" clicks Cancel while the run is in progress. In the second dialog Cancel is clicked
  // before Start.
  const std::string read = Run(R"(click build-2d
menu "Generate 2D of cameras"
meanwhile click Cancel
click Start
read
click Done
click build-2d
menu "Generate all 2D"
click Cancel)");
  // The run went on to its end; the dialog stayed open until "Done".
  EXPECT_TRUE(Shows(read, "text \"File 3 of 3\"")) << read;
  EXPECT_TRUE(Shows(read, "button 5070 \"Done\"")) << read;
  for (const char* view : {"Street perspective", "Axonometric", "Site plan"}) {
    EXPECT_TRUE(std::filesystem::exists(Output(view))) << view;
  }
  // Section A's Default view would only be written by "Generate all 2D", so its absence shows that
  // run never started.
  EXPECT_FALSE(std::filesystem::exists(Output("A_Default"))) << "Cancel before a run closes the dialog";
}

// The sample script that shows every dialog, as the picture script runs it.
TEST_F(ProgressDialogTest, TheDialogsSampleScriptGoesThroughEveryDialog) {
  // The script is read from the source tree through the PANDEX_SOURCE_DIR prefix and runs as a
  // single call.
  std::ifstream in(PANDEX_SOURCE_DIR "/samples/scripts/dialogs.pane");
  std::stringstream script;
  script << in.rdbuf();
  // With this camera ticked again, all seven views the sample house shows count: four general
  // cameras, the two sections' Default cameras and the plan's Default camera.
  Run("tick \"Annotated plan\"");
  const std::string out = Run(script.str());
  EXPECT_EQ(Short(CameraNamed("Axonometric"), "@VIEWMODE="), HRCamera::k3DPerspective);
  EXPECT_EQ(Text(CameraNamed("Axonometric"), "@COMMENT="), "Seen from the south-east");
  // One selection is the sample drawing's "All views"; the other is the one the script saves.
  EXPECT_EQ(OfClass("HRSelection").size(), 2U) << "the sample's and the one saved once";
  EXPECT_NE(out.find("selreport.txt"), std::string::npos) << out;
  EXPECT_TRUE(Shows(out, "text \"File 7 of 7\"")) << out;
  // Only .dxf files are counted, so any other file in the output folder does not change the total.
  const auto files = std::filesystem::directory_iterator(folder_ / "2D_");
  EXPECT_EQ(std::count_if(begin(files), end(files), [](const auto& file) { return file.path().extension() == ".dxf"; }),
            7);
}

}  // namespace
