// Sheets for the 2D output tests and the program that writes files for the independent audit.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "workbench/draft/sheet_writer.h"

namespace draft_output_samples {

// Strokes of every kind, aligned labels and fills of up to three loops on up to `layers` layers,
// half named, with full-precision coordinates and texts that survive the DXF encoding
// unchanged, in metres. The same seed gives the same sheet.
wb::draft::Sheet MakeSheet(unsigned seed, int strokes, int labels, int layers, int fills = 0);

// The sheet with its strokes, fills and labels each in one order: files keep what a sheet
// holds, in the order they draw it.
wb::draft::Sheet Sorted(wb::draft::Sheet sheet);

// Layer names DXF programs would refuse or confuse, clashing once cleaned or by case only.
wb::draft::Sheet MakeOddNamesSheet();

// One stroke on every one of the 256 layers.
wb::draft::Sheet MakeAllLayersSheet();

// Texts with control characters, markup, characters beyond the code page, invalid UTF-8.
std::vector<std::string> OddTexts();

std::string WrittenBy(const wb::draft::SheetWriter& writer, const wb::draft::Sheet& sheet);

// One row of the independent audit's "expected.txt": the file name, its LINE, TEXT and HATCH
// counts, its $INSUNITS and the names of its written layers, separated by tabs.
void WriteExpected(std::ostream& out, const std::string& file, const wb::draft::Sheet& sheet);

}  // namespace draft_output_samples
