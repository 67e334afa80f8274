// The section marks, the library symbols a section places at the ends of its line.
#include "workbench/draft/library_symbols.h"

#include <algorithm>
#include <string>

namespace wb::draft {

namespace {

std::string BaseName(std::string_view fileName) {
  if (const auto folderEnd = fileName.find_last_of("\\/"); folderEnd != std::string_view::npos) {
    fileName.remove_prefix(folderEnd + 1);
  }
  if (const auto extension = fileName.rfind('.'); extension != std::string_view::npos && extension > 0) {
    fileName = fileName.substr(0, extension);
  }
  std::string name(fileName);
  std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return name;
}

SymbolDrawing SectionMark() {
  // Beyond the line's end, so that it never covers the label at the end of the line.
  constexpr double kBarFrom = -0.45;
  constexpr double kBarTo = 0.0;
  constexpr double kArrowHalf = 0.15;
  constexpr double kArrowReach = 0.5;
  const double middle = 0.5 * (kBarFrom + kBarTo);
  SymbolDrawing mark;
  mark.strokes.push_back({Vec3{kBarFrom, 0, 0}, Vec3{kBarTo, 0, 0}});
  // The arrow's base lies on the bar, which draws it.
  const std::vector<Vec3> arrow = {{middle - kArrowHalf, 0, 0}, {middle + kArrowHalf, 0, 0}, {middle, kArrowReach, 0}};
  mark.strokes.push_back({arrow[1], arrow[2]});
  mark.strokes.push_back({arrow[2], arrow[0]});
  mark.fills.push_back(arrow);
  return mark;
}

}  // namespace

std::optional<SymbolDrawing> LibrarySymbol(std::string_view fileName) {
  const std::string name = BaseName(fileName);
  if (name == "sec01" || name == "sec02" || name == "sec03") return SectionMark();
  return std::nullopt;
}

}  // namespace wb::draft
