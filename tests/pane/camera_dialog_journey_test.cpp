// A user's journeys through the camera settings and the Layers dialog, opened by a double-click
// in the pane: what the stored camera records hold afterwards and what the dialogs show.
#include <map>

#include "tests/pane/pane_fixture.h"
#include "views/hr_camera.h"
#include "views/hr_camera_mgr.h"

namespace {

// The attributes that differ between two states of one entity's record, by name.
std::map<std::string, std::pair<wb::Attribute, wb::Attribute>> Changed(const wb::Entity& before,
                                                                       const wb::Entity& after) {
  std::map<std::string, std::pair<wb::Attribute, wb::Attribute>> changed;
  for (const wb::Attribute& old : before.attributes) {
    const wb::Attribute* now = after.FindAttribute(old.name.c_str());
    if (now == nullptr || !(*now == old)) changed[old.name] = {old, now != nullptr ? *now : wb::Attribute{}};
  }
  for (const wb::Attribute& now : after.attributes) {
    if (before.FindAttribute(now.name.c_str()) == nullptr) changed[now.name] = {wb::Attribute{}, now};
  }
  return changed;
}

// Moves a general camera so that it looks down with its eye `offset` beside its target in x, at
// a fixed scale and preserving nothing.
void LookDown(std::int32_t index, float offset) {
  HRCamera camera;
  ASSERT_EQ(LoadGeneralCamera(camera, index), 0);
  CameraSettings settings;
  camera.GetSettings(settings);
  settings.target[0] = 0.0F;
  settings.target[1] = 0.0F;
  settings.eye[0] = offset;
  settings.eye[1] = 0.0F;
  settings.scaleMode = 'f';
  settings.preserveDimensions = settings.preserveText = settings.preserveWalls = settings.preserveLayer = 0;
  camera.SetSettings(settings);
  ASSERT_EQ(UpdateGeneralCamera(camera, index), 0);
}

constexpr std::int32_t kAnnotatedPlan = 3;

TEST_F(PaneTest, CameraSettingsChangeTheStoredRecordExactlyAsEditedAndShowItOnReopening) {
  const wb::Entity before = CameraNamed("Axonometric");
  const std::string opened = Run(R"(double-click Axonometric
read
click 5031
click 5032
menu Hiddenline
click 5033
click-cell 5064 2 2
click-cell 5064 7 2
click-cell 5064 5 2
click-cell 5064 5 2
click-cell 5064 4 1
read
click Cancel
type 5035 "from the south-east"
click OK)");
  // A parallel 3D camera in "Shaded": the 3D icon, the parallel icon, patterns not offered.
  EXPECT_TRUE(Shows(opened, "button 5030 \"\" icon 5015")) << opened;
  EXPECT_TRUE(Shows(opened, "button 5031 \"\" icon 5016")) << opened;
  EXPECT_TRUE(Shows(opened, "button 5032 \"Shaded\" icon 5027")) << opened;
  EXPECT_TRUE(Shows(opened, "button 5061 \"\" (disabled)")) << opened;
  EXPECT_TRUE(Shows(opened, "text \"Eye             :  25.00 - -21.00 - 23.00\"")) << opened;
  EXPECT_TRUE(Shows(opened, "text \"Target         :  5.00 - 4.00 - 3.00\"")) << opened;
  // The Layers dialog lists the layers the drawing uses; the clicks showed at once.
  for (const char* row : {"table 5064, 8 rows", "1 | Slabs | image 2", "2 | Roof | image 1",
                          "7 | Upper floor texts | image 1", "5 | Texts | image 2", "4 | Dimensions | image 2"}) {
    EXPECT_TRUE(Shows(opened, row)) << row << " in\n" << opened;
  }

  // Cancel in the Layers dialog still handed its table back; OK stored exactly the edits.
  const auto changed = Changed(before, CameraNamed("Axonometric"));
  EXPECT_EQ(changed.size(), 4U);
  EXPECT_EQ(Short(CameraNamed("Axonometric"), "@VIEWMODE="), HRCamera::k3DPerspective);
  EXPECT_EQ(Short(CameraNamed("Axonometric"), "@DSP="), 2);
  EXPECT_EQ(Text(CameraNamed("Axonometric"), "@COMMENT="), "from the south-east");
  ASSERT_TRUE(changed.contains("@LYRCFG="));
  std::vector<std::int16_t> layers = changed.at("@LYRCFG=").first.shorts;
  layers.at(2) = 0;
  layers.at(7) = 0;
  EXPECT_EQ(changed.at("@LYRCFG=").second.shorts, layers) << "layers 2 and 7 off, the rest as they were";

  // Reopened, the dialog shows what was stored; Cancel leaves the record alone.
  const wb::Entity stored = CameraNamed("Axonometric");
  const std::string reopened = Run(R"(double-click Axonometric
read
click 5033
read
click OK
click 5031
click Cancel)");
  EXPECT_TRUE(Shows(reopened, "button 5031 \"\" icon 5017")) << reopened;
  EXPECT_TRUE(Shows(reopened, "button 5032 \"Hiddenline\" icon 5027")) << reopened;
  EXPECT_TRUE(Shows(reopened, "field 5035 \"from the south-east\"")) << reopened;
  EXPECT_TRUE(Shows(reopened, "2 | Roof | image 1")) << reopened;
  EXPECT_TRUE(Changed(stored, CameraNamed("Axonometric")).empty());
}

TEST_F(PaneTest, ForcingAllLayersOnSparesTheDetailLevelsAndTwoLayersNeverShow) {
  constexpr std::int32_t kSitePlan = 2;
  HRCamera camera;
  ASSERT_EQ(LoadGeneralCamera(camera, kSitePlan), 0);
  CameraSettings settings;
  camera.GetSettings(settings);
  settings.layers.fill(0);
  camera.SetSettings(settings);
  ASSERT_EQ(UpdateGeneralCamera(camera, kSitePlan), 0);

  const std::string read = Run(R"(double-click "Site plan"
click 5033
read
click 5066
read
click 5065
click Cancel
click OK)");
  const std::vector<std::string> reads = Reads(read);
  ASSERT_EQ(reads.size(), 2U);
  EXPECT_TRUE(Shows(reads[0], "table 5064, 8 rows")) << "the layers in use:\n" << reads[0];
  EXPECT_TRUE(Shows(reads[1], "button 5066 \"\" icon 5048")) << reads[1];
  EXPECT_TRUE(Shows(reads[1], "table 5064, 254 rows")) << "every layer but two";
  EXPECT_TRUE(Shows(reads[1], "214 | Layer 215 | image 1")) << reads[1];
  EXPECT_TRUE(Shows(reads[1], "219 | Layer 220 | image 1")) << reads[1];
  EXPECT_EQ(reads[1].find("\n    215 |"), std::string::npos);
  EXPECT_EQ(reads[1].find("\n    218 |"), std::string::npos);

  // Everything on but the detail levels and the two hidden layers; the camera had no detail
  // level, so it comes back with "Level 10".
  const std::vector<std::int16_t> layers = CameraNamed("Site plan").FindAttribute("@LYRCFG=")->shorts;
  ASSERT_EQ(layers.size(), 256U);
  for (int n = 0; n < 256; ++n) {
    const bool off = n == 200 || n == 206 || n == 209 || n == 212 || n == 215 || n == 218;
    EXPECT_EQ(layers[static_cast<std::size_t>(n)], off ? 0 : 1) << "layer " << n;
  }
}

TEST_F(PaneTest, ACameraOfASectionOrPlanIsOfferedNineDisplayModesAndNoSectionSymbols) {
  const std::string read = Run(R"(tab sections
double-click A/Default
read
click 5032
read
menu Wireframe
click OK
tab plans
double-click "Ground floor/Default"
click 5032
read
menu dismiss
click Cancel)");
  const std::string nine =
      "Menu:\n  Wireframe\n  Hiddenline\n  Surfaces\n  Shaded\n  Monocromatic\n  Shadow Terrain\n  Shadow Model\n"
      "  Mono. Shadow Terrain\n  Mono. Shadow Model\n";
  std::size_t first = read.find(nine);
  ASSERT_NE(first, std::string::npos) << read;
  EXPECT_NE(read.find(nine, first + 1), std::string::npos) << "the plan's camera too:\n" << read;
  EXPECT_TRUE(Shows(read, "check 5063 \"Display section symbol text and dimension\" [ ] (disabled)")) << read;
  const wb::Entity& camera = *Drawing().Find(Longs(*OfClass("HRSection").at(0), "@CamLst=").at(0));
  EXPECT_EQ(Short(camera, "@DSP="), 1);
  EXPECT_EQ(Short(camera, "@SHOWSEC="), 0) << "a section's camera never shows section symbols";
}

TEST_F(PaneTest, PreserveBoxesAreOfferedOnlyLookingStraightDownAndTurnFixedScaleToAuto) {
  // Half the tolerance beside the target: looking straight down, in "Geometric".
  LookDown(kAnnotatedPlan, 0.00005F);
  const std::vector<std::string> reads = Reads(Run(R"(double-click "Annotated plan"
read
check 5085
read
check 5082
read
choose 5079 "Fixed scale"
read
choose 5086 12
click OK)"));
  ASSERT_EQ(reads.size(), 4U);
  EXPECT_TRUE(Shows(reads[0], "check 5082 \"Preserve Walls\" [ ]")) << reads[0];
  EXPECT_TRUE(Shows(reads[0], "list 5079 \"Fixed scale\" of 3")) << reads[0];
  EXPECT_TRUE(Shows(reads[0], "button 5061 \"\" icon 5045")) << "patterns offered, off:\n" << reads[0];
  // The layer box alone keeps the fixed scale; the walls box makes it automatic; choosing the
  // fixed scale afterwards is not undone.
  EXPECT_TRUE(Shows(reads[1], "list 5079 \"Fixed scale\" of 3")) << reads[1];
  EXPECT_TRUE(Shows(reads[2], "list 5079 \"Auto scale\" of 3")) << reads[2];
  EXPECT_TRUE(Shows(reads[2], "check 5082 \"Preserve Walls\" [x]")) << reads[2];
  EXPECT_TRUE(Shows(reads[3], "list 5079 \"Fixed scale\" of 3")) << reads[3];
  const wb::Entity& plan = CameraNamed("Annotated plan");
  EXPECT_EQ(Short(plan, "@PRESWLS="), 1);
  EXPECT_EQ(Short(plan, "@PRESLYR="), 1);
  EXPECT_EQ(Short(plan, "@PRESDIM="), 0);
  EXPECT_EQ(Short(plan, "@PRESLYRN="), 11) << "the twelfth item is layer 12";
  EXPECT_EQ(Short(plan, "@SCALE="), 'f');

  // At the tolerance the boxes are disabled, and OK clears them.
  LookDown(kAnnotatedPlan, 0.0001F);
  EXPECT_EQ(RunFailing(R"(double-click "Annotated plan"
check 5082)"),
            "line 2: the control is disabled");
  Run(R"(double-click "Annotated plan"
click OK)");
  for (const char* preserve : {"@PRESWLS=", "@PRESLYR=", "@PRESDIM=", "@PRESTXT="}) {
    EXPECT_EQ(Short(CameraNamed("Annotated plan"), preserve), 0) << preserve;
  }
  EXPECT_EQ(Short(CameraNamed("Annotated plan"), "@SCALE="), 'f');
}

}  // namespace
