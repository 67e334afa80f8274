// Hidden-line removal on deep and smooth scenes and on the sample house, each view parallel and
// perspective: overlapping turned boxes, a sphere partly in front of a torus, and the house's
// cameras, sections and plan.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "app/plugin_session.h"
#include "bench/generate_case.h"
#include "samples/sample_drawing.h"
#include "shell/host/argument_blocks.h"
#include "tests/draft/shape_meshes.h"
#include "views/hr_camera_mgr.h"
#include "views/hr_plane.h"
#include "views/hr_section.h"
#include "views/view_collection.h"
#include "workbench/draft/solid_mesh.h"
#include "workbench/view_generate_options.h"
#include "workbench/workbench.h"

namespace {

constexpr std::uint32_t kSeed = 20240611;

void RunPerspectiveOrNot(benchmark::State& state, const wb::Drawing& drawing, wb::draft::GenerateOptions options) {
  options.view.perspective = state.range(0) != 0;
  options.hideHiddenLines = true;
  bench::RunGeneration(state, drawing, options, bench::TriangleCount(drawing));
}

// 2,000 boxes 4 to 12 on a side in a cube of 80: many layers deep, and so many pass through
// one another that about a quarter of the visible line length is where they meet.
void BM_TurnedBoxesHiddenLines(benchmark::State& state) {
  static const wb::Drawing drawing = draft_test::TurnedBoxes(2000, 80.0, kSeed);
  wb::draft::GenerateOptions options;
  options.view = {{-160.0F, -130.0F, 150.0F}, {40.0F, 40.0F, 40.0F}, false};
  RunPerspectiveOrNot(state, drawing, options);
}
BENCHMARK(BM_TurnedBoxesHiddenLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// About 200,000 triangles, finely tessellated: the drawing is creases-free, all silhouettes.
void BM_SmoothPairHiddenLines(benchmark::State& state) {
  static const wb::Drawing drawing = draft_test::SphereBeforeTorus(316);
  wb::draft::GenerateOptions options;
  options.view = {{0.0F, -60.0F, 25.0F}, {0.0F, 0.0F, 0.0F}, false};
  RunPerspectiveOrNot(state, drawing, options);
}
BENCHMARK(BM_SmoothPairHiddenLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The sample house and the generation options of each of its views, read by putting the view
// on screen in a plug-in session as the batch does.
struct HouseViews {
  wb::Drawing drawing;
  std::vector<std::pair<std::string, wb::draft::GenerateOptions>> views;
};

const HouseViews& House() {
  static const HouseViews house = [] {
    HouseViews result;
    const app::PluginSession session(samples::MakeSampleDrawing());
    SetDatabase(db.handle);  // the camera manager reads the general cameras from the drawing
    const auto capture = [&](std::string name) { result.views.emplace_back(std::move(name), wb::GenerateOptionsOfView(true)); };
    for (std::int32_t i = 0; i < GetGeneralCameraCount(); ++i) {
      HRCamera camera;
      if (LoadGeneralCamera(camera, i) != 0) continue;
      camera.Execute(nullptr);
      capture(camera.GetName());
    }
    for (const host::EntityHandle handle : CollectSectionHandles(db.handle)) {
      HRSection section;
      if (section.Load(handle) != 0 || section.ShowView(0) != 0) continue;
      capture("Section " + section.GetName());
    }
    for (const host::EntityHandle handle : CollectPlanHandles(db.handle)) {
      HRPlane plan;
      if (plan.Load(handle) != 0 || plan.ShowView(0) != 0) continue;
      capture("Plan " + plan.GetName());
    }
    result.drawing = session.Drawing();
    return result;
  }();
  return house;
}

// Arguments: the view (the four cameras, the two sections, the plan), and 1 for perspective.
void BM_HouseViewHiddenLines(benchmark::State& state) {
  const HouseViews& house = House();
  const auto view = static_cast<std::size_t>(state.range(0));
  if (view >= house.views.size()) {
    state.SkipWithError("the sample house has fewer views");
    return;
  }
  state.SetLabel(house.views[view].first);
  wb::draft::GenerateOptions options = house.views[view].second;
  options.view.perspective = state.range(1) != 0;
  bench::RunGeneration(state, house.drawing, options, bench::TriangleCount(house.drawing));
}
BENCHMARK(BM_HouseViewHiddenLines)->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
