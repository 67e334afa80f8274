// The cut faces of one layer in one cut plane taken together, as a drafter fills them: one
// region whose outline draws no line where two faces touch (the walls of two storeys, a wall
// and its lintel), given as closed loops for the fill and as straight runs for the outline.
#pragma once

#include <vector>

#include "workbench/draft/half_space.h"

namespace wb::draft {

struct UnitedCutFaces {
  // Closed polygons, each without its first point repeated; the region is inside an odd number.
  std::vector<std::vector<Vec3>> loops;
  // The outline, straight runs joined into one segment each.
  std::vector<Segment3> outline;
};

// Faces are given by their boundaries (even-odd), all lying in the plane. Points within the
// tolerance of each other are one. Where the outline does not close into loops (a face of an
// open mesh), the faces are filled one by one wherever their own boundaries close.
UnitedCutFaces UniteCutFaces(const std::vector<std::vector<Segment3>>& faces, const ClipPlane& plane,
                             double tolerance);

}  // namespace wb::draft
