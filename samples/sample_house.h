// The sample house: a small two-storey house with its views, built in code.
#pragma once

#include "workbench/drawing.h"

namespace samples {

// Layers of the sample drawing (0-based indices).
enum SampleLayer : std::uint8_t {
  kWalls = 0,
  kSlabs = 1,
  kRoof = 2,
  kStairs = 3,
  kDimensions = 4,
  kTexts = 5,
  kSections = 6,
  kUpperTexts = 7,
};

// Adds the house (walls with openings, slabs between the walls, a pitched roof of two plates
// on gable walls, stairs, dimensions, texts of each storey) to the workbench's current drawing,
// then its views through the loaded plug-in: four general cameras (a street perspective and an
// axonometric without section symbols, a site plan with them, and a plan that carries the
// ground floor's texts and dimensions over), two sections and a plan each with a camera, all
// ticked, and a selection set. The section symbols lie on their own layer.
void BuildSampleHouse();

}  // namespace samples
