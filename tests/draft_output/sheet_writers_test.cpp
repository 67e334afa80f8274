// What the writers put in a file, group by group; the audit checks that files are well formed.
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <set>
#include <sstream>

#include "tests/draft_output/draft_samples.h"
#include "workbench/draft/dxf_writer.h"
#include "workbench/draft/svg_writer.h"

namespace {

using namespace wb::draft;

// The DXF file as "code value|" groups; a line without CR LF or a lone code shows as a mismatch.
std::string Groups(const Sheet& sheet) {
  const std::string text = draft_output_samples::WrittenBy(DxfWriter(), sheet);
  std::string groups;
  std::size_t lines = 0;
  for (std::size_t at = 0, end; at < text.size(); at = end + 2, ++lines) {
    end = text.find("\r\n", at);
    if (end == std::string::npos) return groups + "<a line without CR LF>";
    const std::string line = text.substr(at, end - at);
    groups += lines % 2 == 0 ? line.substr(line.find_first_not_of(' ')) + ' ' : line + '|';
  }
  return lines % 2 == 0 ? groups : groups + "<a code without its value>";
}

// Release 2000 files hold objects that point at each other by handle: every handle is unique,
// below $HANDSEED, and every pointer (owner, layout, plot style, dictionary entry) lands on one.
void ExpectWholeFile(const Sheet& sheet) {
  const std::string groups = Groups(sheet);
  EXPECT_EQ(groups.rfind("0 SECTION|2 HEADER|9 $ACADVER|1 AC1015|", 0), 0u);
  std::size_t at = 0;
  for (const char* section : {"HEADER", "CLASSES", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"}) {
    at = groups.find(std::string("0 SECTION|2 ") + section + "|", at);
    EXPECT_NE(at, std::string::npos) << section;
  }
  EXPECT_TRUE(groups.ends_with("0 ENDSEC|0 EOF|"));
  std::set<unsigned long> handles;
  std::vector<unsigned long> pointers;
  unsigned long seed = 0;
  std::istringstream in(groups);
  std::string previous;
  for (std::string group; std::getline(in, group, '|'); previous = group) {
    const std::size_t blank = group.find(' ');
    const int code = std::stoi(group.substr(0, blank));
    const std::string value = group.substr(blank + 1);
    if (previous == "9 $HANDSEED") {
      seed = std::stoul(value, nullptr, 16);
    } else if (code == 5 || code == 105) {
      EXPECT_TRUE(handles.insert(std::stoul(value, nullptr, 16)).second) << value;
    } else if ((code == 330 || code == 340 || code == 350 || code == 390) && value != "0") {
      pointers.push_back(std::stoul(value, nullptr, 16));
    }
  }
  for (const unsigned long pointer : pointers) EXPECT_TRUE(handles.contains(pointer)) << std::hex << pointer;
  ASSERT_FALSE(handles.empty());
  EXPECT_GT(seed, *handles.rbegin());
}

TEST(DxfWriter, FilesAreWholeReleaseTwoThousandDrawings) {
  ExpectWholeFile(Sheet{});
  ExpectWholeFile(draft_output_samples::MakeSheet(3, 50, 10, 6, 8));
}

// Each model layer is written as itself, its cut layer and its hidden layer, with their weights
// and line types; entities carry their layer index and kind; texts their alignment; hatches
// their loops. Numbers are the shortest exact decimals, with a point even where streams are
// told to write a comma.
TEST(DxfWriter, LayersLinesTextsAndHatchesCarryWhatTheReaderNeeds) {
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  Sheet sheet;
  sheet.units = DrawingUnits::Metres;
  sheet.layerNames[3] = "Walls";
  sheet.layerNames[9] = "Unused but named";
  sheet.strokes.push_back({{1.5, -2.25}, {1234.0625, 0.1}, 3, 5, StrokeKind::Cut});
  sheet.strokes.push_back({{-10, 0}, {1, 50}, 0, 0, StrokeKind::Preserved});
  sheet.strokes.push_back({{1e-7, -0.0}, {123456789.123456789, 2.0 / 3.0}, 0, 7, StrokeKind::Hidden});
  sheet.labels.push_back({{10.0, 20.5}, 3.5, 45.0, "Section A-A", 200, 3});
  sheet.labels.push_back({{1, 2}, 0.5, 0.0, "8.00", 0, 4, HorizontalAlign::Center, VerticalAlign::Bottom});
  sheet.fills.push_back({{{{0, 0}, {4, 0}, {4, 3}}, {{1, 1}, {2, 1}, {2, 2}}}, 3, 1, StrokeKind::Cut});
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  const std::string groups = Groups(sheet);
  std::locale::global(previous);
  for (const char* part :
       {"9 $EXTMIN|10 -10|20 -2.25|30 0|9 $EXTMAX|10 123456789.12345679|20 50|30 0|", "9 $INSUNITS|70 6|",
        "2 Layer 1|70 0|62 7|6 Continuous|370 25|", "2 Layer 201|70 0|62 7|6 Continuous|370 25|",
        "2 Layer 1-HIDDEN|70 0|62 7|6 HIDDEN|370 18|", "2 Walls-CUT|70 0|62 7|6 Continuous|370 50|",
        "8 Walls-CUT|62 1|100 AcDbHatch|10 0|20 0|30 0|210 0|220 0|230 1|2 SOLID|70 1|71 0|91 2|92 2|72 0|73 1|93 3|"
        "10 0|20 0|10 4|20 0|10 4|20 3|97 0|92 2|72 0|73 1|93 3|10 1|20 1|10 2|20 1|10 2|20 2|97 0|75 0|76 1|98 0|"
        "1001 PANDEX|1070 3|1070 1|",
        "8 Walls-CUT|62 5|100 AcDbLine|10 1.5|20 -2.25|30 0|11 1234.0625|21 0.1|31 0|1001 PANDEX|1070 3|1070 1|",
        "8 Layer 1|62 0|100 AcDbLine|10 -10|20 0|30 0|11 1|21 50|31 0|1001 PANDEX|1070 0|1070 2|",
        "8 Layer 1-HIDDEN|62 7|100 AcDbLine|10 0.0000001|20 0|30 0|11 123456789.12345679|21 0.6666666666666666|",
        "8 Layer 201|62 3|100 AcDbText|10 10|20 20.5|30 0|40 3.5|1 Section A-A|50 45|100 AcDbText|1001 PANDEX|1070 200|",
        "8 Layer 1|62 4|100 AcDbText|10 1|20 2|30 0|40 0.5|1 8.00|50 0|72 1|11 1|21 2|31 0|100 AcDbText|73 1|"}) {
    EXPECT_NE(groups.find(part), std::string::npos) << part << "\nin " << groups;
  }
  EXPECT_EQ(groups.find("Unused"), std::string::npos);
  // Plain layers first, then hidden, then cut: fills and cut outlines lie on top.
  EXPECT_LT(groups.find("8 Layer 201|"), groups.find("8 Layer 1-HIDDEN|"));
  EXPECT_LT(groups.find("8 Layer 1-HIDDEN|"), groups.find("8 Walls-CUT|62 1|100 AcDbHatch"));
  EXPECT_LT(groups.find("AcDbHatch"), groups.find("8 Walls-CUT|62 5|100 AcDbLine"));
}

// The preview shows the same layers as groups, in the same order, with the same weights, dashes,
// fills and aligned texts.
TEST(SvgWriter, LayersAreGroupsWithTheirWeightsDashesFillsAndTexts) {
  Sheet sheet;
  sheet.units = DrawingUnits::Metres;
  sheet.layerNames[0] = "Walls";
  sheet.strokes.push_back({{0, 0}, {100, 0}, 0, 1, StrokeKind::Edge});
  sheet.strokes.push_back({{0, 1}, {100, 1}, 0, 1, StrokeKind::Hidden});
  sheet.strokes.push_back({{0, 2}, {100, 2}, 0, 1, StrokeKind::Cut});
  sheet.fills.push_back({{{{0, 0}, {4, 0}, {4, 3}}}, 0, 1, StrokeKind::Cut});
  sheet.labels.push_back({{50, 5}, 2.0, 90.0, "A & B", 0, 2, HorizontalAlign::Right, VerticalAlign::Top});
  const std::string svg = draft_output_samples::WrittenBy(SvgWriter(), sheet);
  const std::size_t plain = svg.find("<title>Walls</title>");
  const std::size_t hidden = svg.find("<title>Walls-HIDDEN</title>");
  const std::size_t cut = svg.find("<title>Walls-CUT</title>");
  ASSERT_LT(plain, hidden);
  ASSERT_LT(hidden, cut);
  ASSERT_NE(cut, std::string::npos);
  EXPECT_NE(svg.find("drawing units: metres"), std::string::npos);
  // Widths in thousandths of the picture's longer side (110 units with its margins): 0.25 mm
  // draws one, 0.18 mm 0.72 and 0.50 mm two; dashes are a hundredth of the sheet's longer side.
  EXPECT_NE(svg.find("stroke-width=\"0.11\">\n<title>Walls</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("stroke-width=\"0.079"), std::string::npos);
  EXPECT_NE(svg.find("stroke-dasharray=\"1 0.5\">\n<title>Walls-HIDDEN"), std::string::npos);
  EXPECT_NE(svg.find("stroke-width=\"0.22\">\n<title>Walls-CUT</title>\n<path d=\"M0 0 L4 0 L4 -3 Z \" "
                     "fill=\"#ff0000\" fill-rule=\"evenodd\""),
            std::string::npos);
  EXPECT_NE(svg.find("<text transform=\"translate(50 -5) rotate(-90)\" y=\"2\" font-size=\"2\" fill=\"#d4b000\" "
                     "text-anchor=\"end\">A &amp; B</text>"),
            std::string::npos);
}

TEST(DxfWriter, NamesAndTextsAreCleanedAndEncodedForTheCodePage) {
  const Sheet odd = draft_output_samples::MakeOddNamesSheet();
  const auto names = DxfLayerNames(odd);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 13),
            (std::vector<std::string>{"a_b_c_d_e_f_g_h_i_j_k_l_m_n_o", "A_B_C_D_E_F_G_H_I_J_K_L_M_N_O_2", "Layer 3",
                                      "Walls", "WALLS_2", "Doors", "Wände", "__", "tab_here_newline",
                                      std::string(248, 'x'), "Layer 2", "Layer 12", ""}));
  // A layer may not take the name of another's cut or hidden layer.
  Sheet clash;
  for (const char* name : {"Walls", "walls-cut", "Walls-HIDDEN_2"}) {
    clash.layerNames[clash.strokes.size()] = name;
    clash.strokes.push_back({{0, 0}, {1, 1}, static_cast<std::uint8_t>(clash.strokes.size()), 7, StrokeKind::Cut});
  }
  EXPECT_EQ(WrittenLayerNames(clash),
            (std::vector<std::string>{"Walls-CUT", "walls-cut_2-CUT", "Walls-HIDDEN_2-CUT"}));
  EXPECT_NE(Groups(odd).find("|100 AcDbLayerTableRecord|2 W\xE4nde|"), std::string::npos);
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"line one\nline two\r\n", "line one line two  "}, {"bell\a tab\t", "bell  tab "},
      {"Wände €", "W\xE4nde \x80"}, {"日本", "\\U+65E5\\U+672C"}, {"smile \xF0\x9F\x98\x80", "smile ?"},
      {"bad \xC3 byte", "bad \\U+FFFD byte"}, {"100% or %%c or %%%", "100% or %%%%%%c or %%%%%%%%%"},
      {"C:\\Users\\me \\u+0041", "C:\\U+005CUsers\\me \\U+005Cu+0041"}};
  for (const auto& [text, encoded] : texts) EXPECT_EQ(EncodeDxfText(text), encoded);
}

TEST(SheetWriters, ValuesNoFileCanCarryAreRefusedBeforeAnythingIsWritten) {
  const double nan = std::nan("");
  const auto stroke = [](Point2 a, Point2 b) { return Sheet{{{a, b, 0, 7, StrokeKind::Edge}}, {}, {}}; };
  const auto label = [](double height, double angle, std::string text) {
    return Sheet{{}, {{{0, 0}, height, angle, std::move(text), 0, 7}}, {}};
  };
  // Each of these characters takes seven bytes as an escape: too long for a DXF line only.
  std::string longText;
  for (std::size_t i = 0; i < kMaxDxfLineLength / 7 + 1; ++i) longText += "日";
  const auto fill = [](std::vector<Point2> loop) {
    Sheet sheet;
    sheet.fills.push_back({{std::move(loop)}, 0, 7, StrokeKind::Cut});
    return sheet;
  };
  const std::vector<Sheet> refused = {stroke({nan, 0}, {1, 1}), stroke({0, 0}, {1, -HUGE_VAL}), stroke({0, 0}, {1.5e15, 1}),
                                      label(0, 0, "flat"), label(-1, 0, "upside down"), label(1, nan, "spinning"),
                                      fill({{0, 0}, {1, 1}}), fill({{0, 0}, {1, 1}, {nan, 0}}), label(1, 0, longText)};
  const DxfWriter dxf;
  const SvgWriter svg;
  for (std::size_t i = 0; i < refused.size(); ++i) {
    for (const SheetWriter* writer : {static_cast<const SheetWriter*>(&dxf), static_cast<const SheetWriter*>(&svg)}) {
      if (writer == &svg && i + 1 == refused.size()) continue;  // a picture has no line length limit
      std::ostringstream out;
      EXPECT_THROW(writer->Write(refused[i], out), std::invalid_argument) << i;
      EXPECT_TRUE(out.str().empty()) << i;
    }
  }
}

}  // namespace
