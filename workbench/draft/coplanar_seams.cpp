// Seams found face plane by face plane: in the plane of each face on an edge, the faces of the
// layer lying in that plane are regions (those facing the other way remove), and the edge is
// drawn where exactly one side of it is covered.
#include "workbench/draft/coplanar_seams.h"

#include <algorithm>
#include <array>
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

// A solid with more face planes than this (a curved one) is taken to share a plane with every
// solid it touches, rather than compared plane by plane.
constexpr std::size_t kMostPlanes = 64;

struct FacePlane {
  Vec3 normal;
  double offset;
};

// The distinct planes of the mesh's faces; empty when there are more than kMostPlanes.
std::vector<FacePlane> DistinctPlanes(const WeldedMesh& mesh, double tolerance) {
  const double parallel = std::cos(kParallelAngle);
  std::vector<FacePlane> planes;
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
    const FacePlane plane{mesh.normals[t], Dot(mesh.normals[t], mesh.points[mesh.triangles[t][0]])};
    const bool known = std::any_of(planes.begin(), planes.end(), [&](const FacePlane& other) {
      return Dot(other.normal, plane.normal) > parallel && std::fabs(other.offset - plane.offset) <= tolerance;
    });
    if (known) continue;
    if (planes.size() == kMostPlanes) return {};
    planes.push_back(plane);
  }
  return planes;
}

// Some face of one lies in the plane of some face of the other, facing either way.
bool SharePlane(const std::vector<FacePlane>& a, const std::vector<FacePlane>& b, double tolerance) {
  if (a.empty() || b.empty()) return true;
  const double parallel = std::cos(kParallelAngle);
  for (const FacePlane& p : a) {
    for (const FacePlane& q : b) {
      const double facing = Dot(p.normal, q.normal);
      if (facing > parallel && std::fabs(p.offset - q.offset) <= tolerance) return true;
      if (facing < -parallel && std::fabs(p.offset + q.offset) <= tolerance) return true;
    }
  }
  return false;
}

}  // namespace

std::uint32_t CoplanarSeams::Add(std::uint8_t layer, WeldedMesh mesh) {
  solids_.push_back({layer, std::move(mesh), false, {}});
  return static_cast<std::uint32_t>(solids_.size() - 1);
}

// Pairs of solids whose boxes overlap are found by a sweep along the axis their middles spread
// most along: however deep the scene or however far the boxes reach, each solid meets only those
// that span its place on that axis at once.
void CoplanarSeams::MarkSolidsAlone() {
  struct Extent {
    std::array<double, 3> low{HUGE_VAL, HUGE_VAL, HUGE_VAL};
    std::array<double, 3> high{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  };
  std::vector<Extent> extents(solids_.size());
  std::vector<std::uint32_t> order;
  std::array<double, 3> middleLow{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  std::array<double, 3> middleHigh{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
  for (std::uint32_t s = 0; s < solids_.size(); ++s) {
    Extent& extent = extents[s];
    for (const Vec3& p : solids_[s].mesh.points) {
      const std::array<double, 3> at{p.x, p.y, p.z};
      for (std::size_t k = 0; k < 3; ++k) {
        extent.low[k] = std::min(extent.low[k], at[k] - tolerance_);
        extent.high[k] = std::max(extent.high[k], at[k] + tolerance_);
      }
    }
    if (solids_[s].mesh.points.empty()) continue;
    order.push_back(s);
    for (std::size_t k = 0; k < 3; ++k) {
      middleLow[k] = std::min(middleLow[k], extent.low[k] + extent.high[k]);
      middleHigh[k] = std::max(middleHigh[k], extent.low[k] + extent.high[k]);
    }
  }
  std::size_t axis = 0;
  for (std::size_t k = 1; k < 3; ++k) {
    if (middleHigh[k] - middleLow[k] > middleHigh[axis] - middleLow[axis]) axis = k;
  }
  // Planes are found only for solids that touch another of their layer.
  std::vector<std::vector<FacePlane>> planes(solids_.size());
  std::vector<bool> planesFound(solids_.size(), false);
  const auto planesOf = [&](std::uint32_t s) -> const std::vector<FacePlane>& {
    if (!planesFound[s]) planes[s] = DistinctPlanes(solids_[s].mesh, tolerance_);
    planesFound[s] = true;
    return planes[s];
  };
  std::vector<bool> touches(solids_.size(), false);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return extents[a].low[axis] < extents[b].low[axis]; });
  std::vector<std::uint32_t> open;  // solids whose range on the axis may still reach the next ones
  for (const std::uint32_t s : order) {
    const Extent& a = extents[s];
    std::erase_if(open, [&](std::uint32_t other) { return extents[other].high[axis] < a.low[axis]; });
    for (const std::uint32_t other : open) {
      const Extent& b = extents[other];
      if ((touches[s] && touches[other]) || solids_[other].layer != solids_[s].layer) continue;
      bool overlap = true;
      for (std::size_t k = 0; k < 3; ++k) overlap = overlap && a.low[k] <= b.high[k] && b.low[k] <= a.high[k];
      if (overlap && SharePlane(planesOf(s), planesOf(other), tolerance_)) touches[s] = touches[other] = true;
    }
    open.push_back(s);
  }
  for (const std::uint32_t s : order) solids_[s].alone = !touches[s] && IsClosed(solids_[s].mesh);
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
