// What one view may cost and what one bad entity may spoil: nested placed blocks are expanded up
// to a stated number, and entities with absurd coordinates, drawn or carried over, are left out
// and named.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/draft/draft_fixture.h"
#include "workbench/draft/preserved_entities.h"

namespace {

using namespace draft_test;
using namespace wb::draft;

// Places `block` at x = offset, scaled by `scale`.
wb::Entity& Place(wb::Drawing& drawing, host::EntityHandle block, double offset, double scale = 1.0) {
  host::PlacedBlockRecord record{};
  for (int i = 0; i < 3; ++i) record.placement[5 * i] = scale;
  record.placement[15] = 1.0;
  record.placement[12] = offset;
  record.block = block;
  wb::Entity& placed = drawing.Add(host::kTypePlacedBlock);
  wb::WriteRecord(placed, record);
  return placed;
}

wb::Entity& Block(wb::Drawing& drawing, std::vector<host::EntityHandle> members, std::string name = "") {
  wb::Entity& block = drawing.Add(host::kTypeBlock);
  block.members = std::move(members);
  block.name = std::move(name);
  return block;
}

// A text (a line with a text block) or a dimension, reading "1.00".
host::EntityHandle Annotation(wb::Drawing& drawing, std::uint8_t type, host::Point3f from, host::Point3f to) {
  wb::Entity& entity = drawing.Add(type);
  host::LineRecord line{};
  line.start = from;
  line.end = to;
  wb::WriteRecord(entity, line);
  wb::Attribute value;
  value.name = "t=";
  value.text = "1.00";
  entity.attributes.push_back(value);
  if (type == host::kTypeLine) {
    wb::Attribute block;
    block.name = "tb=";
    block.type = wb::AttributeType::FloatVector;
    block.floats = {0.25F, 0.0F};
    entity.attributes.push_back(block);
  }
  return entity.handle;
}

// A line in a block placed `fanOut` times in a block, and so on `depth` levels up; the top level
// placed once: fanOut^depth lines in fanOut + fanOut^2 + ... + fanOut^depth + 1 placements.
wb::Drawing Nested(int fanOut, int depth) {
  wb::Drawing drawing;
  host::EntityHandle inner = Block(drawing, {AddLine(drawing, {0, 0, 0}, {0, 0, 1}).handle}, "leaf").handle;
  for (int level = 0; level < depth; ++level) {
    std::vector<host::EntityHandle> placements;
    for (int i = 0; i < fanOut; ++i) placements.push_back(Place(drawing, inner, i * std::pow(fanOut, level)).handle);
    inner = Block(drawing, placements, "level " + std::to_string(level + 1)).handle;
  }
  Place(drawing, inner, 0.0);
  return drawing;
}

TEST(GenerationLimits, NestedBlocksAreExpandedUpToTheStatedNumberAndRefusedBeyondItNamingTheBlock) {
  // 10^4 placements of the leaf: drawn, each line where its placements put it.
  const Sheet drawn = GenerateSheet(Nested(10, 4), ViewOf({0, -10, 0}, {0, 0, 0}));
  ASSERT_EQ(drawn.strokes.size(), 10000U);
  double right = 0.0;
  for (const Stroke& stroke : drawn.strokes) right = std::max(right, stroke.a.x);
  EXPECT_DOUBLE_EQ(right, 9999.0);
  // 10^6 would exceed it: refused before the work is done, with the block it stopped at.
  try {
    GenerateSheet(Nested(10, 6), ViewOf({0, -10, 0}, {0, 0, 0}));
    ADD_FAILURE() << "a million placements were expanded";
  } catch (const GenerationLimitError& error) {
    EXPECT_STREQ(error.what(),
                 "the view places more than 100000 blocks, counting blocks placed inside placed blocks; it stopped "
                 "at block \"leaf\" (entity 2)");
  }
  static_assert(kMaxPlacedBlocksPerView == 100000);
}

TEST(GenerationLimits, EntitiesWithAbsurdCoordinatesAreLeftOutAndNamedTheRestIsDrawn) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  wb::Drawing drawing;
  AddBox(drawing, {0, 0, 0}, {1, 1, 1});
  const host::EntityHandle far = AddLine(drawing, {0, 0, 0}, {2e15F, 0, 0}).handle;
  const host::EntityHandle notANumber = AddBox(drawing, {nan, 0, 0}, {1, 1, 1}).handle;
  // A sane line placed far away by its block: the member is named, once.
  const host::EntityHandle member = AddLine(drawing, {0, 0, 0}, {1, 0, 0}).handle;
  const host::EntityHandle block = Block(drawing, {member}).handle;
  Place(drawing, block, 0.0, 1e13);
  Place(drawing, block, 5e12);
  // So is a text its block places there.
  const host::EntityHandle label = Annotation(drawing, host::kTypeLine, {0, 0, 0}, {0, 0, 0});
  Place(drawing, Block(drawing, {label}).handle, 5e12);
  AddLine(drawing, {0, 0, 2}, {1, 0, 2});
  for (const bool hidden : {false, true}) {
    GenerationNotes notes;
    GenerateOptions options = ViewOf({0.5F, -10, 0.5F}, {0.5F, 0.5F, 0.5F}, false, hidden);
    options.drawBlockTexts = true;
    const Sheet sheet = GenerateSheet(drawing, options, &notes);
    EXPECT_EQ(notes.skipped, (std::vector<host::EntityHandle>{far, notANumber, member, label}));
    EXPECT_TRUE(sheet.labels.empty());
    // The box's front and the line above it, in the cube's scale.
    EXPECT_EQ(sheet.strokes.size(), hidden ? 5U : 9U);
    for (const Stroke& s : sheet.strokes) EXPECT_LE(std::max({std::fabs(s.a.x), std::fabs(s.b.x), s.a.y, s.b.y}), 2.0);
  }
}

// Carried over, a text, a dimension or a line far away would stretch the drawing as much.
TEST(GenerationLimits, CarriedOverEntitiesWithAbsurdCoordinatesAreLeftOutAndNamed) {
  wb::Drawing drawing;
  const std::vector<host::EntityHandle> entities = {Annotation(drawing, host::kTypeLine, {1, 2, 0}, {1, 2, 0}),
                                                    Annotation(drawing, host::kTypeLine, {3e15F, 0, 0}, {3e15F, 0, 0}),
                                                    Annotation(drawing, host::kTypeDimension, {0, 0, 0}, {2, 0, 0}),
                                                    Annotation(drawing, host::kTypeDimension, {0, 0, 0}, {2e13F, 0, 0}),
                                                    AddLine(drawing, {0, 0, 0}, {1, 1, 0}).handle,
                                                    AddLine(drawing, {0, -2e15F, 0}, {0, 0, 0}).handle};
  Sheet sheet;
  GenerationNotes notes;
  AddPreservedEntities(drawing, entities, ViewOf({0, 0, 10}, {0, 0, 0}), sheet, &notes);
  EXPECT_EQ(notes.skipped, (std::vector<host::EntityHandle>{entities[1], entities[3], entities[5]}));
  ASSERT_EQ(sheet.labels.size(), 2U) << "the near text and the near dimension's value";
  EXPECT_EQ(sheet.labels[0].text, "1.00");
  EXPECT_FALSE(sheet.strokes.empty());
  for (const Stroke& s : sheet.strokes) {
    EXPECT_LE(std::max({std::fabs(s.a.x), std::fabs(s.b.x), std::fabs(s.a.y), std::fabs(s.b.y)}), 3.0);
  }
}

}  // namespace
