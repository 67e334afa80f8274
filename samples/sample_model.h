// The sample house's model alone: what the host's own database holds before any view is made.
#pragma once

#include <cstdint>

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

inline constexpr float kLength = 10.0F;  // along x
inline constexpr float kDepth = 8.0F;    // along y
inline constexpr float kStorey = 3.0F;   // floor to floor

// Adds the house (walls with openings, slabs between the walls, a pitched roof of two plates on
// gable walls, stairs, dimensions, texts of each storey) to the workbench's current drawing and
// names its layers. Needs nothing of the plug-in.
void AddSampleHouseModel();

}  // namespace samples
