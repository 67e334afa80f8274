// Coincident line removal where most strokes lie on one another: a floor plan placed many times
// at one place (what nested blocks give), half of the copies slid along their own lines so that
// they overlap only in part.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "workbench/draft/stroke_cleanup.h"

namespace {

constexpr std::uint32_t kSeed = 20240612;
constexpr int kWallsPerSide = 25;
constexpr double kBay = 4.0;

wb::draft::Sheet PlanCopies(int strokes) {
  std::mt19937 random(kSeed);
  std::uniform_real_distribution<double> slide(-0.5 * kBay, 0.5 * kBay);
  const double length = kWallsPerSide * kBay;
  wb::draft::Sheet sheet;
  sheet.strokes.reserve(static_cast<std::size_t>(strokes));
  for (int copy = 0; static_cast<int>(sheet.strokes.size()) < strokes; ++copy) {
    for (int k = 0; k <= kWallsPerSide && static_cast<int>(sheet.strokes.size()) < strokes; ++k) {
      const double across = k * kBay;
      const double along = copy % 2 == 0 ? 0.0 : slide(random);
      sheet.strokes.push_back({{along, across}, {along + length, across}, 0, 1, wb::draft::StrokeKind::Edge});
      sheet.strokes.push_back({{across, along}, {across, along + length}, 0, 1, wb::draft::StrokeKind::Edge});
    }
  }
  return sheet;
}

void BM_RemoveCoincidentStrokes(benchmark::State& state) {
  const wb::draft::Sheet input = PlanCopies(static_cast<int>(state.range(0)));
  std::size_t kept = 0;
  for (auto _ : state) {
    wb::draft::Sheet sheet = input;
    wb::draft::RemoveCoincidentStrokes(sheet, 0.01);
    kept = sheet.strokes.size();
    benchmark::DoNotOptimize(sheet.strokes.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["kept"] = static_cast<double>(kept);
}
BENCHMARK(BM_RemoveCoincidentStrokes)->Arg(12500)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
