// One 2D generation case: generates the sheet each iteration and reports its strokes, the
// triangles per second and the most heap a generation held beyond what was live before it.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

#include "workbench/draft/generate_sheet.h"

namespace bench {

void RunGeneration(benchmark::State& state, const wb::Drawing& drawing, const wb::draft::GenerateOptions& options,
                   std::size_t triangles);

double Megabytes(std::size_t bytes);

// Triangles in the drawing's solids, for the rate.
std::size_t TriangleCount(const wb::Drawing& drawing);

}  // namespace bench
