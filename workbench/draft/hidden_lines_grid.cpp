// The grid of hidden-line removal: its cells, the face covering each cell, and per cell the
// faces that reach in front of that one.
#include <algorithm>
#include <cmath>

#include "workbench/draft/hidden_lines.h"

namespace wb::draft {

namespace {

// Two cells per face: fine enough that large faces cover whole cells, coarse enough that a
// small face sits in few of them.
constexpr double kCellsPerOccluder = 2.0;
// At most 2^20 cells (about 45 MB) and 2^24 entries (64 MB), or 16 entries per face where there
// are more faces; a grid that would list more is made coarser.
constexpr std::size_t kMaxCells = std::size_t{1} << 20;
constexpr std::uint64_t kMinEntryBudget = std::uint64_t{1} << 24;
constexpr std::uint64_t kEntriesPerOccluder = 16;

int CellCount(double extent, double cellSize) {
  if (!(cellSize > 0.0)) return 1;
  return static_cast<int>(std::clamp(std::ceil(extent / cellSize), 1.0, static_cast<double>(kMaxCells)));
}

// Positions off the grid go to its border cells; the test is written so that NaN does too.
int CellIndex(double position, int count) {
  if (!(position > 0.0)) return 0;
  if (position >= count - 1) return count - 1;
  return static_cast<int>(position);
}

}  // namespace

int HiddenLines::RowOf(double y) const { return CellIndex((y - grid_.bounds.min.y) / grid_.cellHeight, grid_.rows); }

int HiddenLines::ColumnOf(double x) const {
  return CellIndex((x - grid_.bounds.min.x) / grid_.cellWidth, grid_.columns);
}

void HiddenLines::BuildGrid(const std::vector<bool>& covers) {
  if (boxes_.empty()) return;
  grid_.bounds = boxes_.front();
  for (const Box2& box : boxes_) {
    grid_.bounds.min = {std::min(grid_.bounds.min.x, box.min.x), std::min(grid_.bounds.min.y, box.min.y)};
    grid_.bounds.max = {std::max(grid_.bounds.max.x, box.max.x), std::max(grid_.bounds.max.y, box.max.y)};
  }
  const std::uint64_t budget = std::max(kMinEntryBudget, kEntriesPerOccluder * boxes_.size());
  std::size_t cells = std::min(kMaxCells, static_cast<std::size_t>(kCellsPerOccluder * static_cast<double>(boxes_.size())));
  while (true) {
    SetCells(cells);
    RasterCovers(covers);
    if (cells <= 1 || CountEntries() <= budget) break;
    cells /= 4;
  }
  FillEntries();
}

void HiddenLines::SetCells(std::size_t cells) {
  const double width = grid_.bounds.max.x - grid_.bounds.min.x;
  const double height = grid_.bounds.max.y - grid_.bounds.min.y;
  const double count = static_cast<double>(std::max<std::size_t>(cells, 1));
  const double area = width * height;
  const double cellSize = area > 0.0 ? std::sqrt(area / count) : std::max(width, height) / count;
  grid_.columns = CellCount(width, cellSize);
  grid_.rows = CellCount(height, cellSize);
  // A long thin view would get more cells along its length than asked for in all.
  while (static_cast<std::size_t>(grid_.columns) * static_cast<std::size_t>(grid_.rows) > kMaxCells) {
    grid_.columns = std::max(1, grid_.columns / 2);
    grid_.rows = std::max(1, grid_.rows / 2);
  }
  grid_.cellWidth = width > 0.0 ? width / grid_.columns : 1.0;
  grid_.cellHeight = height > 0.0 ? height / grid_.rows : 1.0;
  const std::size_t total = static_cast<std::size_t>(grid_.columns) * static_cast<std::size_t>(grid_.rows);
  grid_.coverPlane.assign(total, {});
  grid_.coverFar.assign(total, HUGE_VAL);
  grid_.coverFace.assign(total, kNoFace);
}

// Calls visit(cell, corners) for the cells of the occluder's box with the four GridPoints at
// the cell's corners (lower left, lower right, upper left, upper right).
template <typename Visit>
void HiddenLines::ForEachListedCell(std::uint32_t occluder, Visit visit) const {
  const Box2& box = boxes_[occluder];
  const Plane& plane = planes_[occluder];
  const Triangle* triangle = occluder < triangles_.size() ? &triangles_[occluder] : nullptr;
  const int firstColumn = ColumnOf(box.min.x);
  const int lastColumn = ColumnOf(box.max.x);
  const int firstRow = RowOf(box.min.y);
  const int lastRow = RowOf(box.max.y);
  const auto pointAt = [&](int column, int row) {
    const double x = grid_.bounds.min.x + column * grid_.cellWidth;
    const double y = grid_.bounds.min.y + row * grid_.cellHeight;
    GridPoint point{plane.At(x, y), triangle != nullptr, 0};
    if (triangle == nullptr) return point;
    for (std::size_t i = 0; i < 3; ++i) {
      const double coordinate = triangle->a[i] * x + triangle->b[i] * y + triangle->c[i];
      // Room to spare: the cell widened by the flat tolerance lies inside too.
      point.inside = point.inside && coordinate >= 2.0 * triangle->slack[i];
      if (coordinate < -triangle->slack[i]) point.beyond |= static_cast<std::uint8_t>(1U << i);
    }
    return point;
  };
  const std::size_t width = static_cast<std::size_t>(lastColumn - firstColumn) + 2;
  // Two rows of grid points, kept from face to face rather than allocated for each.
  thread_local std::vector<GridPoint> below;
  thread_local std::vector<GridPoint> above;
  below.resize(width);
  above.resize(width);
  for (std::size_t k = 0; k < width; ++k) below[k] = pointAt(firstColumn + static_cast<int>(k), firstRow);
  for (int row = firstRow; row <= lastRow; ++row) {
    for (std::size_t k = 0; k < width; ++k) above[k] = pointAt(firstColumn + static_cast<int>(k), row + 1);
    for (std::size_t k = 0; k + 1 < width; ++k) {
      const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_.columns) +
                               static_cast<std::size_t>(firstColumn) + k;
      visit(cell, std::array<GridPoint, 4>{below[k], below[k + 1], above[k], above[k + 1]});
    }
    std::swap(below, above);
  }
}

void HiddenLines::RasterCovers(const std::vector<bool>& covers) {
  for (std::uint32_t t = 0; t < triangles_.size(); ++t) {
    const Box2& box = boxes_[t];
    // A face narrower than a cell covers none.
    if (!covers[t] || box.max.x - box.min.x < grid_.cellWidth || box.max.y - box.min.y < grid_.cellHeight) continue;
    ForEachListedCell(t, [&](std::size_t cell, const std::array<GridPoint, 4>& corners) {
      if (!(corners[0].inside && corners[1].inside && corners[2].inside && corners[3].inside)) return;
      // The plane is flat, so its farthest point over the cell is at a corner.
      const double far = std::max({corners[0].z, corners[1].z, corners[2].z, corners[3].z});
      if (far < grid_.coverFar[cell]) {
        grid_.coverFar[cell] = far;
        grid_.coverPlane[cell] = planes_[t];
        grid_.coverFace[cell] = triangles_[t].face;
      }
    });
  }
}

bool HiddenLines::Misses(const std::array<GridPoint, 4>& corners) {
  return (corners[0].beyond & corners[1].beyond & corners[2].beyond & corners[3].beyond) != 0;
}

bool HiddenLines::BehindCover(std::uint32_t occluder, std::size_t cell, const std::array<GridPoint, 4>& corners) const {
  // The plane's nearest point over the cell is at a corner; the face's is no nearer than that
  // nor than its own nearest point.
  const double nearest =
      std::max(nearestZ_[occluder], std::min({corners[0].z, corners[1].z, corners[2].z, corners[3].z}));
  const double cover = grid_.coverFar[cell];
  return nearest > cover + 2.0 * DepthSlack(cover);
}

std::uint64_t HiddenLines::CountEntries() {
  grid_.start.assign(grid_.coverFar.size() + 1, 0);
  std::uint64_t count = 0;
  for (std::uint32_t o = 0; o < boxes_.size(); ++o) {
    ForEachListedCell(o, [&](std::size_t cell, const std::array<GridPoint, 4>& corners) {
      if (Misses(corners) || BehindCover(o, cell, corners)) return;
      ++grid_.start[cell + 1];
      ++count;
    });
  }
  return count;
}

void HiddenLines::FillEntries() {
  const std::size_t total = grid_.coverFar.size();
  for (std::size_t cell = 0; cell < total; ++cell) grid_.start[cell + 1] += grid_.start[cell];
  grid_.entries.resize(grid_.start[total]);
  std::vector<std::size_t> fill(grid_.start.begin(), grid_.start.end() - 1);
  for (std::uint32_t o = 0; o < boxes_.size(); ++o) {
    ForEachListedCell(o, [&](std::size_t cell, const std::array<GridPoint, 4>& corners) {
      if (!Misses(corners) && !BehindCover(o, cell, corners)) grid_.entries[fill[cell]++] = o;
    });
  }
}

}  // namespace wb::draft
