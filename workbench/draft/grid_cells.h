// Cell arithmetic shared by the uniform grids over the view plane.
#pragma once

#include <algorithm>
#include <cmath>

namespace wb::draft {

// How many cells of the given size cover the extent: at least 1, at most `most`.
inline int CellCount(double extent, double cellSize, int most) {
  if (!(cellSize > 0.0)) return 1;
  return static_cast<int>(std::clamp(std::ceil(extent / cellSize), 1.0, static_cast<double>(most)));
}

// The cell holding a position given in cells from the grid's start. Positions off the grid go
// to its border cells; the test is written so that NaN does too.
inline int CellIndex(double position, int count) {
  if (!(position > 0.0)) return 0;
  if (position >= count - 1) return count - 1;
  return static_cast<int>(position);
}

}  // namespace wb::draft
