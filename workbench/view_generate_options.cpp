// The view state and the host's configuration as 2D generation options.
#include "workbench/view_generate_options.h"

#include "workbench/workbench.h"

namespace wb {

draft::GenerateOptions GenerateOptionsOfView(bool hideHiddenLines) {
  const ViewState& view = Workbench::Get().View();
  draft::GenerateOptions options;
  options.view.eye = view.eye;
  options.view.target = view.target;
  options.view.perspective = view.perspective;
  options.hideHiddenLines = hideHiddenLines;
  if (view.section.active) options.section = draft::SectionCut{view.section.points, view.section.cutType};
  if (view.plan.active) options.plan = draft::PlanCut{view.plan.base, view.plan.cutType};
  return options;
}

}  // namespace wb
