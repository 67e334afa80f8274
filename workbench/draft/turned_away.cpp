// Faces turned away from the eye, for solids that enclose their volume and have the eye outside.
#include "workbench/draft/turned_away.h"

#include <algorithm>

namespace wb::draft {

namespace {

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

std::vector<bool> TurnedAway(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses, const Projection& projection) {
  if (!EnclosesOutwards(mesh, uses)) return {};
  // A parallel view looks from outside everything.
  const Vec3 eye = projection.Eye();
  if (projection.Perspective() && MayBeInside(mesh, eye)) return {};
  std::vector<bool> away(mesh.triangles.size());
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
    const Vec3 sight = projection.Perspective() ? mesh.points[mesh.triangles[t][0]] - eye : projection.Forward();
    away[t] = Dot(mesh.normals[t], sight) > 0.0;
  }
  return away;
}

}  // namespace wb::draft
