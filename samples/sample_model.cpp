// The sample house's model in numbers: a 10 m x 8 m plan, two storeys of 3 m, a gable roof
// along x.
#include "samples/sample_model.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "samples/solid_shapes.h"
#include "workbench/workbench.h"

namespace samples {
namespace {

constexpr float kWall = 0.3F;         // wall thickness
constexpr float kSlab = 0.25F;
constexpr float kRidge = 2.5F;        // roof rise from the top of the walls to the ridge
constexpr float kRoofPlate = 0.25F;   // the roof's plates, measured plumb
constexpr float kOverhang = 0.3F;
constexpr float kTextHeight = 0.35F;

// Category codes the host's database loop reports for the preserve options.
struct Category {
  std::uint8_t kind;
  std::uint8_t code;
};
constexpr Category kWallCategory{1, 3};
constexpr Category kDimensionCategory{1, 6};
constexpr Category kTextCategory{1, 7};
constexpr Category kNoCategory{0, 0};

wb::Drawing& Current() { return wb::Workbench::Get().CurrentDrawing(); }

wb::Entity& AddEntity(std::uint8_t type, std::uint8_t layer, std::uint8_t color, Category category) {
  wb::Entity& entity = Current().Add(type);
  entity.header.bytes[host::kHeaderLayer] = layer;
  entity.header.bytes[host::kHeaderColor] = color;
  entity.header.bytes[host::kHeaderCategoryKind] = category.kind;
  entity.header.bytes[host::kHeaderCategoryCode] = category.code;
  return entity;
}

void AddSolid(const wb::draft::SolidMesh& mesh, std::uint8_t layer, std::uint8_t color, Category category) {
  wb::draft::WriteSolidMesh(AddEntity(host::kTypeSolid, layer, color, category), mesh);
}

void AddWall(float x, float y, float z, float sizeX, float sizeY, float sizeZ) {
  AddSolid(Block(x, y, z, sizeX, sizeY, sizeZ), kWalls, 1, kWallCategory);
}

// A wall along x from x0 to x1 at y with openings (x from, x to, sill height, head height).
struct Opening {
  float from, to, sill, head;
};
void AddWallAlongX(float x0, float x1, float y, float z, const std::vector<Opening>& openings) {
  float x = x0;
  for (const Opening& opening : openings) {
    AddWall(x, y, z, opening.from - x, kWall, kStorey);
    if (opening.sill > 0.0F) AddWall(opening.from, y, z, opening.to - opening.from, kWall, opening.sill);
    AddWall(opening.from, y, z + opening.head, opening.to - opening.from, kWall, kStorey - opening.head);
    x = opening.to;
  }
  AddWall(x, y, z, x1 - x, kWall, kStorey);
}

void AddWallAlongY(float x, float y0, float y1, float z, const std::vector<Opening>& openings,
                   float height = kStorey) {
  float y = y0;
  for (const Opening& opening : openings) {
    AddWall(x, y, z, kWall, opening.from - y, height);
    if (opening.sill > 0.0F) AddWall(x, opening.from, z, kWall, opening.to - opening.from, opening.sill);
    AddWall(x, opening.from, z + opening.head, kWall, opening.to - opening.from, height - opening.head);
    y = opening.to;
  }
  AddWall(x, y, z, kWall, y1 - y, height);
}

void AddStorey(float z, bool ground) {
  const Opening door{4.4F, 5.4F, 0.0F, 2.1F};
  const Opening windowLeft{1.5F, 3.0F, 0.9F, 2.1F};
  const Opening windowRight{6.8F, 8.3F, 0.9F, 2.1F};
  AddWallAlongX(0.0F, kLength, 0.0F, z, ground ? std::vector<Opening>{windowLeft, door, windowRight}
                                               : std::vector<Opening>{windowLeft, windowRight});
  AddWallAlongX(0.0F, kLength, kDepth - kWall, z, {{3.5F, 6.5F, 0.9F, 2.1F}});
  AddWallAlongY(0.0F, kWall, kDepth - kWall, z, {{3.0F, 4.5F, 0.9F, 2.1F}});
  AddWallAlongY(kLength - kWall, kWall, kDepth - kWall, z, {});
  // The inner wall between living room and kitchen, with a passage; below the upper floor it
  // stops under the slab, which runs on over it.
  AddWallAlongY(6.0F, kWall, kDepth - kWall, z, {{3.5F, 4.5F, 0.0F, 2.1F}}, ground ? kStorey - kSlab : kStorey);
}

void AddSlabsAndRoof() {
  // The walls stand on the ground slab.
  AddSolid(Block(-0.2F, -0.2F, -kSlab, kLength + 0.4F, kDepth + 0.4F, kSlab), kSlabs, 8, kNoCategory);
  // The upper slab lies between the outer walls, in two pieces that leave the stair opening free.
  const float slabLow = kStorey - kSlab;
  AddSolid(Block(kWall, kWall, slabLow, 6.0F, kDepth - 2.0F * kWall, kSlab), kSlabs, 8, kNoCategory);
  AddSolid(Block(6.0F + kWall, kWall, slabLow, kLength - 6.0F - 2.0F * kWall, 5.0F - kWall, kSlab), kSlabs, 8,
           kNoCategory);
  // A gable roof: two plates meeting at the ridge along x, resting on the tops of the walls, with
  // overhangs; the end walls rise to meet them.
  const float eaves = 2.0F * kStorey;
  const float ridgeY = kDepth / 2.0F;
  const float slope = kRidge / ridgeY;
  const float eavesLow = eaves - kOverhang * slope;
  for (const float edgeY : {-kOverhang, kDepth + kOverhang}) {
    AddSolid(SweptPrism({{-kOverhang, edgeY, eavesLow},
                         {-kOverhang, ridgeY, eaves + kRidge},
                         {-kOverhang, ridgeY, eaves + kRidge + kRoofPlate},
                         {-kOverhang, edgeY, eavesLow + kRoofPlate}},
                        {kLength + 2.0F * kOverhang, 0.0F, 0.0F}),
             kRoof, 5, kNoCategory);
  }
  for (const float x : {0.0F, kLength - kWall}) {
    AddSolid(SweptPrism({{x, 0.0F, eaves}, {x, kDepth, eaves}, {x, ridgeY, eaves + kRidge}}, {kWall, 0.0F, 0.0F}),
             kWalls, 1, kWallCategory);
  }
}

void AddStairs() {
  constexpr int kSteps = 15;
  const float rise = kStorey / kSteps;
  const float going = 3.3F / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    const auto step = static_cast<float>(i);
    AddSolid(Block(6.3F + step * going, kDepth - 2.8F, 0.0F, going, 1.0F, rise * (step + 1.0F)), kStairs, 3,
             kNoCategory);
  }
}

void AddText(const std::string& text, float x, float y, float z, std::uint8_t layer = kTexts) {
  wb::Entity& entity = AddEntity(host::kTypeLine, layer, 2, kTextCategory);
  host::LineRecord line{};
  line.lineType = 254;  // texts keep -2 in the line type byte
  line.start = {x, y, z};
  line.end = {x, y, z};
  wb::WriteRecord(entity, line);
  wb::Attribute textValue;
  textValue.name = "t=";
  textValue.text = text;
  entity.attributes.push_back(textValue);
  wb::Attribute block;
  block.name = "tb=";
  block.type = wb::AttributeType::FloatVector;
  block.format = 4;
  block.floats = {kTextHeight, 0.0F, 0.0F, 0.0F, 0.0F, 12.0F, 1.0F, 1.0F, 1.0F, 2.0F, 0.0F};  // centred
  entity.attributes.push_back(block);
}

void AddDimension(host::Point3f from, host::Point3f to) {
  wb::Entity& entity = AddEntity(host::kTypeDimension, kDimensions, 4, kDimensionCategory);
  host::LineRecord line{};
  line.lineType = 1;
  line.color = 4;
  line.width = 1;
  line.start = from;
  line.end = to;
  wb::WriteRecord(entity, line);
  char text[32];
  const float length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(length));
  wb::Attribute value;
  value.name = "t=";
  value.text = text;
  entity.attributes.push_back(value);
}

}  // namespace

void AddSampleHouseModel() {
  wb::Drawing& drawing = Current();
  constexpr std::array<const char*, 8> kLayerNames = {"Walls",      "Slabs", "Roof",     "Stairs",
                                                      "Dimensions", "Texts", "Sections", "Upper floor texts"};
  for (std::size_t i = 0; i < kLayerNames.size(); ++i) drawing.layers[i].name = kLayerNames[i];

  AddStorey(0.0F, true);
  AddStorey(kStorey, false);
  AddSlabsAndRoof();
  AddStairs();
  AddText("Living", 3.0F, 4.0F, 0.0F);
  AddText("Kitchen", 8.0F, 2.5F, 0.0F);
  AddText("Bedroom", 3.0F, 4.0F, kStorey, kUpperTexts);
  AddDimension({0.0F, -1.0F, 0.0F}, {kLength, -1.0F, 0.0F});
  AddDimension({-1.0F, 0.0F, 0.0F}, {-1.0F, kDepth, 0.0F});
}

}  // namespace samples
