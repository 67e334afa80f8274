// The grid of hidden-line removal: its cells, a conservative depth behind which each cell is
// covered, and per cell the faces that may show in front of that depth.
#include <algorithm>
#include <cmath>

#include "workbench/draft/grid_cells.h"
#include "workbench/draft/hidden_lines.h"

namespace wb::draft {

namespace {

// About a cell per face: fine enough that a cell holds few faces, coarse enough that a small
// face sits in few cells. The cover is found on a grid twice as fine each way, where faces cover
// whole sub-cells more often; a cell's cover is the farthest of its sub-cells'.
constexpr double kCellsPerOccluder = 1.0;
constexpr int kSubCells = 2;
// Covers pay where faces lie several layers deep (the area of the faces that may cover over the
// area of the view); below that, finding them costs more than they save. However deep, finding
// them visits at most this many sub-cells a sub-cell; faces left over then just cover nothing,
// which costs speed, never a line.
constexpr double kCoverLayers = 2.0;
constexpr std::uint64_t kCoverVisitsPerSubCell = 64;
// At most 2^20 cells (about 50 MB while building) and 2^24 entries (64 MB), or 16 entries per
// face where there are more faces; a grid that would list more is made coarser.
constexpr std::size_t kMaxCells = std::size_t{1} << 20;
constexpr std::uint64_t kMinEntryBudget = std::uint64_t{1} << 24;
constexpr std::uint64_t kEntriesPerOccluder = 16;

struct Entry {
  std::uint32_t cell;
  std::uint32_t occluder;
};

}  // namespace

int HiddenLines::RowOf(double y) const { return CellIndex((y - grid_.bounds.min.y) / grid_.cellHeight, grid_.rows); }

int HiddenLines::ColumnOf(double x) const {
  return CellIndex((x - grid_.bounds.min.x) / grid_.cellWidth, grid_.columns);
}

bool HiddenLines::MayShow(const Box2& box, double nearest) const {
  if (grid_.columns == 0) return true;
  const int lastRow = RowOf(box.max.y + tolerance_.flat);
  const int lastColumn = ColumnOf(box.max.x + tolerance_.flat);
  for (int row = RowOf(box.min.y - tolerance_.flat); row <= lastRow; ++row) {
    for (int column = ColumnOf(box.min.x - tolerance_.flat); column <= lastColumn; ++column) {
      const double cover = grid_.coverFar[static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_.columns) + column];
      if (!(nearest > cover + 2.0 * DepthSlack(cover))) return true;
    }
  }
  return false;
}

void HiddenLines::BuildGrid(const std::vector<bool>& covers) {
  if (extents_.empty()) return;
  grid_.bounds = extents_.front().box;
  for (const auto& [box, nearest] : extents_) {
    grid_.bounds.min = {std::min(grid_.bounds.min.x, box.min.x), std::min(grid_.bounds.min.y, box.min.y)};
    grid_.bounds.max = {std::max(grid_.bounds.max.x, box.max.x), std::max(grid_.bounds.max.y, box.max.y)};
  }
  const std::uint64_t budget = std::max(kMinEntryBudget, kEntriesPerOccluder * extents_.size());
  std::size_t cells = std::min(kMaxCells, static_cast<std::size_t>(kCellsPerOccluder * static_cast<double>(extents_.size())));
  while (true) {
    SetCells(cells);
    RasterCovers(covers);
    if (ListOccluders(budget) || cells <= 1) break;
    cells /= 4;
  }
}

void HiddenLines::SetCells(std::size_t cells) {
  const double width = grid_.bounds.max.x - grid_.bounds.min.x;
  const double height = grid_.bounds.max.y - grid_.bounds.min.y;
  const double count = static_cast<double>(std::max<std::size_t>(cells, 1));
  const double area = width * height;
  const double cellSize = area > 0.0 ? std::sqrt(area / count) : std::max(width, height) / count;
  grid_.columns = CellCount(width, cellSize, static_cast<int>(kMaxCells));
  grid_.rows = CellCount(height, cellSize, static_cast<int>(kMaxCells));
  // A long thin view would get more cells along its length than asked for in all.
  while (static_cast<std::size_t>(grid_.columns) * static_cast<std::size_t>(grid_.rows) > kMaxCells) {
    grid_.columns = std::max(1, grid_.columns / 2);
    grid_.rows = std::max(1, grid_.rows / 2);
  }
  grid_.cellWidth = width > 0.0 ? width / grid_.columns : 1.0;
  grid_.cellHeight = height > 0.0 ? height / grid_.rows : 1.0;
}

void HiddenLines::RasterCovers(const std::vector<bool>& covers) {
  const double viewArea = (grid_.bounds.max.x - grid_.bounds.min.x) * (grid_.bounds.max.y - grid_.bounds.min.y);
  if (!(coverArea_ > kCoverLayers * viewArea)) {
    grid_.coverFar.assign(static_cast<std::size_t>(grid_.columns) * static_cast<std::size_t>(grid_.rows), HUGE_VAL);
    return;
  }
  const int columns = grid_.columns * kSubCells;
  const int rows = grid_.rows * kSubCells;
  const double width = grid_.cellWidth / kSubCells;
  const double height = grid_.cellHeight / kSubCells;
  const double left = grid_.bounds.min.x;
  const double bottom = grid_.bounds.min.y;
  std::vector<double> depth(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), HUGE_VAL);
  std::uint64_t visits = kCoverVisitsPerSubCell * depth.size();
  for (std::uint32_t t = 0; t < triangles_.size(); ++t) {
    const Box2& box = extents_[t].box;
    // A face narrower than a sub-cell covers none.
    if (!covers[t] || box.max.x - box.min.x < width || box.max.y - box.min.y < height) continue;
    const Triangle& triangle = triangles_[t];
    const Plane& plane = planes_[t];
    // Where a line across at y lies inside the face with room to spare (coordinate i at least
    // twice its slack): from `low` to `high`.
    const auto across = [&](double y, double& low, double& high) {
      low = -HUGE_VAL;
      high = HUGE_VAL;
      for (std::size_t i = 0; i < 3; ++i) {
        const double rest = triangle.b[i] * y + triangle.c[i] - 2.0 * triangle.slack[i];
        if (triangle.a[i] > 0.0) {
          low = std::max(low, -rest / triangle.a[i]);
        } else if (triangle.a[i] < 0.0) {
          high = std::min(high, -rest / triangle.a[i]);
        } else if (rest < 0.0) {
          return false;
        }
      }
      return low < high;
    };
    const int firstRow = std::max(0, static_cast<int>(std::ceil((box.min.y - bottom) / height)));
    const int lastRow = std::min(rows, static_cast<int>(std::floor((box.max.y - bottom) / height)));
    const auto spans = static_cast<std::uint64_t>(std::max(0, lastRow - firstRow)) *
                       static_cast<std::uint64_t>(std::min(columns, static_cast<int>((box.max.x - box.min.x) / width) + 1));
    if (spans > visits) break;
    visits -= spans;
    // The plane's farthest point over a sub-cell is the corner its slopes point to.
    const double xFar = plane.zx > 0.0 ? width : 0.0;
    const double yFar = plane.zy > 0.0 ? height : 0.0;
    double lowBelow = 0.0;
    double highBelow = 0.0;
    bool insideBelow = firstRow < lastRow && across(bottom + firstRow * height, lowBelow, highBelow);
    for (int row = firstRow; row < lastRow; ++row) {
      const double y0 = bottom + row * height;
      double lowAbove = 0.0;
      double highAbove = 0.0;
      const bool insideAbove = across(y0 + height, lowAbove, highAbove);
      if (insideBelow && insideAbove) {
        // Across a face, where it begins is convex in y and where it ends concave: inside at
        // both sides of the row, inside all along it.
        const int firstColumn = std::max(0, static_cast<int>(std::ceil((std::max(lowBelow, lowAbove) - left) / width)));
        const int lastColumn =
            std::min(columns, static_cast<int>(std::floor((std::min(highBelow, highAbove) - left) / width)));
        double* cover = depth.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(columns);
        for (int column = firstColumn; column < lastColumn; ++column) {
          cover[column] = std::min(cover[column], plane.At(left + column * width + xFar, y0 + yFar));
        }
      }
      insideBelow = insideAbove;
      lowBelow = lowAbove;
      highBelow = highAbove;
    }
  }
  grid_.coverFar.assign(static_cast<std::size_t>(grid_.columns) * static_cast<std::size_t>(grid_.rows), -HUGE_VAL);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      double& far = grid_.coverFar[static_cast<std::size_t>(row / kSubCells) * static_cast<std::size_t>(grid_.columns) +
                                   static_cast<std::size_t>(column / kSubCells)];
      far = std::max(far, depth[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)]);
    }
  }
}

bool HiddenLines::ListOccluders(std::uint64_t budget) {
  std::vector<Entry> listed;
  listed.reserve(extents_.size() * 2);
  for (std::uint32_t o = 0; o < extents_.size(); ++o) {
    const Box2& box = extents_[o].box;
    const Plane& plane = planes_[o];
    const Triangle* triangle = o < triangles_.size() ? &triangles_[o] : nullptr;
    const int firstColumn = ColumnOf(box.min.x);
    const int lastColumn = ColumnOf(box.max.x);
    const int firstRow = RowOf(box.min.y);
    const int lastRow = RowOf(box.max.y);
    // A face spanning few cells meets nearly all the cells of its box, and its own nearest
    // point is nearly as good a bound as any there.
    const bool few = lastColumn - firstColumn < 2 || lastRow - firstRow < 2;
    for (int row = firstRow; row <= lastRow; ++row) {
      const double y0 = grid_.bounds.min.y + row * grid_.cellHeight;
      for (int column = firstColumn; column <= lastColumn; ++column) {
        const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_.columns) + column;
        const double x0 = grid_.bounds.min.x + column * grid_.cellWidth;
        // A linear function is greatest over the cell at the corner its slopes point to.
        const auto highest = [&](double a, double b) {
          return a * (a > 0.0 ? x0 + grid_.cellWidth : x0) + b * (b > 0.0 ? y0 + grid_.cellHeight : y0);
        };
        if (!few && triangle != nullptr) {
          bool misses = false;
          for (std::size_t i = 0; i < 3 && !misses; ++i) {
            misses = highest(triangle->a[i], triangle->b[i]) + triangle->c[i] < -triangle->slack[i];
          }
          if (misses) continue;
        }
        // Behind the cover all over the cell: whatever it would hide, the cover hides.
        const double cover = grid_.coverFar[cell];
        if (cover < HUGE_VAL) {
          const double nearest = few ? extents_[o].nearest : std::max(extents_[o].nearest, plane.z0 - highest(-plane.zx, -plane.zy));
          if (nearest > cover + 2.0 * DepthSlack(cover)) continue;
        }
        if (listed.size() >= budget) return false;
        listed.push_back({static_cast<std::uint32_t>(cell), o});
      }
    }
  }
  const std::size_t total = grid_.coverFar.size();
  grid_.start.assign(total + 1, 0);
  for (const Entry& entry : listed) ++grid_.start[entry.cell + 1];
  for (std::size_t cell = 0; cell < total; ++cell) grid_.start[cell + 1] += grid_.start[cell];
  grid_.entries.resize(listed.size());
  std::vector<std::size_t> fill(grid_.start.begin(), grid_.start.end() - 1);
  for (const Entry& entry : listed) grid_.entries[fill[entry.cell]++] = entry.occluder;
  return true;
}

}  // namespace wb::draft
