// The view state and the host's configuration as 2D generation options.
#include "workbench/view_generate_options.h"

#include <cstdlib>

#include "workbench/workbench.h"

namespace wb {

namespace {

double CreaseAngle() {
  const auto& symbols = Workbench::Get().Output2D().symbols;
  const auto found = symbols.find(kCreaseAngleSymbol);
  if (found == symbols.end()) return draft::kDefaultCreaseAngle;
  char* end = nullptr;
  const double angle = std::strtod(found->second.c_str(), &end);
  const bool whole = end != found->second.c_str() && *end == '\0';
  return whole && angle >= 0.0 && angle <= 180.0 ? angle : draft::kDefaultCreaseAngle;
}

}  // namespace

draft::GenerateOptions GenerateOptionsOfView(bool hideHiddenLines) {
  const ViewState& view = Workbench::Get().View();
  draft::GenerateOptions options;
  options.view.eye = view.eye;
  options.view.target = view.target;
  options.view.perspective = view.perspective;
  options.hideHiddenLines = hideHiddenLines;
  options.creaseAngle = CreaseAngle();
  if (view.section.active) options.section = draft::SectionCut{view.section.points, view.section.cutType};
  if (view.plan.active) options.plan = draft::PlanCut{view.plan.base, view.plan.cutType};
  return options;
}

}  // namespace wb
