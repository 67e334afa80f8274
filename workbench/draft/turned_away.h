// The faces of a solid that the eye sees from behind, which hidden-line removal can set aside.
#pragma once

#include <vector>

#include "workbench/draft/projection.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {

// Seen from outside a solid that encloses its volume, a face turned away from the eye lies
// behind one turned to it: it hides nothing that one does not, and an edge between two such
// faces is hidden. Answers which faces are turned away, or nothing where this does not hold: an
// open or cut mesh, an eye that may be inside. `uses` are the mesh's sorted edge uses.
std::vector<bool> TurnedAway(const WeldedMesh& mesh, const std::vector<EdgeUse>& uses, const Projection& projection);

}  // namespace wb::draft
