// Which way the faces of a solid turn to the eye, so that hidden-line removal can set aside the
// faces it sees from behind.
#pragma once

#include <cstdint>
#include <vector>

#include "workbench/draft/projection.h"
#include "workbench/draft/welded_mesh.h"

namespace wb::draft {

enum class Facing : std::uint8_t { Toward, EdgeOn, Away };

// Seen from outside a solid that encloses its volume (EnclosesOutwards), a face turned away from
// the eye lies behind one turned to it: it hides nothing that one does not, and an edge between
// two such faces is hidden. Answers how each face of such a mesh turns, or nothing where the eye
// may be inside.
std::vector<Facing> FacingOf(const WeldedMesh& mesh, const Projection& projection);

}  // namespace wb::draft
