// Hidden-line removal where it is easy to get wrong.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tests/draft/draft_fixture.h"
#include "workbench/draft/hidden_lines.h"
#include "workbench/draft/projection.h"

namespace {

using namespace draft_test;
using namespace wb::draft;

// Walls are built of boxes that share faces; the edges on shared faces must not hide each other.
// (On one layer the two boxes would be one block, drawn without the line between them.)
TEST(HiddenLinesTouching, BoxesSharingAFaceKeepTheirFrontEdges) {
  wb::Drawing drawing;
  AddBox(drawing, {0, 0, 0}, {1, 1, 1});
  AddBox(drawing, {1, 0, 0}, {1, 1, 1}, 1);
  const GenerateOptions options = ViewOf({4, -6, 5}, {1, 0.5F, 0.5F}, false, true);
  const Projection projection(options.view);
  const Sheet sheet = GenerateSheet(drawing, options);
  EXPECT_EQ(CountMatching(sheet.strokes, {projection.Project({1, 0, 0}), projection.Project({1, 0, 1})}), 2);
  EXPECT_EQ(CountMatching(sheet.strokes, {projection.Project({1, 0, 1}), projection.Project({1, 1, 1})}), 2);
  // Nine edges of each box face the eye; two of the left box's lie behind the right box.
  EXPECT_EQ(sheet.strokes.size(), 16U);
}

// The edges whose faces all turn away are hidden without a look at the faces before them; with
// hidden edges drawn, they are the dashed ones: the three meeting at the far corner.
TEST(HiddenLinesTouching, EdgesOnFacesTurnedAwayAreDashedWhenAsked) {
  wb::Drawing drawing;
  AddBox(drawing, {0, 0, 0}, {1, 1, 1});
  GenerateOptions options = ViewOf({6, -5, 7}, {0.5F, 0.5F, 0.5F}, false, true);
  options.drawHiddenEdges = true;
  const Point2 far = Projection(options.view).Project({0, 1, 0});
  std::vector<Stroke> hidden;
  std::vector<Stroke> seen;
  for (const Stroke& s : GenerateSheet(drawing, options).strokes) (s.kind == StrokeKind::Hidden ? hidden : seen).push_back(s);
  const auto atFar = [&](const Stroke& s) {
    return std::hypot(s.a.x - far.x, s.a.y - far.y) < 1e-9 || std::hypot(s.b.x - far.x, s.b.y - far.y) < 1e-9;
  };
  ASSERT_EQ(hidden.size(), 3U);
  EXPECT_EQ(seen.size(), 9U);
  for (const Stroke& s : hidden) EXPECT_TRUE(atFar(s));
  for (const Stroke& s : seen) EXPECT_FALSE(atFar(s));
}

// Lines on or before a face stay whole; solids not shown hide nothing; texts are not lines.
TEST(HiddenLinesVisibility, OnlyShownSolidsHideAndStrokesKeepTheirAttributes) {
  wb::Drawing drawing;
  drawing.layers[4].name = "Walls";
  AddBox(drawing, {0, 0, 0}, {2, 1, 2});
  AddLine(drawing, {-1, -1, 1}, {3, -1, 1}, 4, 12);
  AddLine(drawing, {0.5F, 0, 0.5F}, {1.5F, 0, 1.5F});
  AddLine(drawing, {4, 5, 1}, {6, 5, 1}, 5, 0);  // colour 0 cannot be drawn: the foreground
  AddBox(drawing, {3, 0, 0}, {4, 1, 2}).header.bytes[host::kHeaderFlags] |= host::kFlagHidden;
  AddBox(drawing, {3, 0, 0}, {4, 1, 2}, 3);
  drawing.layers[3].on = false;
  wb::Attribute& textBlock = AddLine(drawing, {0, -2, 0}, {1, -2, 0}).attributes.emplace_back();
  textBlock.name = "tb=";
  textBlock.type = wb::AttributeType::FloatVector;
  const Sheet sheet = GenerateSheet(drawing, ViewOf({0, -50, 0}, {0, 0, 0}, false, true));  // x is x, y is z
  ASSERT_TRUE(SameStrokes(sheet.strokes, {{{0, 0}, {2, 0}}, {{2, 0}, {2, 2}}, {{2, 2}, {0, 2}}, {{0, 2}, {0, 0}},
                                          {{-1, 1}, {3, 1}}, {{0.5, 0.5}, {1.5, 1.5}}, {{4, 1}, {6, 1}}}));
  EXPECT_EQ(sheet.strokes[4], (Stroke{{-1, 1}, {3, 1}, 4, 12}));
  EXPECT_EQ(sheet.strokes[6], (Stroke{{4, 1}, {6, 1}, 5, 7}));
  EXPECT_EQ(sheet.layerNames[4], "Walls");
}

// What the 2D writers ask of one edge: the parts a face hides and the parts it leaves, which
// together make the edge; the faces an edge lies on never hide it.
TEST(HiddenLinesParts, HiddenAndVisiblePartsComplementEachOther) {
  // A square of two triangles in the plane z = 0 over [0, 2] x [0, 2], named faces 4 and 5.
  const HiddenLines square({{{Vec3{0, 0, 0}, Vec3{2, 0, 0}, Vec3{2, 2, 0}}, 4}, {{Vec3{0, 0, 0}, Vec3{2, 2, 0}, Vec3{0, 2, 0}}, 5}},
                           {}, {1e-9, 1e-9, 0.0});
  HiddenLines::Scratch scratch = square.MakeScratch();
  using Parts = std::vector<std::pair<double, double>>;
  // Rounded to a millionth, so that a quarter computed is a quarter written.
  const auto rounded = [](const std::vector<Interval>& found) {
    Parts parts;
    for (const Interval& part : found) parts.emplace_back(std::round(part.from * 1e6) / 1e6, std::round(part.to * 1e6) / 1e6);
    return parts;
  };
  const auto parts = [&](Vec3 a, Vec3 b, std::vector<std::uint32_t> ignored) {
    const ScreenEdge edge{a, b};
    const std::vector<Interval> visible = square.VisibleParts(edge, ignored, scratch);
    return std::pair{rounded(visible), rounded(Complement(visible, 1e-9))};
  };
  // Behind the square across its middle, from x = -1 to x = 3: the middle half is hidden.
  EXPECT_EQ(parts({-1, 1, 5}, {3, 1, 5}, {}), (std::pair{Parts{{0.0, 0.25}, {0.75, 1.0}}, Parts{{0.25, 0.75}}}));
  // In front of it, or beside it, nothing is hidden.
  EXPECT_EQ(parts({-1, 1, -5}, {3, 1, -5}, {}), (std::pair{Parts{{0.0, 1.0}}, Parts{}}));
  EXPECT_EQ(parts({-1, 3, 5}, {3, 3, 5}, {}), (std::pair{Parts{{0.0, 1.0}}, Parts{}}));
  // Passing through the square halfway along: hidden from there on.
  EXPECT_EQ(parts({1, 0.5, -1}, {1, 1.5, 1}, {}), (std::pair{Parts{{0.0, 0.5}}, Parts{{0.5, 1.0}}}));
  // The diagonal both triangles share: the faces an edge names never hide it, the others do.
  EXPECT_EQ(parts({0, 0, 1}, {2, 2, 1}, {4, 5}), (std::pair{Parts{{0.0, 1.0}}, Parts{}}));
  EXPECT_EQ(parts({0, 0, 1}, {2, 2, 1}, {4}), (std::pair{Parts{}, Parts{{0.0, 1.0}}}));
  EXPECT_EQ(parts({0, 0, 1}, {2, 2, 1}, {1, 5, 8}), (std::pair{Parts{}, Parts{{0.0, 1.0}}}));
  // An edge too short to draw has no visible part.
  EXPECT_EQ(parts({1, 1, 5}, {1, 1 + 1e-10, 5}, {}).first, Parts{});
}

}  // namespace
