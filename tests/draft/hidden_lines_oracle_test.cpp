// The hidden-line drawing of small scenes against brute-force ray casting: no hidden length
// drawn, no visible edge, intersection or outline missed, nothing drawn that is no line at all
// (facets of curved surfaces), in parallel and perspective.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "tests/draft/draft_fixture.h"
#include "tests/draft/line_oracle.h"
#include "tests/draft/shape_meshes.h"

namespace {

using namespace draft_test;
using namespace wb::draft;

struct Scene {
  wb::Drawing drawing;
  OracleScene oracle;
  std::vector<ConvexSolid> boxes;
  std::uint8_t layers = 0;

  // Each solid on a layer of its own: the solids of one layer are one material, whose seams
  // (a wall's top going on in the next wall's) are left out on purpose, and the oracle knows
  // nothing of materials.
  void AddMesh(const SolidMesh& mesh) {
    AddSolid(drawing, mesh).header.bytes[host::kHeaderLayer] = ++layers;
    oracle.AddSolid(mesh);
  }
  void AddBox(Vec3 low, Vec3 high) {
    const SolidMesh box = MakeBox({float(low.x), float(low.y), float(low.z)},
                                  {float(high.x - low.x), float(high.y - low.y), float(high.z - low.z)});
    AddMesh(box);
    boxes.push_back(BoxFaces(box));
  }
};

Surface SphereSurface(Vec3 center, double radius) {
  const auto direction = [](double u, double v) { return Vec3{std::sin(v) * std::cos(u), std::sin(v) * std::sin(u), std::cos(v)}; };
  return {[=](double u, double v) { return center + direction(u, v) * radius; }, direction, 0.0, std::numbers::pi};
}

Surface TorusSurface(double ring, double tube) {
  const auto direction = [](double u, double v) { return Vec3{std::cos(v) * std::cos(u), std::cos(v) * std::sin(u), std::sin(v)}; };
  return {[=](double u, double v) { return Vec3{ring * std::cos(u), ring * std::sin(u), 0.0} + direction(u, v) * tube; },
          direction, 0.0, 2.0 * std::numbers::pi};
}

// What a tolerance allows, as a share of the length drawn or in view.
struct Allowed {
  double hidden;
  double missed;
  double spurious;
};

void Check(const char* name, Scene& scene, const std::vector<Surface>& surfaces, host::Point3f eye, host::Point3f target,
           Allowed allowed) {
  AddMeetingLines(scene.boxes, scene.oracle);
  for (bool perspective : {false, true}) {
    const GenerateOptions options = ViewOf(eye, target, perspective, true);
    OracleScene oracle = scene.oracle;
    for (const Surface& surface : surfaces) AddOutline(surface, options, oracle);
    const OracleFigures figures = CheckByRayCasting(oracle, options, GenerateSheet(scene.drawing, options).strokes);
    const std::string view = std::string(name) + (perspective ? " in perspective" : " in parallel");
    std::cout << "[ oracle   ] " << view << ": " << figures.Describe() << "\n";
    EXPECT_GT(figures.visible, 0.0) << view;
    EXPECT_LE(figures.hiddenDrawn, allowed.hidden * figures.drawn) << view;
    EXPECT_LE(figures.visibleMissed, allowed.missed * figures.visible) << view;
    EXPECT_LE(figures.spurious, allowed.spurious * figures.drawn) << view;
  }
}

// Straight lines are exact but for rounding and the sampling next to where they pass behind a
// face; lines on curved surfaces are as near as the tessellation lets them be.
constexpr Allowed kStraight{1e-3, 1e-3, 1e-3};
constexpr Allowed kCurved{0.01, 0.01, 0.01};

TEST(HiddenLinesOracle, BoxPassingThroughABox) {
  Scene scene;
  scene.AddBox({0, 0, 0}, {10, 10, 10});
  scene.AddBox({5, 2, 2}, {15, 8, 8});
  Check("two boxes", scene, {}, {40, 40, 40}, {5, 5, 5}, kStraight);
}

// Walls standing on a slab and against each other, a beam through a wall, a column through the
// slab; and a block of 16 towers, most of their edges hidden by others.
TEST(HiddenLinesOracle, TouchingAndInterpenetratingSolids) {
  Scene building;
  building.AddBox({0, 0, 0}, {20, 10, 1});
  building.AddBox({2, 4, 1}, {18, 5, 6});
  building.AddBox({18, 0, 1}, {19, 10, 6});
  building.AddBox({5, -2, 3}, {7, 12, 4});
  building.AddBox({10, 7, -2}, {11, 8, 4});
  Check("walls, beam and column", building, {}, {-20, -30, 25}, {10, 5, 2}, kStraight);
  Scene block;
  for (int cell = 0; cell < 16; ++cell) {
    const Vec3 low{cell % 4 * 10.0, cell / 4 * 10.0, 0.0};
    block.AddBox(low, low + Vec3{7, 7, 2 + (cell * 7 % 11) * 1.7});
  }
  block.oracle.step = 0.25;
  Check("block of towers", block, {}, {-60, -82, 68}, {17, 20, 3}, kStraight);
}

// A pile of turned boxes many layers deep, most passing through others: faces behind the
// nearest ones are set aside early, and lines on faces hidden whole are not looked for.
TEST(HiddenLinesOracle, DeepPileOfTurnedBoxes) {
  Scene scene;
  for (const SolidMesh& box : TurnedBoxMeshes(20, 10.0, 7)) {
    scene.AddMesh(box);
    scene.boxes.push_back(BoxFaces(box));
  }
  scene.oracle.step = 0.25;
  scene.oracle.unsure = 0.05;
  scene.oracle.match = 1e-5;
  Check("pile of turned boxes", scene, {}, {-30, -25, 35}, {6, 6, 6}, kStraight);
}

TEST(HiddenLinesOracle, SphereInFrontOfATorus) {
  Scene scene;
  scene.AddMesh(MakeTorus({0, 0, 0}, 10.0, 3.0, 48, 24));
  scene.AddMesh(MakeSphere({5, -14, 3}, 5.0, 32, 16));
  scene.oracle.match = 0.15;
  scene.oracle.step = 0.1;
  scene.oracle.unsure = 0.1;
  Check("sphere and torus", scene, {SphereSurface({5, -14, 3}, 5.0), TorusSurface(10.0, 3.0)}, {0, -60, 25}, {0, 0, 0},
        kCurved);
}

// The eye a step away from a corner, looking past it at a box through a box with a ball sunk
// into its top: near lines are large, and the ball meets the top in a circle.
TEST(HiddenLinesOracle, EyeCloseToTheGeometry) {
  Scene scene;
  scene.AddBox({0, 0, 0}, {10, 10, 10});
  scene.AddBox({5, 2, 2}, {15, 8, 8});
  scene.AddMesh(MakeSphere({3, 3, 10}, 2.5, 32, 16));
  for (int k = 0; k < 128; ++k) {
    const auto at = [](int i) { return Vec3{3 + 2.5 * std::cos(i * std::numbers::pi / 64), 3 + 2.5 * std::sin(i * std::numbers::pi / 64), 10}; };
    scene.oracle.lines.push_back({at(k), at(k + 1)});
  }
  scene.oracle.match = 0.1;
  scene.oracle.unsure = 0.05;
  Check("eye close by", scene, {SphereSurface({3, 3, 10}, 2.5)}, {16, 9, 9}, {5, 5, 5}, kCurved);
}

// The smallest case by name: of the outline where the smaller box leaves the larger
// one's face x = 10, the two sides facing the eye are drawn whole and the other two not at all.
TEST(HiddenLinesIntersections, OutlineWhereABoxLeavesAFace) {
  wb::Drawing drawing;
  AddBox(drawing, {0, 0, 0}, {10, 10, 10});
  AddBox(drawing, {5, 2, 2}, {10, 6, 6});
  for (bool perspective : {false, true}) {
    const GenerateOptions options = ViewOf({40, 40, 40}, {5, 5, 5}, perspective, true);
    const Projection projection(options.view);
    const std::vector<Stroke> strokes = GenerateSheet(drawing, options).strokes;
    const auto drawnLength = [&](Vec3 a, Vec3 b) {
      const Point2 pa = projection.Project(a);
      const Point2 pb = projection.Project(b);
      double length = 0.0;
      for (const Stroke& s : strokes) {
        const auto off = [&](Point2 p) {
          return std::fabs((pb.x - pa.x) * (p.y - pa.y) - (pb.y - pa.y) * (p.x - pa.x)) / std::hypot(pb.x - pa.x, pb.y - pa.y);
        };
        if (off(s.a) < 1e-6 && off(s.b) < 1e-6) length += std::hypot(s.b.x - s.a.x, s.b.y - s.a.y);
      }
      return length / std::hypot(pb.x - pa.x, pb.y - pa.y);
    };
    EXPECT_NEAR(drawnLength({10, 8, 2}, {10, 8, 8}), 1.0, 1e-9) << perspective;
    EXPECT_NEAR(drawnLength({10, 2, 8}, {10, 8, 8}), 1.0, 1e-9) << perspective;
    EXPECT_EQ(drawnLength({10, 2, 2}, {10, 8, 2}), 0.0) << perspective;
    EXPECT_EQ(drawnLength({10, 2, 2}, {10, 2, 8}), 0.0) << perspective;
  }
}

}  // namespace
