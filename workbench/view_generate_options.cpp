// The view state and the host's configuration as 2D generation options.
#include "workbench/view_generate_options.h"

#include <cstdlib>

#include "shell/host/argument_blocks.h"
#include "workbench/workbench.h"

namespace wb {

namespace {

constexpr int kUnitLetterSlot = 94;

// Reads the crease angle from the 2D symbols each time options are built, so a symbol changed
// between generations takes effect on the next one.
double CreaseAngle() {
  const auto& symbols = Workbench::Get().Output2D().symbols;
  const auto found = symbols.find(kCreaseAngleSymbol);
  if (found == symbols.end()) return draft::kDefaultCreaseAngle;
  char* end = nullptr;
  const double angle = std::strtod(found->second.c_str(), &end);
  // The text counts only when strtod consumed something and stopped at the terminator: "30deg"
  // stops at 'd' and falls back to the default.
  const bool whole = end != found->second.c_str() && *end == '\0';
  // A parsed NaN fails both range comparisons, so it also yields the default.
  return whole && angle >= 0.0 && angle <= 180.0 ? angle : draft::kDefaultCreaseAngle;
}

// The factor from metres to the drawing unit; Metres and Unitless both fall to the default of 1.0.
double UnitsPerMetre(draft::DrawingUnits units) {
  switch (units) {
    case draft::DrawingUnits::Centimetres: return 100.0;
    case draft::DrawingUnits::Millimetres: return 1000.0;
    default: return 1.0;
  }
}

}  // namespace

// The host's unit letter (globc[94]): 'm' metres, 'c' centimetres, 'l' millimetres.
draft::DrawingUnits DrawingUnitsOfHost() {
  switch (globc[kUnitLetterSlot]) {
    case 'm': return draft::DrawingUnits::Metres;
    case 'c': return draft::DrawingUnits::Centimetres;
    case 'l': return draft::DrawingUnits::Millimetres;
    default: return draft::DrawingUnits::Unitless;
  }
}

draft::GenerateOptions GenerateOptionsOfView(bool hideHiddenLines) {
  const ViewState& view = Workbench::Get().View();
  draft::GenerateOptions options;
  options.view.eye = view.eye;
  options.view.target = view.target;
  options.view.perspective = view.perspective;
  options.hideHiddenLines = hideHiddenLines;
  options.drawHiddenEdges = Workbench::Get().Output2D().drawHiddenEdges;
  options.drawBlockTexts = Workbench::Get().Display().textShown;
  // A host letter 'c' gives Centimetres, so 100 drawing units per metre.
  options.unitsPerMetre = UnitsPerMetre(DrawingUnitsOfHost());
  options.creaseAngle = CreaseAngle();
  // Inactive cuts leave the options' default-constructed section and plan untouched.
  if (view.section.active) {
    options.section = draft::SectionCut{view.section.points, view.section.cutType};
    options.view.sectionStart = view.section.points[0];
  }
  if (view.plan.active) options.plan = draft::PlanCut{view.plan.base, view.plan.cutType};
  return options;
}

}  // namespace wb
