// The faces of a solid that the eye sees from behind, which hidden-line removal can set aside.
#pragma once

#include <vector>

#include "workbench/draft/projection.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {

// Seen from outside a solid that encloses its volume (EnclosesOutwards), a face turned away from
// the eye lies behind one turned to it: it hides nothing that one does not, and an edge between
// two such faces is hidden. Answers which faces of such a mesh are turned away (a face seen
// edge-on is not), or nothing where the eye may be inside.
std::vector<bool> TurnedAway(const WeldedMesh& mesh, const Projection& projection);

}  // namespace wb::draft
