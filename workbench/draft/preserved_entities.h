// Entities carried into a 2D drawing as they are: projected through the view and dropped where
// a cut takes their place away, but neither hidden nor cleaned up.
#pragma once

#include <vector>

#include "workbench/draft/generate_sheet.h"
#include "workbench/draft/sheet.h"
#include "workbench/drawing.h"

namespace wb::draft {

// Adds the entities to the sheet as Preserved strokes and labels on their own layers and
// colours: solids' edges and lines as strokes, texts as labels with their height, angle and
// justification, dimensions drawn whole (line, extension lines, ticks and value). What lies on
// the side a section or plan cut of the view takes away is left out (an upper storey's texts in
// a ground-floor plan); the view's other options do not matter.
void AddPreservedEntities(const Drawing& drawing, const std::vector<host::EntityHandle>& entities,
                          const GenerateOptions& view, Sheet& sheet);

}  // namespace wb::draft
