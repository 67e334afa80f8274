// The 2D drawing of a view: what the host's 2D model commands produce before clean-up and clip.
#pragma once

#include <optional>

#include "workbench/draft/cut_planes.h"
#include "workbench/draft/projection.h"
#include "workbench/draft/sheet.h"
#include "workbench/draft/welded_mesh.h"
#include "workbench/drawing.h"

namespace wb::draft {

struct GenerateOptions {
  ViewSpec view;
  bool hideHiddenLines = false;  // the solid display modes
  // Faces meeting at more than this angle (degrees) draw their common edge; flatter joins are
  // one smooth surface, drawn by its outline.
  double creaseAngle = kDefaultCreaseAngle;
  // With hidden lines removed, what faces hide is drawn as Hidden strokes rather than left out.
  bool drawHiddenEdges = false;
  // The texts of placed blocks (a section symbol's labels) are drawn: the host's text display.
  bool drawBlockTexts = true;
  // Drawing units in a metre: library symbols are drawn in metres.
  double unitsPerMetre = 1.0;
  std::optional<SectionCut> section;
  std::optional<PlanCut> plan;
};

// Draws every shown entity (not hidden, on a layer that is on): the edges of solids, the
// outlines of their smooth surfaces, the lines that are not texts, the library symbols this host
// knows (section marks) and, inside placed blocks, texts, each on its entity's layer and in its
// colour (colour 0, which no stroke can carry, draws in 7). Where two solids pass through each
// other, the line where they meet is drawn as the earlier solid's. No edge is drawn where the
// faces on both sides go on in one plane, across the solids of a layer (see CoplanarSeams). Cuts
// drop what they cut away; the faces they leave are drawn per layer as one region, outlined (Cut
// strokes, no line where faces of the layer touch) and filled where the view looks at them. With
// hidden lines removed, only what no solid face or cut face covers is drawn, or, when asked, the
// rest as Hidden strokes.
// Strokes are in sheet coordinates (see Projection).
Sheet GenerateSheet(const Drawing& drawing, const GenerateOptions& options);

}  // namespace wb::draft
