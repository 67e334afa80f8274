// The 2D generation case shared by the hidden-line benchmarks.
#include "bench/generate_case.h"

#include "bench/heap_peak.h"
#include "workbench/draft/solid_mesh.h"

namespace bench {

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Only the last iteration's stroke count and peak are reported. Each iteration's peak is measured
// from the bytes live just before it, so the drawing and earlier sheets do not count.
void RunGeneration(benchmark::State& state, const wb::Drawing& drawing, const wb::draft::GenerateOptions& options,
                   std::size_t triangles) {
  std::size_t strokes = 0;
  std::size_t peak = 0;
  for (auto _ : state) {
    const std::size_t before = HeapLive();
    ResetHeapPeak();
    const wb::draft::Sheet sheet = wb::draft::GenerateSheet(drawing, options);
    peak = HeapPeak() - before;
    strokes = sheet.strokes.size();
    benchmark::DoNotOptimize(sheet.strokes.data());
  }
  // The items are the drawing's triangles, counted once per iteration, which gives a triangle
  // rate.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * triangles));
  state.counters["strokes"] = static_cast<double>(strokes);
  state.counters["peakMB"] = Megabytes(peak);
}

// Dead entities, non-solids and solids whose mesh cannot be read add nothing.
std::size_t TriangleCount(const wb::Drawing& drawing) {
  std::size_t count = 0;
  for (const wb::Entity& entity : drawing.slots) {
    if (!entity.Alive() || entity.Type() != host::kTypeSolid) continue;
    if (const auto mesh = wb::draft::ReadSolidMesh(entity)) count += mesh->triangles.size();
  }
  return count;
}

}  // namespace bench
