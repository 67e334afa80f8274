// The sample house: a small two-storey house with its views, built in code.
#pragma once

#include "samples/sample_model.h"

namespace samples {

// Adds the house's model (AddSampleHouseModel) to the workbench's current drawing, then its
// views through the loaded plug-in: four general cameras (a street perspective and an
// axonometric without section symbols, a site plan with them, and a plan that carries the
// ground floor's texts and dimensions over), two sections and a plan each with a camera, all
// ticked, and a selection set. The section symbols lie on their own layer.
void BuildSampleHouse();

}  // namespace samples
