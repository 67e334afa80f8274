// Any bytes as the DXF file a new 2D drawing is merged into: reading them must either refuse
// them with a DxfReadError or give a sheet that both writers take and that reads back as the
// same drawing. Anything else (a crash, a sanitizer report, another exception, a hang, a sheet
// no merge could write back) is a finding.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "workbench/draft/dxf_reader.h"
#include "workbench/draft/dxf_writer.h"
#include "workbench/draft/svg_writer.h"

namespace {

using namespace wb::draft;

[[noreturn]] void Finding(const char* what, const std::exception& error) {
  std::fprintf(stderr, "%s: %s\n", what, error.what());
  std::abort();
}

std::string Written(const SheetWriter& writer, const Sheet& sheet) {
  std::ostringstream out;
  try {
    writer.Write(sheet, out);
  } catch (const std::exception& error) {
    Finding("a sheet that was read cannot be written", error);
  }
  return std::move(out).str();
}

Sheet ReadBack(const std::string& text) {
  std::istringstream in(text);
  try {
    return ParseDxfSheet(in, "written");
  } catch (const std::exception& error) {
    Finding("what the writer wrote cannot be read", error);
  }
}

// Every stroke's ends and every fill's loops, in one order.
std::vector<std::vector<Point2>> Outlines(const Sheet& sheet) {
  std::vector<std::vector<Point2>> outlines;
  for (const Stroke& stroke : sheet.strokes) outlines.push_back({stroke.a, stroke.b});
  for (const Fill& fill : sheet.fills) {
    outlines.insert(outlines.end(), fill.loops.begin(), fill.loops.end());
  }
  const auto less = [](const std::vector<Point2>& x, const std::vector<Point2>& y) {
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](Point2 p, Point2 q) {
      return std::pair(p.x, p.y) < std::pair(q.x, q.y);
    });
  };
  std::sort(outlines.begin(), outlines.end(), less);
  return outlines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  Sheet read;
  try {
    read = ParseDxfSheet(in, "input");
  } catch (const DxfReadError&) {
    return 0;
  }
  // A merge writes the sheet it read back, with its preview.
  Written(SvgWriter(), read);
  const Sheet once = ReadBack(Written(DxfWriter(), read));
  // Names the writer cleans up and texts it cannot encode may change once, and the writer puts
  // strokes and fills in its own order (by layer and kind); no geometry may change.
  if (Outlines(once) != Outlines(read) || once.labels.size() != read.labels.size()) std::abort();
  if (ReadBack(Written(DxfWriter(), once)) != once) std::abort();
  return 0;
}
