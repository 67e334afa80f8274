// Faces turned away from the eye, for solids that enclose their volume and have the eye outside.
#include "workbench/draft/turned_away.h"

#include <algorithm>
#include <cmath>

namespace wb::draft {

namespace {

// A face whose normal is square to the line of sight within this cosine is seen edge-on.
constexpr double kEdgeOnCosine = 1e-9;

// Whether the eye lies within the box round the mesh's points; it may then be inside the solid.
bool MayBeInside(const WeldedMesh& mesh, Vec3 eye) {
  Vec3 low = mesh.points.front();
  Vec3 high = low;
  for (const Vec3& p : mesh.points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  return eye.x >= low.x && eye.x <= high.x && eye.y >= low.y && eye.y <= high.y && eye.z >= low.z && eye.z <= high.z;
}

}  // namespace

std::vector<bool> TurnedAway(const WeldedMesh& mesh, const Projection& projection) {
  // A parallel view looks from outside everything.
  const Vec3 eye = projection.Eye();
  if (projection.Perspective() && MayBeInside(mesh, eye)) return {};
  std::vector<bool> away(mesh.triangles.size());
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
    const Vec3 sight = projection.Perspective() ? mesh.points[mesh.triangles[t][0]] - eye : projection.Forward();
    const double cosine = Dot(mesh.normals[t], sight) / Length(sight);
    away[t] = cosine > kEdgeOnCosine;
  }
  return away;
}

}  // namespace wb::draft
