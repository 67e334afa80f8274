// Lines where solids pass through each other: a wall through a slab, a beam through a wall.
// Neither solid has an edge there, yet a drafter draws the line where their surfaces meet.
#pragma once

#include <cstdint>
#include <vector>

#include "workbench/draft/half_space.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {

// A piece of such a line: where one triangle of each solid cross, solidA < solidB.
struct IntersectionPiece {
  Segment3 segment;
  std::uint32_t solidA = 0;
  std::uint32_t triangleA = 0;
  std::uint32_t solidB = 0;
  std::uint32_t triangleB = 0;
};

// A solid with its sorted edge uses (SortedEdgeUses).
struct MeetingSolid {
  const WeldedMesh* mesh = nullptr;
  const std::vector<EdgeUse>* uses = nullptr;
};

// The pieces between every two of the solids (indexed by their place in `solids`), in order of
// solids, then triangles. Faces that lie in one plane meet in an area, not a line, and give
// none; neither does a line along an edge that a solid draws itself (solids touching there).
// A line along an edge inside a smooth surface (a ball sunk to its equator) comes once, from
// the first triangle on that edge. Neighbouring pieces of one line share their end points
// exactly. `creaseCosine` tells drawn edges from smooth ones (see SmoothJoin).
std::vector<IntersectionPiece> SolidIntersections(const std::vector<MeetingSolid>& solids, double creaseCosine);

}  // namespace wb::draft
