// Smooth corner normals by joining corners across smooth edges, and the outline through them.
#include "workbench/draft/silhouettes.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace wb::draft {

namespace {

// Joined faces whose normals are nearer than this cosine count as one flat face.
constexpr double kFlat = 1.0 - 1e-9;

std::size_t CornerOf(const std::array<std::uint32_t, 3>& corners, std::uint32_t point) {
  return corners[0] == point ? 0 : corners[1] == point ? 1 : 2;
}

// Corners are numbered 3 * triangle + corner; joined corners share a root.
class CornerSets {
 public:
  explicit CornerSets(std::size_t count) : parent_(count) { std::iota(parent_.begin(), parent_.end(), 0U); }
  std::uint32_t Root(std::uint32_t corner) {
    while (parent_[corner] != corner) corner = parent_[corner] = parent_[parent_[corner]];
    return corner;
  }
  void Join(std::uint32_t a, std::uint32_t b) {
    a = Root(a);
    b = Root(b);
    // The lower root stays, so the sets come out the same whatever order edges are joined in.
    if (a != b) parent_[std::max(a, b)] = std::min(a, b);
  }

 private:
  std::vector<std::uint32_t> parent_;
};

// The angles at a triangle's corners: each face counts round a point by the angle it fills
// there, so the normal does not lean towards a face that happens to be cut into more triangles.
std::array<double, 3> CornerAngles(const WeldedMesh& mesh, const std::array<std::uint32_t, 3>& corners) {
  const auto angle = [&](std::size_t i) {
    const Vec3 at = mesh.points[corners[i]];
    const Vec3 u = mesh.points[corners[(i + 1) % 3]] - at;
    const Vec3 v = mesh.points[corners[(i + 2) % 3]] - at;
    return std::atan2(Length(Cross(u, v)), Dot(u, v));
  };
  const double first = angle(0);
  const double second = angle(1);
  return {first, second, std::numbers::pi - first - second};
}

}  // namespace

std::optional<SmoothSurface> SmoothSurfaceOf(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses,
                                             const std::vector<Join>& joins) {
  // Flat faces in pieces (a box's sides as two triangles) have no outline of their own: without
  // a smooth join that bends, there is no surface to outline.
  bool curved = false;
  for (std::size_t i = 0; i < uses.size() && !curved; ++i) {
    curved = joins[i] == Join::Smooth && Dot(mesh.normals[uses[i].triangle], mesh.normals[uses[i + 1].triangle]) < kFlat;
  }
  if (!curved) return std::nullopt;

  const std::size_t triangles = mesh.triangles.size();
  CornerSets sets(3 * triangles);
  std::vector<bool> joined(triangles, false);
  for (std::size_t i = 0; i < uses.size(); ++i) {
    if (joins[i] != Join::Smooth) continue;
    const EdgeUse& first = uses[i];
    const EdgeUse& second = uses[i + 1];
    for (const std::uint32_t point : {first.low, first.high}) {
      sets.Join(3 * first.triangle + static_cast<std::uint32_t>(CornerOf(mesh.triangles[first.triangle], point)),
                3 * second.triangle + static_cast<std::uint32_t>(CornerOf(mesh.triangles[second.triangle], point)));
    }
    joined[first.triangle] = joined[second.triangle] = true;
  }

  SmoothSurface surface;
  surface.joined = std::move(joined);
  surface.corners.resize(triangles);
  constexpr std::uint32_t kUnset = UINT32_MAX;
  std::vector<std::uint32_t> normalOfRoot(3 * triangles, kUnset);
  for (std::uint32_t t = 0; t < triangles; ++t) {
    const auto& corners = mesh.triangles[t];
    const std::array<double, 3> angles = CornerAngles(mesh, corners);
    for (std::uint32_t i = 0; i < 3; ++i) {
      const std::uint32_t root = sets.Root(3 * t + i);
      if (normalOfRoot[root] == kUnset) {
        normalOfRoot[root] = static_cast<std::uint32_t>(surface.normals.size());
        surface.normals.push_back({});
        surface.normalPoints.push_back(corners[i]);
      }
      const std::uint32_t normal = normalOfRoot[root];
      surface.corners[t][i] = normal;
      surface.normals[normal] = surface.normals[normal] + mesh.normals[t] * angles[i];
    }
  }
  for (Vec3& normal : surface.normals) {
    const double length = Length(normal);
    if (length > 0.0) normal = normal * (1.0 / length);
  }
  return surface;
}

std::vector<SilhouettePiece> Silhouettes(const WeldedMesh& mesh, const SmoothSurface& surface,
                                         const Projection& projection) {
  // Per normal, how squarely it faces away from the eye: negative facing it, so the outline is
  // where this changes sign. Each normal belongs to one point, so both triangles on a smooth
  // edge see the same values at its ends and find the same crossing on it.
  std::vector<double> facing(surface.normals.size());
  for (std::size_t n = 0; n < facing.size(); ++n) {
    const Vec3 sight = projection.Perspective() ? mesh.points[surface.normalPoints[n]] - projection.Eye()
                                                : projection.Forward();
    facing[n] = Dot(surface.normals[n], sight);
  }
  std::vector<SilhouettePiece> pieces;
  for (std::uint32_t t = 0; t < mesh.triangles.size(); ++t) {
    if (!surface.joined[t]) continue;
    const auto& corners = mesh.triangles[t];
    std::array<double, 3> value{};
    int facingEye = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      value[i] = facing[surface.corners[t][i]];
      facingEye += value[i] < 0.0 ? 1 : 0;
    }
    if (facingEye == 0 || facingEye == 3) continue;
    std::array<Vec3, 2> ends{};
    std::size_t found = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::size_t j = (i + 1) % 3;
      if ((value[i] < 0.0) == (value[j] < 0.0)) continue;
      // From the lower point, as the neighbour across the edge computes it.
      const bool lowFirst = corners[i] < corners[j];
      const std::size_t low = lowFirst ? i : j;
      const std::size_t high = lowFirst ? j : i;
      ends[found++] = Lerp(mesh.points[corners[low]], mesh.points[corners[high]], value[low] / (value[low] - value[high]));
    }
    if (!(ends[0] == ends[1])) pieces.push_back({{ends[0], ends[1]}, t});
  }
  return pieces;
}

TriangleNeighbourhood::TriangleNeighbourhood(const WeldedMesh& mesh) : mesh_(mesh) {
  fanStart_.assign(mesh.points.size() + 1, 0);
  for (const auto& corners : mesh.triangles) {
    for (const std::uint32_t point : corners) ++fanStart_[point + 1];
  }
  std::partial_sum(fanStart_.begin(), fanStart_.end(), fanStart_.begin());
  fans_.resize(fanStart_.back());
  std::vector<std::uint32_t> fill(fanStart_.begin(), fanStart_.end() - 1);
  for (std::uint32_t t = 0; t < mesh.triangles.size(); ++t) {
    for (const std::uint32_t point : mesh.triangles[t]) fans_[fill[point]++] = t;
  }
}

std::vector<std::uint32_t> TriangleNeighbourhood::Around(std::uint32_t triangle, int rings) const {
  std::vector<std::uint32_t> found{triangle};
  std::vector<std::uint32_t> points;
  for (int ring = 0; ring < rings; ++ring) {
    points.clear();
    for (const std::uint32_t t : found) points.insert(points.end(), mesh_.triangles[t].begin(), mesh_.triangles[t].end());
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    found.clear();
    for (const std::uint32_t point : points) {
      found.insert(found.end(), fans_.begin() + fanStart_[point], fans_.begin() + fanStart_[point + 1]);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
  }
  return found;
}

}  // namespace wb::draft
