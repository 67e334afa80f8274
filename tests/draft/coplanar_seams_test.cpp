// Coplanar seams across the solids of a layer, and hidden edges drawn dashed when asked.
#include <gtest/gtest.h>

#include "tests/draft/draft_fixture.h"
#include "workbench/draft/stroke_cleanup.h"

namespace {

using namespace draft_test;
using namespace wb::draft;

// Looking north at the boxes from the front, in parallel; strokes cleaned up as a camera does.
std::vector<Stroke> FrontView(const wb::Drawing& drawing, bool hiddenDashed = false) {
  GenerateOptions options = ViewOf({1, -20, 1}, {1, 0, 1}, false, true);
  options.drawHiddenEdges = hiddenDashed;
  Sheet sheet = GenerateSheet(drawing, options);
  RemoveCoincidentStrokes(sheet, 1e-6);
  MergeCollinearStrokes(sheet, 1e-6);
  return sheet.strokes;
}

// The front view puts model x at x - 1 and model z at z - 1.
Expected Front(double x0, double z0, double x1, double z1, StrokeKind kind = StrokeKind::Edge) {
  return {{x0 - 1, z0 - 1}, {x1 - 1, z1 - 1}, kind};
}

TEST(CoplanarSeams, FacesGoingOnInOnePlaneDrawNoLineBetweenThem) {
  struct Case {
    const char* name;
    std::vector<std::array<float, 6>> boxes;  // corner and size
    std::vector<std::uint8_t> layers;
    std::vector<Expected> expected;
  };
  const std::vector<Case> cases = {
      {"two blocks of one layer are one block", {{0, 0, 0, 1, 1, 1}, {1, 0, 0, 1, 1, 1}}, {0, 0},
       {Front(0, 0, 2, 0), Front(2, 0, 2, 1), Front(2, 1, 0, 1), Front(0, 1, 0, 0)}},
      {"on two layers they stay two, each drawn whole", {{0, 0, 0, 1, 1, 1}, {1, 0, 0, 1, 1, 1}}, {0, 1},
       {Front(0, 0, 1, 0), Front(1, 0, 2, 0), Front(2, 0, 2, 1), Front(2, 1, 1, 1), Front(1, 1, 0, 1),
        Front(0, 1, 0, 0), Front(1, 0, 1, 1), Front(1, 0, 1, 1)}},
      {"a step keeps its riser only", {{0, 0, 0, 1, 1, 1}, {1, 0, 0, 1, 1, 2}}, {0, 0},
       {Front(0, 0, 2, 0), Front(2, 0, 2, 2), Front(2, 2, 1, 2), Front(1, 2, 1, 1), Front(1, 1, 0, 1),
        Front(0, 1, 0, 0)}},
      // A wall of three pieces round a door 1 wide and 2.1 high: the jambs stop at the head.
      {"the lintel over a door joins the wall beside it",
       {{0, 0, 0, 1, 0.3F, 3}, {1, 0, 2.1F, 1, 0.3F, 0.9F}, {2, 0, 0, 1, 0.3F, 3}}, {0, 0, 0},
       {Front(0, 0, 1, 0), Front(2, 0, 3, 0), Front(3, 0, 3, 3), Front(3, 3, 0, 3), Front(0, 3, 0, 0),
        Front(1, 0, 1, 2.1), Front(1, 2.1, 2, 2.1), Front(2, 2.1, 2, 0)}},
      // A wall standing on another (two storeys) shows no line where they meet.
      {"storeys stacked are one wall", {{0, 0, 0, 2, 0.3F, 1}, {0, 0, 1, 2, 0.3F, 1}}, {0, 0},
       {Front(0, 0, 2, 0), Front(2, 0, 2, 2), Front(2, 2, 0, 2), Front(0, 2, 0, 0)}},
  };
  for (const Case& c : cases) {
    wb::Drawing drawing;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) {
      const auto& b = c.boxes[i];
      AddBox(drawing, {b[0], b[1], b[2]}, {b[3], b[4], b[5]}, c.layers[i]);
    }
    EXPECT_TRUE(SameStrokes(FrontView(drawing), c.expected, 1e-6)) << c.name;
  }
}

// A block behind a wall: left out by default, dashed on request where the wall hides it.
TEST(HiddenEdges, WhatFacesHideIsDashedOnlyWhenAsked) {
  wb::Drawing drawing;
  AddBox(drawing, {0, 0, 0}, {2, 0.3F, 2});
  AddBox(drawing, {0.5F, 2, 0.5F}, {1, 1, 1}, 1);
  const auto hidden = [](const std::vector<Stroke>& strokes) {
    std::vector<Stroke> found;
    for (const Stroke& s : strokes) {
      if (s.kind == StrokeKind::Hidden) found.push_back(s);
    }
    return found;
  };
  EXPECT_TRUE(hidden(FrontView(drawing)).empty());
  const std::vector<Stroke> dashed = hidden(FrontView(drawing, true));
  EXPECT_TRUE(SameStrokes(dashed,
                          {Front(0.5, 0.5, 1.5, 0.5, StrokeKind::Hidden), Front(1.5, 0.5, 1.5, 1.5, StrokeKind::Hidden),
                           Front(1.5, 1.5, 0.5, 1.5, StrokeKind::Hidden), Front(0.5, 1.5, 0.5, 0.5, StrokeKind::Hidden)},
                          1e-6));
  for (const Stroke& s : dashed) EXPECT_EQ(s.layer, 1);
}

}  // namespace
