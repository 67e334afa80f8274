// Any bytes as the DXF file a new 2D drawing is merged into: reading them must either refuse
// them with a DxfReadError or give a sheet that both writers take and that reads back as the
// same drawing. Anything else (a crash, a sanitizer report, another exception, a hang, a sheet
// no merge could write back) is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>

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
  // Names the writer cleans up and texts it cannot encode may change once; nothing else may.
  if (once.strokes.size() != read.strokes.size() || once.labels.size() != read.labels.size()) std::abort();
  for (std::size_t i = 0; i < read.strokes.size(); ++i) {
    if (once.strokes[i].a != read.strokes[i].a || once.strokes[i].b != read.strokes[i].b) std::abort();
  }
  if (ReadBack(Written(DxfWriter(), once)) != once) std::abort();
  return 0;
}
