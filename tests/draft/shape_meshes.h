// Closed meshes of the scenes the hidden-line tests and benchmarks draw: tessellated spheres and
// tori, and boxes turned any way.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "workbench/draft/solid_mesh.h"
#include "workbench/draft/vec3.h"
#include "workbench/drawing.h"

namespace draft_test {

// A latitude-longitude sphere: `around` segments round the axis (z), `rings` from pole to pole.
wb::draft::SolidMesh MakeSphere(wb::draft::Vec3 center, double radius, int around, int rings);

// A torus round the z axis: `around` segments along the ring, `across` round the tube.
wb::draft::SolidMesh MakeTorus(wb::draft::Vec3 center, double ringRadius, double tubeRadius, int around, int across);

// A box of the given size centred on `center`, its axes the rows of `axes` (orthonormal).
wb::draft::SolidMesh MakeTurnedBox(wb::draft::Vec3 center, wb::draft::Vec3 size,
                                   const std::array<wb::draft::Vec3, 3>& axes);

// Adds the mesh to the drawing as a solid on layer 0 in colour 1.
wb::Entity& AddSolid(wb::Drawing& drawing, const wb::draft::SolidMesh& mesh);

// Scenes the benchmarks share with the tests: `count` boxes 4 to 12 on a side, turned at random
// and overlapping, in a cube of side `extent`; a sphere partly in front of a torus, the two
// together about 2 * around * around triangles.
std::vector<wb::draft::SolidMesh> TurnedBoxMeshes(int count, double extent, std::uint32_t seed);
wb::Drawing TurnedBoxes(int count, double extent, std::uint32_t seed);
wb::Drawing SphereBeforeTorus(int around);

}  // namespace draft_test
