// Sample sheets: random ones from a seed, and the awkward cases named in the header.
#include "tests/draft_output/draft_samples.h"

#include "workbench/draft/dxf_writer.h"

#include <algorithm>
#include <random>
#include <tuple>
#include <sstream>

namespace draft_output_samples {

using wb::draft::Label;
using wb::draft::Sheet;
using wb::draft::StrokeKind;

// Coordinates are drawn from -20000 to 20000, and only even layer indices are given names.
Sheet MakeSheet(unsigned seed, int strokes, int labels, int layers, int fills) {
  // Code page letters, characters written as \U+ escapes, and what the encoding escapes.
  static const std::vector<std::string> pieces = {"Wall", " ",    "Schnitt A-A", "Wände", "€ 12",  "日本", "50%",
                                                  "%%c",  "%%%", "C:\\Users",    "\\U+0041", "<&\"'>", "ø 12", "Ω"};
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coordinate(-20000.0, 20000.0);
  // Returns a value from 0 to limit - 1, so limit must be at least 1. For example, byte(256)
  // covers every colour byte.
  const auto below = [&](int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(random); };
  const auto byte = [&](int limit) { return static_cast<std::uint8_t>(below(limit)); };
  Sheet sheet;
  for (int i = 0; i < layers; i += 2) sheet.layerNames[static_cast<std::size_t>(i)] = "Level " + std::to_string(i) + " Ä";
  // Braced lists evaluate left to right, so the same seed draws the same values.
  for (int i = 0; i < strokes; ++i) {
    // The kind is drawn from 0 to 3 and cast to StrokeKind.
    sheet.strokes.push_back({{coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)},
                             byte(layers), byte(256), static_cast<StrokeKind>(below(4))});
  }
  for (int i = 0; i < labels; ++i) {
    std::string text;
    // Four pieces per text, drawn with repeats, so escapes and multibyte characters can sit next
    // to each other.
    for (int k = 0; k < 4; ++k) text += pieces[static_cast<std::size_t>(below(static_cast<int>(pieces.size())))];
    // coordinate / 4000 lies in [-5, 5), so the height stays from 0.5 up to 10.5 and is always
    // positive. The reader refuses a TEXT without a positive height.
    Label& label = sheet.labels.emplace_back(Label{{coordinate(random), coordinate(random)},
                                                   5.5 + coordinate(random) / 4000, coordinate(random) / 50, text,
                                                   byte(layers), byte(256)});
    label.horizontal = static_cast<wb::draft::HorizontalAlign>(below(3));
    label.vertical = static_cast<wb::draft::VerticalAlign>(below(4));
  }
  for (int i = 0; i < fills; ++i) {
    wb::draft::Fill& fill = sheet.fills.emplace_back();
    // The loop counter starts at 0, 1 or 2, giving one to three loops. Each loop gets 3 to 7
    // points.
    for (int loop = below(3); loop >= 0; --loop) {
      std::vector<wb::draft::Point2>& points = fill.loops.emplace_back();
      for (int k = below(5) + 3; k > 0; --k) points.push_back({coordinate(random), coordinate(random)});
    }
    fill.layer = byte(layers);
    fill.color = byte(256);
    fill.kind = static_cast<StrokeKind>(below(4));
  }
  sheet.units = wb::draft::DrawingUnits::Metres;
  return sheet;
}

Sheet MakeOddNamesSheet() {
  // These include "Walls" and "WALLS", which differ only by case, a 300-character name, names made
  // only of spaces, and an empty name at index 11.
  const std::vector<std::string> names = {"a<b>c/d\\e\"f:g;h?i*j|k=l`m'n,o", "A_B_C_D_E_F_G_H_I_J_K_L_M_N_O", "   ",
                                          "Walls", "WALLS", "  Doors  ", "Wände", "日本", "tab\there\nnewline",
                                          std::string(300, 'x'), "Layer 2", ""};
  Sheet sheet;
  for (std::size_t i = 0; i < names.size(); ++i) {
    sheet.layerNames[i] = names[i];
    const double y = static_cast<double>(i);
    // One stroke per name: layer i at y = i, so each named layer is in use.
    sheet.strokes.push_back({{0.0, y}, {10.0, y}, static_cast<std::uint8_t>(i), 7, StrokeKind::Edge});
  }
  sheet.labels.push_back({{0.0, -5.0}, 2.5, 0.0, "odd layers", 4, 2});
  return sheet;
}

Sheet MakeAllLayersSheet() {
  Sheet sheet;
  for (int i = 0; i < wb::draft::kSheetLayerCount; ++i) {
    const double y = static_cast<double>(i);
    // Colours i % 255 + 1 stay from 1 to 255, never 0 or 256. The kind cycles through the first
    // three values.
    sheet.strokes.push_back({{0.0, y}, {100.0, y}, static_cast<std::uint8_t>(i),
                             static_cast<std::uint8_t>(i % 255 + 1), static_cast<StrokeKind>(i % 3)});
  }
  return sheet;
}

std::vector<std::string> OddTexts() {
  return {"line one\nline two\r\n", "bell\a tab\t del\x7f", "quotes \" ' and <tags> & amps",
          "mixed Wände 日本 €", "emoji \xF0\x9F\x98\x80 here", "broken \xC3 utf-8 \xFF", "%%c%%d 100%",
          "back\\slash \\U+0041 \\u+0042", "", "   leading and trailing   "};
}

Sheet Sorted(Sheet sheet) {
  // Strokes order by layer, then kind, then colour, then coordinates. std::sort is not stable, so
  // strokes equal in every key may swap places.
  const auto strokeKey = [](const wb::draft::Stroke& s) {
    return std::tie(s.layer, s.kind, s.color, s.a.x, s.a.y, s.b.x, s.b.y);
  };
  std::sort(sheet.strokes.begin(), sheet.strokes.end(),
            [&](const auto& x, const auto& y) { return strokeKey(x) < strokeKey(y); });
  std::sort(sheet.labels.begin(), sheet.labels.end(), [](const Label& x, const Label& y) {
    return std::tie(x.layer, x.at.x, x.at.y, x.text) < std::tie(y.layer, y.at.x, y.at.y, y.text);
  });
  std::sort(sheet.fills.begin(), sheet.fills.end(), [](const wb::draft::Fill& x, const wb::draft::Fill& y) {
    // Fills order by the first point of their first loop, so every fill needs at least one loop
    // with at least one point. MakeSheet always gives at least three.
    const wb::draft::Point2& p = x.loops.front().front();
    const wb::draft::Point2& q = y.loops.front().front();
    return std::tie(x.layer, x.kind, p.x, p.y) < std::tie(y.layer, y.kind, q.x, q.y);
  });
  return sheet;
}

void WriteExpected(std::ostream& out, const std::string& file, const Sheet& sheet) {
  // Indexed by the underlying value of DrawingUnits. The values 0, 4, 5 and 6 are the DXF
  // $INSUNITS codes for unitless, millimetres, centimetres and metres.
  static constexpr int kInsUnits[] = {0, 4, 5, 6};
  out << file << '\t' << sheet.strokes.size() << '\t' << sheet.labels.size() << '\t' << sheet.fills.size() << '\t'
      << kInsUnits[static_cast<int>(sheet.units)];
  // The names are written as the DXF writer reports them, not as the sheet stores them.
  for (const std::string& layer : wb::draft::WrittenLayerNames(sheet)) out << '\t' << layer;
  out << '\n';
}

std::string WrittenBy(const wb::draft::SheetWriter& writer, const Sheet& sheet) {
  std::ostringstream out;
  writer.Write(sheet, out);
  return out.str();
}

}  // namespace draft_output_samples
