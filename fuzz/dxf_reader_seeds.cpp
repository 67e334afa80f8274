// Writes the DXF fuzzer's seed corpus into the folder given: files as the 2D commands write
// them, with fills, awkward layer names and texts, and one written by hand as another program might.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tests/draft_output/draft_samples.h"
#include "workbench/draft/dxf_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  using namespace draft_output_samples;
  const std::filesystem::path folder = argv[1];
  try {
    wb::draft::Sheet odd = MakeSheet(3, 8, 0, 4);
    for (const std::string& text : OddTexts()) odd.labels.push_back({{1, 2}, 2.0, 15.0, text, 1, 2});
    const std::pair<const char*, wb::draft::Sheet> sheets[] = {{"empty", wb::draft::Sheet{}},
                                                               {"small", MakeSheet(1, 12, 4, 6)},
                                                               {"filled", MakeSheet(2, 6, 3, 3, 4)},
                                                               {"odd_names", MakeOddNamesSheet()},
                                                               {"odd_texts", odd}};
    for (const auto& [name, sheet] : sheets) {
      std::ofstream(folder / (std::string(name) + ".dxf"), std::ios::binary) << WrittenBy(wb::draft::DxfWriter(), sheet);
    }
    // LF line ends, comments, a block and a layer table of its own, colours by layer.
    std::ofstream(folder / "handwritten.dxf", std::ios::binary)
        << "999\nby hand\n0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$DWGCODEPAGE\n3\nANSI_1252\n0\nENDSEC\n"
           "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nWalls\n70\n0\n62\n-3\n6\nCONTINUOUS\n"
           "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\n"
           "ENTITIES\n0\nLINE\n8\nWalls\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n0\nTEXT\n8\nwalls\n62\n256\n10\n0\n"
           "20\n0\n40\n2.5\n50\n90\n1\n%%%50\\U+00e9\n1001\nPANDEX\n1070\n3\n0\nENDSEC\n0\nEOF\n";
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dxf_reader_seeds: %s\n", error.what());
    return 1;
  }
  return 0;
}
