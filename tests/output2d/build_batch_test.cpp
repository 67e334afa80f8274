// The "Build 2D" batch: which views it walks and in what order, the files it names and skips,
// the progress it reports, and the folder beside the drawing.
#include <cctype>
#include <cstring>

#include "display/build_batch.h"
#include "display/display_mode.h"
#include "samples/sample_house.h"
#include "shell/host/argument_blocks.h"
#include "tests/draft_output/locking_child.h"
#include "tests/output2d/output2d_fixture.h"
#include "views/hr_plane.h"
#include "views/view_collection.h"
#include "workbench/draft/dxf_reader.h"

namespace output2d_test {
namespace {

using HRUtility::BuildMode;
using HRUtility::BuildResult;
using HRUtility::BuildStep;
using Outcome = BuildStep::Outcome;
using Strings = std::vector<std::string>;

// The one front-facing view that every camera in these tests uses.
const View kFront{{0.5F, -10.0F, 2.0F}, {0.5F, 0.5F, 0.5F}, false, HRUtility::kGeometric};

class BuildBatchTest : public Output2DTest {
 protected:
  // Runs the batch and keeps every progress report as "status at position of upper: view".
  BuildResult Run(BuildMode mode) {
    const host::DatabaseHandle database = Bench().Current();
    // Section and plan handles are gathered from the current database on each run, so views added
    // since the last run are included.
    HRUtility::Build2DBatch batch(mode, CollectSectionHandles(database), CollectPlanHandles(database));
    batch.OnProgress([this](const HRUtility::BuildProgress& progress) {
      // For example, "File 1 of 3 at 1 of 3: One".
      reports_.push_back(progress.status + " at " + std::to_string(progress.position) + " of " +
                         std::to_string(progress.upper) + ": " + progress.step->view);
    });
    return batch.Run();
  }
  template <typename Value>
  static std::vector<Value> Each(const BuildResult& result, Value BuildStep::*member) {
    std::vector<Value> values;
    for (const BuildStep& step : result.steps) values.push_back(step.*member);
    return values;
  }
  static Strings Names(const std::filesystem::path& folder) {
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Sorted, so the comparison does not depend on directory order.
    std::ranges::sort(names);
    return names;
  }
  std::filesystem::path OutputFolder() const { return Folder() / "2D_"; }

  Strings reports_;
};

TEST_F(BuildBatchTest, LockedSecondOfThreeIsSkippedAndTheBarEndsAtTwoOfThree) {
  AddCube();
  for (const char* name : {"One", "Two", "Three"}) AddCamera(name, kFront);
  std::filesystem::create_directory(OutputFolder());
  const std::filesystem::path locked = OutputFolder() / "house_Two.dxf";
  // Old bytes are written first so the test can show they survive the run.
  drawing_file_samples::WriteBytes(locked, {'o', 'l', 'd'});
  // Another process holds an exclusive lock on house_Two.dxf while this object lives.
  draft_output_samples::LockingChild otherUser(locked, draft_output_samples::LockingChild::Lock::ExclusiveGuard);
  // The journal is cleared so the counts below cover only this run.
  Bench().GetJournal().Clear();

  const BuildResult result = Run(BuildMode::Cameras);
  EXPECT_EQ(result.total, 3);
  EXPECT_EQ(Each(result, &BuildStep::outcome), (std::vector{Outcome::Saved, Outcome::Locked, Outcome::Saved}));
  EXPECT_FALSE(result.AllSaved());
  // Progress counts saved files. The locked second view gets no report, and Three is reported as 2
  // of 3, so the bar ends at two of three.
  EXPECT_EQ(reports_, (Strings{"File 1 of 3 at 1 of 3: One", "File 2 of 3 at 2 of 3: Three"}))
      << "a skipped file makes no progress step";
  EXPECT_EQ(Count("merge_save2d_files"), 2);
  // The long name is registered once per saved file, twice here.
  EXPECT_EQ(Count("qel_put_long_name 10"), 2) << "the locked name is never registered";
  EXPECT_EQ(drawing_file_samples::ReadBytes(locked), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  // Each saved view leaves a .dxf and a .svg; the locked one keeps only its untouched old .dxf.
  EXPECT_EQ(Names(OutputFolder()),
            (Strings{"house_One.dxf", "house_One.svg", "house_Three.dxf", "house_Three.svg", "house_Two.dxf"}));
}

TEST_F(BuildBatchTest, ModesWalkTheirOwnViewsAndAllTakesCamerasThenSectionsThenPlans) {
  samples::BuildSampleHouse();
  const Strings cameras = {"Street perspective", "Axonometric", "Site plan", "Annotated plan"};
  // The sample house holds four cameras, two sections and one plan.
  const Strings sections = {"A_Default", "B_Default"}, plans = {"Ground floor_Default"};
  EXPECT_EQ(Each(Run(BuildMode::Cameras), &BuildStep::view), cameras);
  EXPECT_EQ(Each(Run(BuildMode::Sections), &BuildStep::view), sections);
  EXPECT_EQ(Each(Run(BuildMode::Plans), &BuildStep::view), plans);
  // Reports from the single-mode runs are dropped, so the last report belongs to the All run.
  reports_.clear();

  const BuildResult all = Run(BuildMode::All);
  Strings everything = cameras;
  everything.insert(everything.end(), sections.begin(), sections.end());
  everything.insert(everything.end(), plans.begin(), plans.end());
  EXPECT_EQ(Each(all, &BuildStep::view), everything);
  EXPECT_TRUE(all.AllSaved());
  // Seven steps in all, and the plan is the last of them.
  EXPECT_EQ(reports_.back(), "File 7 of 7 at 7 of 7: Ground floor_Default");
  // Counts the Cut strokes in a step's DXF.
  const auto cuts = [](const BuildStep& step) {
    return std::ranges::count(wb::draft::ReadDxfSheet(step.file + ".dxf").strokes, wb::draft::StrokeKind::Cut,
                              &wb::draft::Stroke::kind);
  };
  for (std::size_t i = 0; i < all.steps.size(); ++i) {
    EXPECT_EQ(std::filesystem::path(all.steps[i].file).parent_path(), OutputFolder());
    // Cameras come first, so step i should draw a cut exactly when i is at least 4.
    EXPECT_EQ(cuts(all.steps[i]) > 0, i >= cameras.size()) << "sections and plans draw their cut";
  }
  // Straight after a plan, no cut follows into the cameras.
  for (const BuildStep& step : Run(BuildMode::Cameras).steps) EXPECT_EQ(cuts(step), 0) << step.view;
}

TEST_F(BuildBatchTest, CameraWithItsOwnFileNameIsSavedThereNotInTheFolder) {
  AddCube();
  std::filesystem::create_directory(Folder() / "elsewhere");
  const std::string own = (Folder() / "elsewhere" / "front elevation").string();
  // The third argument marks an own file, and the fourth gives its path without an extension.
  AddCamera("Front", kFront, true, own);
  AddCamera("Plain", kFront);
  const BuildResult result = Run(BuildMode::Cameras);
  // The own file keeps its path, while the plain camera gets "house_" plus its name in the output
  // folder.
  EXPECT_EQ(Each(result, &BuildStep::file), (Strings{own, (OutputFolder() / "house_Plain").string()}));
  EXPECT_TRUE(result.AllSaved());
  EXPECT_TRUE(std::filesystem::exists(own + ".dxf"));
  // Nothing from the Front camera lands in the output folder.
  EXPECT_EQ(Names(OutputFolder()), (Strings{"house_Plain.dxf", "house_Plain.svg"}));
}

TEST_F(BuildBatchTest, OwnFileNamesAreTakenFromTheDrawingsFolderAndMayNotLeaveIt) {
  AddCube();
  const std::filesystem::path job = Folder() / "job";
  std::filesystem::create_directories(job / "sub");
  std::filesystem::create_directory(Folder() / "outside");
  // A link inside the job folder points outside, so the check has to follow links.
  std::filesystem::create_directory_symlink(Folder() / "outside", job / "link");
  // Relative own names are resolved against job, the drawing's folder.
  Bench().SetDrawingPath(Bench().Current(), (job / "house.pdx").string());
  // Six cases in order: relative inside, climbing out, absolute outside, through the link, with a
  // control character, and absolute inside.
  const Strings own = {"sub/front", "../outside/escaped", (Folder() / "outside" / "absolute").string(),
                       "link/through", "bell\a", (job / "sub" / "absolute").string()};
  for (std::size_t i = 0; i < own.size(); ++i) AddCamera("C" + std::to_string(i), kFront, true, own[i]);

  const BuildResult refused = Run(BuildMode::Cameras);
  EXPECT_EQ(Each(refused, &BuildStep::outcome), (std::vector{Outcome::Saved, Outcome::Failed, Outcome::Failed,
                                                             Outcome::Failed, Outcome::Failed, Outcome::Saved}));
  EXPECT_EQ(refused.steps[0].file, (job / "sub" / "front").string()) << "from the drawing's folder, not the process's";
  EXPECT_EQ(refused.steps[1].reason, "its own 2D file " + (Folder() / "outside" / "escaped").string() +
                                         " lies outside the drawing's folder " + job.string());
  EXPECT_EQ(refused.steps[4].reason, "its own 2D file name holds control characters");
  EXPECT_TRUE(std::filesystem::is_empty(Folder() / "outside")) << "nothing written where a refused name leads";
  EXPECT_EQ(reports_.size(), own.size()) << "a refused view still reports its step";

  // The section and plan lists are empty, so only the cameras run.
  HRUtility::Build2DBatch anywhere(BuildMode::Cameras, {}, {});
  anywhere.AllowOwnFilesAnywhere(true);
  // With the check turned off, every camera is saved, including those that lead outside.
  EXPECT_TRUE(anywhere.Run().AllSaved());
  EXPECT_TRUE(std::filesystem::exists(Folder() / "outside" / "escaped.dxf"));
  EXPECT_TRUE(std::filesystem::exists(job / "link" / "through.dxf"));
  // The camera keeps its name as the user gave it.
  HRCamera camera;
  // Index 1 is the second camera, C1, whose name climbs out.
  ASSERT_EQ(LoadGeneralCamera(camera, 1), 0);
  // The resolved path is used only for writing, and the stored name is unchanged.
  EXPECT_EQ(camera.Get2DFile(), "../outside/escaped");
}

TEST_F(BuildBatchTest, HostileViewNamesStayInsideTheFolderAsValidFileNames) {
  AddCube();
  std::string accents;
  // 300 two-byte characters, 600 bytes.
  for (int i = 0; i < 300; ++i) accents += "\xC3\xA9";  // e acute, two bytes
  // Each name tries a different escape: parent steps, separators, reserved characters, control
  // characters, great length, an absolute path, an embedded zero, and many multibyte characters.
  const Strings names = {"../x", "a/b", "..", ".", "back\\slash:colon*star?query\"<>|", "tab\tbell\a\x7f" "end",
                         std::string(1000, 'n'), "/etc/passwd", std::string("nul\0inside", 10), accents};
  for (const std::string& name : names) AddCamera(name, kFront);
  const BuildResult result = Run(BuildMode::Cameras);
  ASSERT_EQ(result.steps.size(), names.size());
  EXPECT_TRUE(result.AllSaved());
  // '/' becomes '_', so "../x" turns into "house_.._x", a plain file name.
  EXPECT_EQ(result.steps[0].file, (OutputFolder() / "house_.._x").string());
  // ".." alone becomes "house_..", which is a file and not the parent folder.
  EXPECT_EQ(result.steps[2].file, (OutputFolder() / "house_..").string());
  // The folder beside the drawing holds nothing but the output folder.
  EXPECT_EQ(Names(Folder()), Strings{"2D_"}) << "nothing was written outside the folder";
  const auto forbidden = [](char c) {
    return std::iscntrl(static_cast<unsigned char>(c)) || std::strchr("/\\:*?\"<>|", c) != nullptr;
  };
  for (const BuildStep& step : result.steps) {
    const std::string name = std::filesystem::path(step.file).filename();
    EXPECT_EQ(std::filesystem::path(step.file).parent_path(), OutputFolder()) << step.view;
    EXPECT_TRUE(std::filesystem::is_regular_file(step.file + ".dxf")) << step.view;
    // The name plus the 4 characters of ".dxf" must fit in 255.
    EXPECT_LE(name.size() + 4, 255U) << "cut only as far as the extension needs";
    EXPECT_TRUE(std::ranges::none_of(name, forbidden)) << name;
  }
  // A long name is cut between characters, not inside one.
  const std::string cut = std::filesystem::path(result.steps.back().file).filename();
  // "house_" is 6 bytes and each accent is 2, so an odd length would mean a character split in
  // half.
  EXPECT_EQ(cut.size() % 2, 0U) << "house_ and whole characters only";
  // With no prefix at all, a name still cannot turn into a folder.
  EXPECT_EQ(HRUtility::DefaultOutputFile({"/jobs/2D_", ""}, ".."), "/jobs/2D_/_..");
}

TEST_F(BuildBatchTest, ViewsWhoseFilesWouldCollideWriteDistinctFilesWithAWarning) {
  AddCube();
  // Adds a camera with a chosen own 2D file and overwrite setting; an empty file means the default
  // name.
  const auto add = [](const std::string& name, const std::string& file, std::uint8_t overwrite) {
    CameraSettings settings = SettingsFor(kFront);
    settings.file2D = file;
    settings.overwrite2D = overwrite;
    HRCamera camera;
    camera.SetSettings(settings);
    camera.SetName(name);
    camera.SetFor2D(1);
    ASSERT_GE(AddGeneralCamera(camera), 0);
  };
  // 400 characters is too long for a file name, so two names that differ only at the end collide
  // once cut.
  const std::string longName(400, 'L');
  // Equal once '/' is replaced, equal without regard to case, equal once cut to fit.
  for (const std::string& name : {std::string("a/b"), std::string("a_b"), std::string("A_B"), longName + "1",
                                  longName + "2", std::string("Plain")}) {
    add(name, "", 1);
  }
  // A camera's own file that replaces what it names is told apart; one that adds to it shares it.
  const std::string plain = (OutputFolder() / "house_Plain").string();
  add("Own", plain, 1);
  // With overwrite 0, Adds shares house_Plain with Plain.
  add("Adds", plain, 0);

  const BuildResult result = Run(BuildMode::Cameras);
  EXPECT_TRUE(result.AllSaved());
  Strings files, warned;
  for (const BuildStep& step : result.steps) {
    files.push_back(std::filesystem::path(step.file).filename());
    if (!step.warnings.empty()) warned.push_back(step.view);
  }
  // 251 is 255 less 4 for ".dxf". "house_" takes 6 of those, leaving 245 L's.
  const std::string cut = "house_" + std::string(251 - 6, 'L');
  // The "~2" suffix needs 2 more characters, so the second long name keeps 243 L's before it.
  const std::string cutForSuffix = "house_" + std::string(251 - 6 - 2, 'L');
  EXPECT_EQ(files, (Strings{"house_a_b", "house_a_b~2", "house_A_B~3", cut, cutForSuffix + "~2", "house_Plain",
                            "house_Plain~2", "house_Plain"}));
  // Only the renamed views warn; Adds shares on purpose and gets no warning.
  EXPECT_EQ(warned, (Strings{"a_b", "A_B", longName + "2", "Own"}));
  EXPECT_EQ(result.steps[1].warnings.at(0),
            "its file house_a_b is also the file of \"a/b\"; written as house_a_b~2 instead");
  // Every file holds one view's drawing, but the one shared on purpose holds two.
  const auto strokes = [&](const std::string& file) {
    return wb::draft::ReadDxfSheet(OutputFolder() / (file + ".dxf")).strokes.size();
  };
  const std::size_t one = strokes("house_a_b");
  ASSERT_GT(one, 0U);
  // Each file holds one view's strokes, except house_Plain, which holds both Plain's and Adds'.
  for (const std::string& file : files) EXPECT_EQ(strokes(file), file == "house_Plain" ? 2 * one : one) << file;
}

TEST_F(BuildBatchTest, PlanPassHandsTheNameOverInTheCharacterBlockAndNeverPastIt) {
  samples::BuildSampleHouse();
  // Bytes 205 to 214 are marked, so any write before offset 210, or at it, can be seen.
  std::memset(globc + 205, 'X', 10);
  Run(BuildMode::Cameras);
  EXPECT_EQ(globc[210], 'X') << "only the plan pass writes the name there";
  const BuildResult plans = Run(BuildMode::Plans);
  EXPECT_EQ(std::string(globc + 210), plans.steps.at(0).file) << "copied with its terminating zero";
  // Byte 209 is untouched, because the name starts at 210.
  EXPECT_EQ(globc[209], 'X');

  HRPlane plan;
  HRCamera camera;
  ASSERT_EQ(plan.Load(CollectPlanHandles(Bench().Current()).at(0)), 0);
  ASSERT_EQ(plan.LoadCamera(0, camera), 0);
  // 600 q's, longer than the room left in the block.
  const std::string own = (Folder() / std::string(600, 'q')).string();
  camera.Set2DFile(own);
  camera.SetAutoClip(0);  // the failure wanted here is the save's, not the clip's
  // Saved back so the plan run sees the long name.
  ASSERT_EQ(plan.SaveCamera(0, camera), 0);
  reports_.clear();
  const BuildResult longName = Run(BuildMode::Plans);
  EXPECT_EQ(Each(longName, &BuildStep::outcome), std::vector{Outcome::Failed}) << "no file system takes that name";
  // The room runs from offset 210 to the end of the block, less one byte for the terminating zero.
  const std::size_t room = host::kGlobcSize - 210 - 1;
  EXPECT_EQ(std::string(globc + 210, room), own.substr(0, room));
  // The last byte is zero, so the cut name still ends inside the block.
  EXPECT_EQ(globc[host::kGlobcSize - 1], '\0');
  EXPECT_EQ(reports_, Strings{"File 0 of 1 at 0 of 1: Ground floor_Default"}) << "a failed save still reports";
}

}  // namespace
}  // namespace output2d_test
