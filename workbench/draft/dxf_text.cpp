// Texts and names in DXF files: code page 1252, layer names programs accept, and the escapes
// that keep a label's text as it was.
#include <cstdio>
#include <set>
#include <stdexcept>

#include "workbench/draft/dxf_writer.h"
#include "workbench/draft/sheet_layers.h"

namespace wb::draft {
namespace {

// Code points of the bytes 0x80 to 0x9F; zero where the code page leaves a byte undefined.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// C0 controls, DEL and the C1 range 0x80 to 0x9F. EncodeDxfText tests this before ToCp1252, so
// such characters become spaces instead of bytes.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }

// The `c < 0x80` test comes before the cast to char, so a wide code point whose low byte equals a
// reserved ASCII character is not taken for it.
bool IsReservedInNames(char32_t c) {
  return c < 0x80 && std::string_view("<>/\\\":;?*|=`',").find(static_cast<char>(c)) != std::string_view::npos;
}

// Only U+0020 counts as a blank. Empty or all-blank text gives an empty view. When a non-blank
// exists, find_last_not_of also finds one, so the length stays positive.
std::u32string_view TrimBlanks(std::u32string_view text) {
  const std::size_t first = text.find_first_not_of(U' ');
  if (first == std::u32string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(U' ') - first + 1);
}

std::string ToUtf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace

// Each code point the code page lacks becomes '_', one byte per code point. Text is never rejected
// here, unlike EncodeDxfText, which escapes instead.
std::string ToCp1252Text(std::string_view utf8) {
  std::string out;
  for (const char32_t c : DecodeUtf8(utf8)) out.push_back(static_cast<char>(ToCp1252(c).value_or('_')));
  return out;
}

// ASCII and 0xA0 to 0xFF map to themselves. Everything else is searched in the table, where the
// zero entries for undefined bytes never match. A code point outside both, such as U+4E2D, gives
// nullopt.
std::optional<unsigned char> ToCp1252(char32_t codePoint) {
  if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<unsigned char>(codePoint);
  for (unsigned char i = 0; i < 32; ++i) {
    if (kCp1252High[i] != 0 && kCp1252High[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// Bytes the code page leaves undefined come back as U+FFFD rather than as their own value.
char32_t FromCp1252(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char32_t point = kCp1252High[byte - 0x80];
  return point != 0 ? point : U'\uFFFD';
}

// Each disallowed code point becomes one '_', so the length in code points is kept. A name of only
// blanks or of nothing comes out empty, and BaseDxfLayerName then falls back to a default.
std::string SanitizeDxfLayerName(std::string_view name) {
  std::u32string clean;
  for (const char32_t c : DecodeUtf8(name)) {
    const bool allowed = !IsControl(c) && !IsReservedInNames(c) && ToCp1252(c).has_value() && c != U'\uFFFD';
    clean.push_back(allowed ? c : U'_');
  }
  // Trimming again after the cut matters: cutting to the length limit can leave a blank at the
  // end.
  return ToUtf8(TrimBlanks(TrimBlanks(clean).substr(0, kMaxDxfLayerNameLength)));
}

// Only ASCII letters are folded. "WALLS" and "walls" share a key, while non-ASCII bytes stay as
// they are.
std::string DxfNameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

std::string BaseDxfLayerName(const Sheet& sheet, int index) {
  std::string name = SanitizeDxfLayerName(EffectiveLayerName(sheet, index));
  return name.empty() ? DefaultLayerName(index) : name;
}

// Layers are named in index order, so when two used layers sanitize to the same name, the lower
// index keeps it. The other gets "_2", "_3" and so on. Unused layers keep empty names. A candidate
// clashes if any of its role-suffixed forms is already taken. This also catches a layer whose own
// name equals another layer's cut or hidden name.
std::array<std::string, kSheetLayerCount> DxfLayerNames(const Sheet& sheet) {
  const std::array<bool, kSheetLayerCount> used = UsedLayers(sheet);
  std::array<std::string, kSheetLayerCount> names;
  // Every written name: a layer's own and those of its cut and hidden layers.
  std::set<std::string> taken;
  const auto clashes = [&](const std::string& name) {
    for (const LayerRole role : kLayerRoles) {
      if (taken.contains(DxfNameKey(name + std::string(RoleSuffix(role))))) return true;
    }
    return false;
  };
  for (int i = 0; i < kSheetLayerCount; ++i) {
    if (!used[static_cast<std::size_t>(i)]) continue;
    const std::string base = BaseDxfLayerName(sheet, i);
    std::string name = base;
    // The suffix always goes onto the original base, so candidates run "Walls_2", "Walls_3" and
    // never "Walls_2_3".
    for (int n = 2; clashes(name); ++n) {
      const std::string suffix = "_" + std::to_string(n);
      // Cutting the base keeps the suffixed name within the limit; the cut is by character.
      name = ToUtf8(std::u32string_view(DecodeUtf8(base)).substr(0, kMaxDxfLayerNameLength - suffix.size())) + suffix;
    }
    for (const LayerRole role : kLayerRoles) taken.insert(DxfNameKey(name + std::string(RoleSuffix(role))));
    names[static_cast<std::size_t>(i)] = name;
  }
  return names;
}

// Gives one entry per layer LayersInDrawingOrder writes, each the layer's unique name plus its
// role suffix, in that order. DxfFile indexes this in parallel with those layers.
std::vector<std::string> WrittenLayerNames(const Sheet& sheet) {
  const std::array<std::string, kSheetLayerCount> names = DxfLayerNames(sheet);
  std::vector<std::string> written;
  for (const WrittenLayer& layer : LayersInDrawingOrder(sheet)) {
    written.push_back(names[static_cast<std::size_t>(layer.index)] + std::string(RoleSuffix(layer.role)));
  }
  return written;
}

// A lone '%' is kept, while every run of two or more is tripled: "%%" becomes six percent signs. A
// backslash before U or u is itself escaped, so the pair is not read as a \U+ escape. Characters
// outside the code page but inside the first plane become \U+XXXX.
std::string EncodeDxfText(std::string_view text) {
  const std::u32string points = DecodeUtf8(text);
  std::string out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t c = points[i];
    if (c == U'%') {
      std::size_t run = 1;
      while (i + run < points.size() && points[i + run] == U'%') ++run;
      out.append(run == 1 ? 1 : 3 * run, '%');
      i += run - 1;
    } else if (c == U'\\' && i + 1 < points.size() && (points[i + 1] == U'U' || points[i + 1] == U'u')) {
      out += "\\U+005C";
    } else if (IsControl(c)) {
      out.push_back(' ');
    } else if (const std::optional<unsigned char> byte = ToCp1252(c)) {
      out.push_back(static_cast<char>(*byte));
    } else if (c <= 0xFFFF) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
      out += escape;
    } else {
      // The escape has four digits; nothing beyond the first plane can be written.
      out.push_back('?');
    }
  }
  // The limit is checked on the encoded bytes, so each escape counts seven bytes and each tripled
  // percent three.
  if (out.size() > kMaxDxfLineLength) throw std::invalid_argument("a label's text is too long for a DXF file");
  return out;
}

}  // namespace wb::draft
