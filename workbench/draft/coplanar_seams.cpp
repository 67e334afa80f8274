// Seams found face plane by face plane: in the plane of each face on an edge, the faces of the
// layer lying in that plane are regions (those facing the other way remove), and the edge is
// drawn where exactly one side of it is covered.
#include "workbench/draft/coplanar_seams.h"

#include <algorithm>
#include <cmath>

#include "workbench/draft/planar_regions.h"

namespace wb::draft {

namespace {

// Faces whose normals differ by less than this angle (radians) are parallel.
constexpr double kParallelAngle = 1e-4;

std::vector<Interval> United(std::vector<Interval> parts) {
  std::sort(parts.begin(), parts.end(), [](const Interval& x, const Interval& y) { return x.from < y.from; });
  std::vector<Interval> united;
  for (const Interval& part : parts) {
    if (!united.empty() && part.from <= united.back().to) {
      united.back().to = std::max(united.back().to, part.to);
    } else {
      united.push_back(part);
    }
  }
  return united;
}

}  // namespace

std::uint32_t CoplanarSeams::Add(std::uint8_t layer, WeldedMesh mesh) {
  solids_.push_back({layer, std::move(mesh), false, {}});
  return static_cast<std::uint32_t>(solids_.size() - 1);
}

void CoplanarSeams::MarkSolidsAlone() {
  std::vector<Box2> boxes;
  std::vector<std::pair<double, double>> heights;
  for (const Solid& solid : solids_) {
    Box2 box{{HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL}};
    std::pair<double, double> height{HUGE_VAL, -HUGE_VAL};
    for (const Vec3& p : solid.mesh.points) {
      box = {{std::min(box.min.x, p.x - tolerance_), std::min(box.min.y, p.y - tolerance_)},
             {std::max(box.max.x, p.x + tolerance_), std::max(box.max.y, p.y + tolerance_)}};
      height = {std::min(height.first, p.z - tolerance_), std::max(height.second, p.z + tolerance_)};
    }
    boxes.push_back(box);
    heights.push_back(height);
  }
  const BoxGrid grid(boxes);
  for (std::uint32_t s = 0; s < solids_.size(); ++s) {
    Solid& solid = solids_[s];
    if (solid.mesh.points.empty() || !IsClosed(solid.mesh)) continue;
    bool touches = false;
    // The box as a band round its longer middle line.
    const Box2& own = boxes[s];
    const double halfWidth = 0.5 * (own.max.x - own.min.x);
    const double halfHeight = 0.5 * (own.max.y - own.min.y);
    const Point2 middle{own.min.x + halfWidth, own.min.y + halfHeight};
    const bool wide = halfWidth >= halfHeight;
    const Point2 from = wide ? Point2{own.min.x, middle.y} : Point2{middle.x, own.min.y};
    const Point2 to = wide ? Point2{own.max.x, middle.y} : Point2{middle.x, own.max.y};
    grid.ForEachAlong(from, to, wide ? halfHeight : halfWidth, [&](std::uint32_t other) {
      const Box2& a = boxes[s];
      const Box2& b = boxes[other];
      touches = other != s && solids_[other].layer == solid.layer && a.min.x <= b.max.x && b.min.x <= a.max.x &&
                a.min.y <= b.max.y && b.min.y <= a.max.y && heights[s].first <= heights[other].second &&
                heights[other].first <= heights[s].second;
      return !touches;
    });
    solid.alone = !touches;
  }
}

void CoplanarSeams::Finish(double tolerance) {
  tolerance_ = tolerance;
  MarkSolidsAlone();
  std::vector<Box2> boxes;
  for (std::uint32_t s = 0; s < solids_.size(); ++s) {
    Solid& solid = solids_[s];
    if (solid.alone) continue;
    const WeldedMesh& mesh = solid.mesh;
    for (std::uint32_t t = 0; t < mesh.triangles.size(); ++t) {
      const auto& corners = mesh.triangles[t];
      Vec3 low = mesh.points[corners[0]];
      Vec3 high = low;
      for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 p = mesh.points[corners[i]];
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
        const std::uint32_t from = corners[i];
        const std::uint32_t to = corners[(i + 1) % 3];
        solid.sides.push_back({std::min(from, to), std::max(from, to), t});
      }
      faces_.push_back({s, t, low.z - tolerance, high.z + tolerance});
      boxes.push_back({{low.x - tolerance, low.y - tolerance}, {high.x + tolerance, high.y + tolerance}});
    }
    std::sort(solid.sides.begin(), solid.sides.end());
  }
  grid_ = BoxGrid(boxes);
}

std::vector<std::uint32_t> CoplanarSeams::TrianglesOnEdge(const Solid& solid, std::uint32_t a, std::uint32_t b) const {
  const std::array<std::uint32_t, 3> first{std::min(a, b), std::max(a, b), 0};
  std::vector<std::uint32_t> triangles;
  for (auto side = std::lower_bound(solid.sides.begin(), solid.sides.end(), first);
       side != solid.sides.end() && (*side)[0] == first[0] && (*side)[1] == first[1]; ++side) {
    triangles.push_back((*side)[2]);
  }
  return triangles;
}

std::vector<Interval> CoplanarSeams::DrawnParts(std::uint32_t solidIndex, std::uint32_t a, std::uint32_t b) const {
  const Solid& solid = solids_[solidIndex];
  if (solid.alone) return {{0.0, 1.0}};
  const Vec3 p = solid.mesh.points[a];
  const Vec3 q = solid.mesh.points[b];
  const std::vector<std::uint32_t> own = TrianglesOnEdge(solid, a, b);
  const double zLow = std::min(p.z, q.z);
  const double zHigh = std::max(p.z, q.z);
  std::vector<std::uint32_t> candidates;
  grid_.ForEachAlong({p.x, p.y}, {q.x, q.y}, tolerance_, [&](std::uint32_t index) {
    const FaceRef& face = faces_[index];
    if (solids_[face.solid].layer == solid.layer && face.zLow <= zHigh && face.zHigh >= zLow) {
      candidates.push_back(index);
    }
    return true;
  });
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  // Only the faces on the edge come near it: nothing can go on across it.
  const bool alone = std::all_of(candidates.begin(), candidates.end(), [&](std::uint32_t index) {
    return faces_[index].solid == solidIndex && std::find(own.begin(), own.end(), faces_[index].triangle) != own.end();
  });
  if (alone || own.empty()) return {{0.0, 1.0}};

  const double length = Length(q - p);
  const Vec3 along = (q - p) * (1.0 / length);
  const double parallel = std::cos(kParallelAngle);
  std::vector<Vec3> planesDone;
  std::vector<Interval> drawn;
  for (const std::uint32_t triangle : own) {
    const Vec3 normal = solid.mesh.normals[triangle];
    if (std::any_of(planesDone.begin(), planesDone.end(), [&](Vec3 n) { return Dot(n, normal) > parallel; })) continue;
    planesDone.push_back(normal);
    const Vec3 across = Cross(normal, along);
    std::vector<PlanarRegion> regions;
    for (const std::uint32_t index : candidates) {
      const WeldedMesh& mesh = solids_[faces_[index].solid].mesh;
      const auto& corners = mesh.triangles[faces_[index].triangle];
      const double facing = Dot(mesh.normals[faces_[index].triangle], normal);
      if (std::fabs(facing) < parallel) continue;
      const bool inPlane = std::all_of(corners.begin(), corners.end(), [&](std::uint32_t c) {
        return std::fabs(Dot(mesh.points[c] - p, normal)) <= tolerance_;
      });
      if (!inPlane) continue;
      PlanarRegion& region = regions.emplace_back();
      region.removes = facing < 0.0;
      for (std::size_t i = 0; i < 3; ++i) {
        const Vec3 from = mesh.points[corners[i]] - p;
        const Vec3 to = mesh.points[corners[(i + 1) % 3]] - p;
        region.boundary.push_back({{Dot(from, along), Dot(from, across)}, {Dot(to, along), Dot(to, across)}});
      }
    }
    std::vector<const PlanarRegion*> pointers;
    for (const PlanarRegion& region : regions) pointers.push_back(&region);
    for (const Interval& part : CoverageBoundary({0.0, 0.0}, {length, 0.0}, pointers, tolerance_)) {
      drawn.push_back(part);
    }
  }
  return United(std::move(drawn));
}

}  // namespace wb::draft
