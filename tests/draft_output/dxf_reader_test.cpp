// Reading DXF back: the writer's files whole, other programs' layers, and damaged or hostile
// files refused with a one-line message that says where, never with a crash or a hang.
#include "workbench/draft/dxf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "tests/draft_output/draft_samples.h"
#include "tests/drawing_file/scratch_folder.h"
#include "workbench/draft/dxf_writer.h"

namespace {

using namespace wb::draft;

// The full DXF text DxfWriter produces for the sheet.
std::string Written(const Sheet& sheet) { return draft_output_samples::WrittenBy(DxfWriter(), sheet); }

Sheet Parsed(const std::string& text) {
  std::istringstream in(text);
  // Every message has to begin with this source name; Refusal checks that.
  return ParseDxfSheet(in, "sample.dxf");
}

// As another program might write it: LF line ends, comments, a block, a layer table.
std::string Handwritten(const std::string& entities, const std::string& tables = "") {
  // The header declares AC1009. The layer table announces two entries with group 70 and then holds
  // whatever `tables` gives. The empty block B tests that blocks are skipped.
  return "999\nwritten by hand\n0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\n"
         "TABLE\n2\nLAYER\n70\n2\n" + tables + "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nENDBLK\n"
         "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

std::string Line(const std::string& layer, const std::string& more = "") {
  // A LINE from (1, 2, 0) to (3, 4, 0). `more` adds groups after the coordinates, such as a colour
  // or extended data.
  return "0\nLINE\n8\n" + layer + "\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n" + more;
}

// Files keep what a sheet holds in the order they draw it: layer by layer, fills under strokes.
TEST(DxfReader, WhatTheWriterWroteComesBackTheSame) {
  using draft_output_samples::Sorted;
  // The empty sheet, all layers, five random sheets, and three small sheets that differ only in
  // units. MakeSheet itself sets metres, so every unit is covered.
  std::vector<Sheet> sheets = {Sheet{}, draft_output_samples::MakeAllLayersSheet()};
  for (unsigned seed = 1; seed <= 5; ++seed) sheets.push_back(draft_output_samples::MakeSheet(seed, 300, 60, 40, 30));
  for (const DrawingUnits units : {DrawingUnits::Millimetres, DrawingUnits::Centimetres, DrawingUnits::Unitless}) {
    sheets.push_back(draft_output_samples::MakeSheet(9, 3, 3, 3, 3));
    sheets.back().units = units;
  }
  // Sorting both sides compares what the file holds without relying on the order the writer groups
  // it in.
  for (const Sheet& sheet : sheets) EXPECT_EQ(Sorted(Parsed(Written(sheet))), Sorted(sheet));
}

// Layers take the index our data names, else the one their name claims, else the first free.
TEST(DxfReader, LayersOfOtherProgramsFindTheirIndexAndColour) {
  // A negative DXF layer colour marks the layer as off, and its absolute value is the colour. So
  // the WALLS layer's colour comes back as 3.
  const std::string tables = "0\nLAYER\n2\nWALLS\n70\n0\n62\n-3\n6\nCONTINUOUS\n0\nLAYER\n2\nLayer 5\n62\n6\n";
  // Only the PANDEX group counts. Its first 1070 names the layer index and its second the stroke
  // kind. The OTHERAPP group is ignored.
  const std::string ours = "1001\nOTHERAPP\n1070\n999\n1000\nnote\n1001\nPANDEX\n1070\n9\n1070\n1\n";
  const Sheet sheet = Parsed(Handwritten(Line("Layer 5") + Line("Walls", "62\n256\n") + Line("walls", "62\n0\n") +
                                             Line("Roof", "62\n2\n") + Line("Layer 1") + Line("First", ours) +
                                             Line("Second", "1001\nPANDEX\n1070\n9\n") + Line("First"),
                                         tables));
  ASSERT_EQ(sheet.strokes.size(), 8u);
  // Traced: "Layer 5" takes 4 and "Layer 1" takes 0 by their names. "Walls" and "walls" share
  // layer 1 regardless of case; colour 256 takes the table's 3, and colour 0 stays 0. "Roof" gets
  // the free index 2. Both "First" lines take 9 from the data. "Second" also claims 9, finds it
  // taken, and gets 3. Lines without a colour get 7.
  const std::vector<std::pair<int, int>> layerAndColor = {{4, 6}, {1, 3}, {1, 0}, {2, 2}, {0, 7}, {9, 7}, {3, 7}, {9, 7}};
  for (std::size_t i = 0; i < layerAndColor.size(); ++i) {
    EXPECT_EQ((std::pair<int, int>{sheet.strokes[i].layer, sheet.strokes[i].color}), layerAndColor[i]) << i;
  }
  // Layers that only carried a "Layer N" name come back unnamed. Walls keeps the spelling the
  // entities used.
  EXPECT_EQ(std::vector<std::string>(sheet.layerNames.begin(), sheet.layerNames.begin() + 10),
            (std::vector<std::string>{"", "Walls", "Roof", "Second", "", "", "", "", "", "First"}));
  EXPECT_EQ(sheet.strokes[5].kind, StrokeKind::Cut);
}

// The message of the refusal, checked to name the source and to be one line.
std::string Refusal(const std::string& text, const std::string& source = "sample.dxf") {
  // Returns "read" when the text parses. Otherwise it returns the message, which must start with
  // the source and hold no line break.
  std::istringstream in(text);
  try {
    ParseDxfSheet(in, source);
  } catch (const DxfReadError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind(source, 0), 0u) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    return message;
  }
  return "read";
}

std::string LineOf(const std::string& text, const std::string& part) {
  const auto at = static_cast<std::ptrdiff_t>(text.find(part));
  // The 1-based line number of the first place `part` appears, found by counting the line ends
  // before it.
  return "line " + std::to_string(std::count(text.begin(), text.begin() + at, '\n') + 1);
}

TEST(DxfReader, WhatCannotBeTakenOverWholeIsRefusedWithItsPlace) {
  const std::string huge = Handwritten(Line("A") + "0\nLINE\n8\nA\n10\n1e400\n");
  const std::string circle = Handwritten(Line("A") + "0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n5\n");
  std::string manyLayers;
  // 257 different names are one more than the 256 layer slots.
  for (int i = 0; i < 257; ++i) manyLayers += Line("L" + std::to_string(i));
  const std::vector<std::pair<std::string, std::string>> cases = {
      {huge, "sample.dxf, " + LineOf(huge, "1e400") + ": group 10: \"1e400\" is not a number"},
      {circle, LineOf(circle, "CIRCLE") + ": a \"CIRCLE\" entity cannot be read back"},
      {"", "truncated"},
      {Handwritten(Line("A")).substr(0, Handwritten(Line("A")).find("0\nENDSEC\n0\nEOF")), "truncated"},
      {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n", "between a group code and its value"},
      {Handwritten("0\nLINE\n8\nA\n21\n-2e15\n"), "is not a number within 1e15"},
      {Handwritten(Line("A", "62\n300\n")), "is not a whole number from 0 to 256"},
      {Handwritten(Line("A", "1001\nPANDEX\n1070\n1\n1070\n5\n")), "the stroke kind 5 is unknown"},
      {Handwritten("0\nTEXT\n8\nA\n10\n0\n20\n0\n1\nno height\n"), "a TEXT without a positive height"},
      {Handwritten(manyLayers), "more than 256 layers"},
      {"0\nSECTION\n2\nHEADER\n9\n$DWGCODEPAGE\n3\nANSI_1251\n0\nENDSEC\n0\nEOF\n", "code page \"ANSI_1251\""},
      {"0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nA\n0\nENDSEC\n0\nEOF\n", "table \"LAYER\" is not closed"},
      {"0\n" + std::string(kMaxDxfLineLength + 2, 'A') + "\n", "a line is longer than 65536 bytes"},
  };
  // Each message only has to contain its fragment, so the wording around it may change.
  for (const auto& [text, message] : cases) EXPECT_NE(Refusal(text).find(message), std::string::npos) << message;
  drawing_file_samples::ScratchFolder folder;
  // Both a missing file and a folder must end in DxfReadError, not in another exception.
  for (const auto& path : {folder / "missing.dxf", folder.Path()}) EXPECT_THROW(ReadDxfSheet(path), DxfReadError);
}

// Each damaged copy is refused or reads as a sheet the writer accepts; most must be refused.
TEST(DxfReader, DamagedCopiesAreRefusedOrReadWhole) {
  const std::string original = Written(draft_output_samples::MakeSheet(5, 40, 12, 6));
  std::vector<std::size_t> lineStarts;
  // The offset of every line start.
  for (std::size_t at = 0; at < original.size(); at = original.find('\n', at) + 1) lineStarts.push_back(at);
  const std::vector<std::string> values = {"1e400", "-1e400", "nan", "inf", "1e16", "99999999999999999999", "", "  ",
                                           "0x10", "+-1", "-32769", std::string(5000, '9'), "4294967296", "-0",
                                           "1e-400", "256", "2147483648", "\x01\x02"};
  std::mt19937 random(2024);
  const auto below = [&](std::size_t limit) { return std::uniform_int_distribution<std::size_t>(0, limit - 1)(random); };
  int refused = 0;
  for (int i = 0; i < 430; ++i) {
    std::string text = original;
    const std::size_t from = lineStarts[below(lineStarts.size())];
    // Group codes and values alternate from the first line, so odd line indices are values.
    // below(size / 2) * 2 + 1 always falls on one of them.
    const std::size_t valueLine = lineStarts[below(lineStarts.size() / 2) * 2 + 1];
    // Six kinds of damage, in turn: cut short, one byte overwritten, a value replaced, up to 399
    // bytes erased, a copied piece inserted, or up to 2999 random bytes.
    switch (i % 6) {
      case 0: text.resize(below(original.size())); break;
      case 1: text[below(text.size())] = static_cast<char>(below(256)); break;
      // Replaces only the value text. The CRLF after it stays, so the line structure holds.
      case 2: text.replace(valueLine, text.find("\r\n", valueLine) - valueLine, values[below(values.size())]); break;
      case 3: text.erase(from, below(400)); break;
      case 4: text.insert(lineStarts[below(lineStarts.size())], original.substr(from, below(400))); break;
      default:
        text.resize(below(3000));
        for (char& c : text) c = static_cast<char>(below(256));
    }
    // Naming each variant as the source makes a failing message show which copy it came from.
    if (Refusal(text, "variant " + std::to_string(i)) == "read") {
      Written(Parsed(text));  // what is read, the writer takes again
    } else {
      ++refused;
    }
  }
  // More than 300 of the 430 copies must be refused.
  EXPECT_GT(refused, 300);
  // Endless lines and deep repetition end too.
  std::string header = "0\nSECTION\n2\nHEADER\n";
  // 50000 header variables in a row, with nothing closing the section.
  for (int i = 0; i < 50000; ++i) header += "9\n$X\n";
  std::string sections;
  for (int i = 0; i < 20000; ++i) sections += "0\nSECTION\n2\nX\n0\nENDSEC\n";
  EXPECT_NE(Refusal(std::string(kMaxDxfLineLength * 4, '7')), "read");
  EXPECT_NE(Refusal("0\nSECTION\n2\nENTITIES\n" + std::string(kMaxDxfLineLength * 2, ' ') + "\n"), "read");
  EXPECT_NE(Refusal(header), "read");
  // 20000 empty sections, followed by EOF, are a well-formed file and must still be read.
  EXPECT_EQ(Refusal(sections + "0\nEOF\n"), "read");
}

}  // namespace
