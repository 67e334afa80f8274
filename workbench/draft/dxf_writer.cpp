// Release 2000 ASCII DXF: HEADER, the symbol tables, the two layout blocks, the entities (one
// LINE per stroke, one HATCH per fill, one TEXT per label) and the objects a release 2000 file
// must hold (the layouts and their dictionaries). Every object has a handle and names its
// owner; groups come in their customary order, and lines end in CR LF, which every reader
// accepts. The body is written before the header, which needs the next free handle.
#include "workbench/draft/dxf_writer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "workbench/draft/sheet_layers.h"

namespace wb::draft {
namespace {

// Every group is two lines, the code and then the value, each ended by CR LF.
class GroupWriter {
 public:
  explicit GroupWriter(std::ostream& out) : out_(out) {}

  void Put(int code, std::string_view value) {
    char field[8];
    // The code is right-aligned in three columns, so code 8 becomes "  8". Four-digit codes such
    // as 1070 still fit the buffer.
    std::snprintf(field, sizeof field, "%3d", code);
    out_ << field << "\r\n" << value << "\r\n";
  }
  void Put(int code, double value) { Put(code, FormatNumber(value)); }
  void PutInt(int code, int value) { Put(code, std::to_string(value)); }
  // Writes x, y and a zero z under code, code + 10 and code + 20. PutPoint(11, p) writes groups
  // 11, 21 and 31.
  void PutPoint(int code, Point2 point) {
    Put(code, point.x);
    Put(code + 10, point.y);
    Put(code + 20, 0.0);
  }

 private:
  std::ostream& out_;
};

// Uppercase hexadecimal without leading zeros: 0x20 gives "20".
std::string Hex(unsigned handle) {
  char text[16];
  std::snprintf(text, sizeof text, "%X", handle);
  return text;
}

// Handles of the objects every file has; table entries and entities count on from kFirstFree.
namespace handle {
constexpr unsigned kBlockRecords = 1;
constexpr unsigned kLayers = 2;
constexpr unsigned kStyles = 3;
constexpr unsigned kLineTypes = 5;
constexpr unsigned kViews = 6;
constexpr unsigned kUcs = 7;
constexpr unsigned kViewports = 8;
constexpr unsigned kAppIds = 9;
constexpr unsigned kDimStyles = 0xA;
constexpr unsigned kRootDictionary = 0xC;
constexpr unsigned kGroups = 0xD;
constexpr unsigned kPlotStyles = 0xE;
constexpr unsigned kNormalPlotStyle = 0xF;
constexpr unsigned kLayouts = 0x10;
constexpr unsigned kModelLayout = 0x11;
constexpr unsigned kPaperLayout = 0x12;
constexpr unsigned kModelSpace = 0x13;
constexpr unsigned kPaperSpace = 0x14;
// Every handle from Next() starts here, above all the fixed ones, so drawn and fixed handles never
// collide.
constexpr unsigned kFirstFree = 0x20;
}  // namespace handle

// Shared by the LTYPE entry and by dashed layers, which name it as their line type.
constexpr const char* kHiddenLineType = "HIDDEN";

// Any other units, Unitless among them, write 0.
int InsUnits(DrawingUnits units) {
  switch (units) {
    case DrawingUnits::Millimetres: return 4;
    case DrawingUnits::Centimetres: return 5;
    case DrawingUnits::Metres: return 6;
    default: return 0;
  }
}

// Holds the sheet by reference, so it must not outlive the sheet. DxfWriter::Write creates it as a
// temporary. texts_ runs parallel to sheet.labels, and names_ runs parallel to layers_.
class DxfFile {
 public:
  DxfFile(const Sheet& sheet, std::vector<std::string> texts)
      : sheet_(sheet),
        texts_(std::move(texts)),
        layers_(LayersInDrawingOrder(sheet)),
        names_(WrittenLayerNames(sheet)),
        extent_(SheetExtent(sheet).value_or(Box2{})) {}

  // The header goes out last in time but first in the file. $HANDSEED can only be known once every
  // section has drawn its handles. Nothing reaches `out` until the whole body has been built.
  void Write(std::ostream& out) {
    std::ostringstream body;
    GroupWriter dxf(body);
    WriteClasses(dxf);
    WriteTables(dxf);
    WriteBlocks(dxf);
    WriteEntities(dxf);
    WriteObjects(dxf);
    dxf.Put(0, "EOF");
    GroupWriter head(out);
    WriteHeader(head);
    out << std::move(body).str();
  }

 private:
  // Each call uses up one handle. The order of calls across the sections therefore fixes every
  // drawn handle.
  std::string Next() { return Hex(next_++); }

  // names_ holds UTF-8; the file holds code page 1252 bytes.
  std::string LayerName(std::size_t written) const { return ToCp1252Text(names_[written]); }

  static void BeginSection(GroupWriter& dxf, std::string_view name) {
    dxf.Put(0, "SECTION");
    dxf.Put(2, name);
  }

  // Uses next_ as the body left it, so the seed lies above every handle in the file. $MEASUREMENT
  // is 0 only for unitless sheets and 1 for all others. A sheet without extent writes a default
  // Box2 for $EXTMIN and $EXTMAX.
  void WriteHeader(GroupWriter& dxf) const {
    BeginSection(dxf, "HEADER");
    const auto variable = [&](std::string_view name) { dxf.Put(9, name); };
    variable("$ACADVER");
    dxf.Put(1, "AC1015");
    variable("$DWGCODEPAGE");
    dxf.Put(3, "ANSI_1252");
    variable("$INSBASE");
    dxf.PutPoint(10, {});
    variable("$EXTMIN");
    dxf.PutPoint(10, extent_.min);
    variable("$EXTMAX");
    dxf.PutPoint(10, extent_.max);
    variable("$LTSCALE");
    dxf.Put(40, 1.0);
    variable("$INSUNITS");
    dxf.PutInt(70, InsUnits(sheet_.units));
    variable("$MEASUREMENT");
    dxf.PutInt(70, sheet_.units == DrawingUnits::Unitless ? 0 : 1);
    variable("$LWDISPLAY");
    dxf.PutInt(290, 1);
    variable("$HANDSEED");
    dxf.Put(5, Hex(next_));
    dxf.Put(0, "ENDSEC");
  }

  static void WriteClasses(GroupWriter& dxf) {
    BeginSection(dxf, "CLASSES");
    dxf.Put(0, "ENDSEC");
  }

  // A table and its entries: each entry is written by `entry` after its common groups.
  template <typename Entry>
  void Table(GroupWriter& dxf, std::string_view name, unsigned tableHandle, int count, Entry entry) {
    // Tables themselves have owner "0". Each entry receives the table's handle as its owner.
    dxf.Put(0, "TABLE");
    dxf.Put(2, name);
    dxf.Put(5, Hex(tableHandle));
    dxf.Put(330, "0");
    dxf.Put(100, "AcDbSymbolTable");
    dxf.PutInt(70, count);
    if (name == "DIMSTYLE") dxf.Put(100, "AcDbDimStyleTable");
    for (int i = 0; i < count; ++i) entry(i, Hex(tableHandle));
    dxf.Put(0, "ENDTAB");
  }

  // The groups every table entry opens with; DIMSTYLE entries give their handle in group 105.
  void EntryStart(GroupWriter& dxf, std::string_view type, const std::string& owner, std::string_view subclass,
                  std::string handleText = {}) {
    // An empty handleText draws a new handle. Block records pass their fixed handles instead, so
    // the layouts' links to them (groups 340 and 330) match.
    dxf.Put(0, type);
    dxf.Put(type == "DIMSTYLE" ? 105 : 5, handleText.empty() ? Next() : handleText);
    dxf.Put(330, owner);
    dxf.Put(100, "AcDbSymbolTableRecord");
    dxf.Put(100, subclass);
  }

  // Handles are drawn in table order: one viewport, four line types, the layers, one style, two
  // application ids and one dimension style.
  void WriteTables(GroupWriter& dxf) {
    BeginSection(dxf, "TABLES");
    Table(dxf, "VPORT", handle::kViewports, 1, [&](int, const std::string& owner) { WriteViewport(dxf, owner); });
    Table(dxf, "LTYPE", handle::kLineTypes, 4, [&](int i, const std::string& owner) { WriteLineType(dxf, i, owner); });
    // Layer "0" exists in every drawing; programs add it when it is missing, some with a warning.
    const int zero = std::find(names_.begin(), names_.end(), "0") == names_.end() ? 1 : 0;
    // zero is 1 when no written name is "0". Entry 0 is then layer "0", and entry i maps to
    // layers_[i - 1]. Otherwise entry i maps to layers_[i].
    Table(dxf, "LAYER", handle::kLayers, static_cast<int>(layers_.size()) + zero, [&](int i, const std::string& owner) {
      if (i < zero) {
        WriteLayer(dxf, "0", LayerRole::Plain, owner);
      } else {
        const auto written = static_cast<std::size_t>(i - zero);
        WriteLayer(dxf, LayerName(written), layers_[written].role, owner);
      }
    });
    Table(dxf, "STYLE", handle::kStyles, 1, [&](int, const std::string& owner) {
      EntryStart(dxf, "STYLE", owner, "AcDbTextStyleTableRecord");
      dxf.Put(2, "Standard");
      dxf.PutInt(70, 0);
      dxf.Put(40, 0.0);
      dxf.Put(41, 1.0);
      dxf.Put(50, 0.0);
      dxf.PutInt(71, 0);
      dxf.Put(42, 2.5);
      dxf.Put(3, "txt");
      dxf.Put(4, "");
    });
    Table(dxf, "VIEW", handle::kViews, 0, [](int, const std::string&) {});
    Table(dxf, "UCS", handle::kUcs, 0, [](int, const std::string&) {});
    Table(dxf, "APPID", handle::kAppIds, 2, [&](int i, const std::string& owner) {
      EntryStart(dxf, "APPID", owner, "AcDbRegAppTableRecord");
      // The second entry registers the application that every entity's extended data (group 1001)
      // names.
      dxf.Put(2, i == 0 ? std::string_view("ACAD") : kDxfApplication);
      dxf.PutInt(70, 0);
    });
    Table(dxf, "DIMSTYLE", handle::kDimStyles, 1, [&](int, const std::string& owner) {
      EntryStart(dxf, "DIMSTYLE", owner, "AcDbDimStyleTableRecord");
      dxf.Put(2, "Standard");
      dxf.PutInt(70, 0);
    });
    Table(dxf, "BLOCK_RECORD", handle::kBlockRecords, 2, [&](int i, const std::string& owner) {
      const bool model = i == 0;
      EntryStart(dxf, "BLOCK_RECORD", owner, "AcDbBlockTableRecord",
                 Hex(model ? handle::kModelSpace : handle::kPaperSpace));
      dxf.Put(2, model ? "*Model_Space" : "*Paper_Space");
      dxf.Put(340, Hex(model ? handle::kModelLayout : handle::kPaperLayout));
    });
    dxf.Put(0, "ENDSEC");
  }

  // The view a program opens the file with: the whole sheet.
  void WriteViewport(GroupWriter& dxf, const std::string& owner) {
    EntryStart(dxf, "VPORT", owner, "AcDbViewportTableRecord");
    dxf.Put(2, "*Active");
    dxf.PutInt(70, 0);
    // Centres the view on the extent with 10% extra height. An extent from (0,0) to (200,100)
    // gives centre (100,50), height 110 and ratio 2. A flat or empty extent falls back to 1.
    const double width = extent_.max.x - extent_.min.x;
    const double height = extent_.max.y - extent_.min.y;
    dxf.Put(10, 0.0);
    dxf.Put(20, 0.0);
    dxf.Put(11, 1.0);
    dxf.Put(21, 1.0);
    dxf.Put(12, (extent_.min.x + extent_.max.x) / 2.0);
    dxf.Put(22, (extent_.min.y + extent_.max.y) / 2.0);
    dxf.Put(40, height > 0.0 ? 1.1 * height : 1.0);
    dxf.Put(41, width > 0.0 && height > 0.0 ? width / height : 1.0);
  }

  // Only entry 3, HIDDEN, has a pattern: a dash and then a gap, written negative as DXF marks
  // spaces. With dash 5 and gap 2.5 the groups are 40 = 7.5, 49 = 5 and 49 = -2.5.
  void WriteLineType(GroupWriter& dxf, int i, const std::string& owner) {
    static constexpr const char* kNames[] = {"ByBlock", "ByLayer", "Continuous", kHiddenLineType};
    EntryStart(dxf, "LTYPE", owner, "AcDbLinetypeTableRecord");
    dxf.Put(2, kNames[i]);
    dxf.PutInt(70, 0);
    const bool dashed = i == 3;
    dxf.Put(3, dashed ? "Hidden __ __ __" : (i == 2 ? "Solid line" : ""));
    dxf.PutInt(72, 65);
    dxf.PutInt(73, dashed ? 2 : 0);
    const DashPattern dashes = HiddenDashes(sheet_);
    dxf.Put(40, dashed ? dashes.dash + dashes.gap : 0.0);
    if (!dashed) return;
    dxf.Put(49, dashes.dash);
    dxf.PutInt(74, 0);
    dxf.Put(49, -dashes.gap);
    dxf.PutInt(74, 0);
  }

  // The role decides the dash and the line weight. Group 390 points at the placeholder that the
  // plot-style dictionary in OBJECTS makes its default.
  void WriteLayer(GroupWriter& dxf, const std::string& name, LayerRole role, const std::string& owner) {
    EntryStart(dxf, "LAYER", owner, "AcDbLayerTableRecord");
    dxf.Put(2, name);
    dxf.PutInt(70, 0);
    // Entities carry their own colour; the layer's only matters to entities added later by hand.
    dxf.PutInt(62, 7);
    dxf.Put(6, IsDashed(role) ? kHiddenLineType : "Continuous");
    dxf.PutInt(370, RoleLineWeight(role));
    dxf.Put(390, Hex(handle::kNormalPlotStyle));
  }

  // Writes a BLOCK/ENDBLK pair for model space and one for paper space, drawing four handles. Each
  // pair is owned by its block record's fixed handle, and only paper space carries the 67 flag.
  // ENDBLK stops after its subclass marker.
  void WriteBlocks(GroupWriter& dxf) {
    BeginSection(dxf, "BLOCKS");
    for (const bool model : {true, false}) {
      const std::string owner = Hex(model ? handle::kModelSpace : handle::kPaperSpace);
      const std::string_view name = model ? "*Model_Space" : "*Paper_Space";
      for (const bool begin : {true, false}) {
        dxf.Put(0, begin ? "BLOCK" : "ENDBLK");
        dxf.Put(5, Next());
        dxf.Put(330, owner);
        dxf.Put(100, "AcDbEntity");
        if (!model) dxf.PutInt(67, 1);
        dxf.Put(8, "0");
        dxf.Put(100, begin ? "AcDbBlockBegin" : "AcDbBlockEnd");
        if (!begin) continue;
        dxf.Put(2, name);
        dxf.PutInt(70, 0);
        dxf.PutPoint(10, {});
        dxf.Put(3, name);
        dxf.Put(1, "");
      }
    }
    dxf.Put(0, "ENDSEC");
  }

  // Every entity is owned by the model-space block record, so the whole sheet lies in model space.
  void EntityStart(GroupWriter& dxf, std::string_view type, const std::string& layer, std::uint8_t color) {
    dxf.Put(0, type);
    dxf.Put(5, Next());
    dxf.Put(330, Hex(handle::kModelSpace));
    dxf.Put(100, "AcDbEntity");
    dxf.Put(8, layer);
    // Colour 0 stays 0 ("by block"), which outside a block shows in the foreground colour.
    dxf.PutInt(62, color);
  }

  // Layers go in drawing order. Within a layer, fills come first and then strokes and labels, so
  // hatches precede the lines and texts on them. texts_ is indexed like sheet_.labels.
  void WriteEntities(GroupWriter& dxf) {
    BeginSection(dxf, "ENTITIES");
    for (std::size_t written = 0; written < layers_.size(); ++written) {
      const WrittenLayer& layer = layers_[written];
      const std::string name = LayerName(written);
      for (const std::size_t i : layer.fills) WriteHatch(dxf, sheet_.fills[i], name);
      for (const std::size_t i : layer.strokes) WriteLine(dxf, sheet_.strokes[i], name);
      for (const std::size_t i : layer.labels) WriteText(dxf, sheet_.labels[i], texts_[i], name);
    }
    dxf.Put(0, "ENDSEC");
  }

  // The extended data hold the sheet layer index and the stroke kind, in that order. They let the
  // reader restore both even if the layer name is changed.
  void WriteLine(GroupWriter& dxf, const Stroke& stroke, const std::string& layer) {
    EntityStart(dxf, "LINE", layer, stroke.color);
    dxf.Put(100, "AcDbLine");
    dxf.PutPoint(10, stroke.a);
    dxf.PutPoint(11, stroke.b);
    dxf.Put(1001, kDxfApplication);
    dxf.PutInt(1070, stroke.layer);
    dxf.PutInt(1070, static_cast<int>(stroke.kind));
  }

  // Group 72 is written only when the text is not left-aligned, and 73 only when it is not on the
  // baseline. In either case the second point repeats `at`. The subclass marker is written a
  // second time before group 73.
  void WriteText(GroupWriter& dxf, const Label& label, const std::string& text, const std::string& layer) {
    EntityStart(dxf, "TEXT", layer, label.color);
    dxf.Put(100, "AcDbText");
    dxf.PutPoint(10, label.at);
    dxf.Put(40, label.height);
    dxf.Put(1, text);
    dxf.Put(50, label.angle);
    const bool aligned = label.horizontal != HorizontalAlign::Left || label.vertical != VerticalAlign::Baseline;
    if (label.horizontal != HorizontalAlign::Left) dxf.PutInt(72, static_cast<int>(label.horizontal));
    // An aligned text hangs from its second point; programs place the first one from it.
    if (aligned) dxf.PutPoint(11, label.at);
    dxf.Put(100, "AcDbText");
    if (label.vertical != VerticalAlign::Baseline) dxf.PutInt(73, static_cast<int>(label.vertical));
    dxf.Put(1001, kDxfApplication);
    dxf.PutInt(1070, label.layer);
  }

  // A solid hatch of polyline boundary paths; the odd-parity style fills the region the loops
  // bound together, holes left open.
  void WriteHatch(GroupWriter& dxf, const Fill& fill, const std::string& layer) {
    // Elevation zero and extrusion along +z, solid fill (70 = 1), not associative (71 = 0). Each
    // loop is a closed polyline without bulges (72 = 0, 73 = 1) and with no source objects (97 =
    // 0). Closure is flagged, so a loop need not repeat its first point.
    EntityStart(dxf, "HATCH", layer, fill.color);
    dxf.Put(100, "AcDbHatch");
    dxf.PutPoint(10, {});
    dxf.Put(210, 0.0);
    dxf.Put(220, 0.0);
    dxf.Put(230, 1.0);
    dxf.Put(2, "SOLID");
    dxf.PutInt(70, 1);
    dxf.PutInt(71, 0);
    dxf.PutInt(91, static_cast<int>(fill.loops.size()));
    for (const std::vector<Point2>& loop : fill.loops) {
      dxf.PutInt(92, 2);  // a polyline path
      dxf.PutInt(72, 0);
      dxf.PutInt(73, 1);
      dxf.PutInt(93, static_cast<int>(loop.size()));
      for (const Point2& point : loop) {
        dxf.Put(10, point.x);
        dxf.Put(20, point.y);
      }
      dxf.PutInt(97, 0);
    }
    dxf.PutInt(75, 0);
    dxf.PutInt(76, 1);
    dxf.PutInt(98, 0);
    dxf.Put(1001, kDxfApplication);
    dxf.PutInt(1070, fill.layer);
    dxf.PutInt(1070, static_cast<int>(fill.kind));
  }

  // Fixed handles only, so the dictionaries reference each other without drawing any. `type` lets
  // the plot-style dictionary reuse these groups; the caller then appends its own subclass.
  void Dictionary(GroupWriter& dxf, unsigned own, unsigned owner,
                  std::initializer_list<std::pair<std::string_view, unsigned>> entries,
                  std::string_view type = "DICTIONARY") {
    dxf.Put(0, type);
    dxf.Put(5, Hex(own));
    dxf.Put(330, Hex(owner));
    dxf.Put(100, "AcDbDictionary");
    dxf.PutInt(281, 1);
    for (const auto& [name, value] : entries) {
      dxf.Put(3, name);
      dxf.Put(350, Hex(value));
    }
  }

  void WriteObjects(GroupWriter& dxf) {
    BeginSection(dxf, "OBJECTS");
    Dictionary(dxf, handle::kRootDictionary, 0,
               {{"ACAD_GROUP", handle::kGroups}, {"ACAD_LAYOUT", handle::kLayouts},
                {"ACAD_PLOTSTYLENAME", handle::kPlotStyles}});
    Dictionary(dxf, handle::kGroups, handle::kRootDictionary, {});
    // The placeholder at kNormalPlotStyle is both this dictionary's default (group 340) and its
    // "Normal" entry. Every layer's group 390 points there.
    Dictionary(dxf, handle::kPlotStyles, handle::kRootDictionary, {{"Normal", handle::kNormalPlotStyle}},
               "ACDBDICTIONARYWDFLT");
    dxf.Put(100, "AcDbDictionaryWithDefault");
    dxf.Put(340, Hex(handle::kNormalPlotStyle));
    dxf.Put(0, "ACDBPLACEHOLDER");
    dxf.Put(5, Hex(handle::kNormalPlotStyle));
    dxf.Put(330, Hex(handle::kPlotStyles));
    Dictionary(dxf, handle::kLayouts, handle::kRootDictionary,
               {{"Layout1", handle::kPaperLayout}, {"Model", handle::kModelLayout}});
    WriteLayout(dxf, handle::kModelLayout, "Model", 0, handle::kModelSpace);
    WriteLayout(dxf, handle::kPaperLayout, "Layout1", 1, handle::kPaperSpace);
    dxf.Put(0, "ENDSEC");
  }

  // Plot settings are zeroed and the limits are taken from the sheet extent. Group 71 is the tab
  // order: 0 for Model, 1 for Layout1. The closing 330 ties the layout to its block record, whose
  // group 340 points back.
  void WriteLayout(GroupWriter& dxf, unsigned own, std::string_view name, int order, unsigned blockRecord) {
    dxf.Put(0, "LAYOUT");
    dxf.Put(5, Hex(own));
    dxf.Put(330, Hex(handle::kLayouts));
    dxf.Put(100, "AcDbPlotSettings");
    dxf.Put(1, "");
    dxf.Put(2, "none_device");
    dxf.Put(4, "");
    dxf.Put(6, "");
    for (int code = 40; code <= 49; ++code) dxf.Put(code, 0.0);
    dxf.Put(140, 0.0);
    dxf.Put(141, 0.0);
    dxf.Put(142, 1.0);
    dxf.Put(143, 1.0);
    dxf.PutInt(70, 688);
    dxf.PutInt(72, 0);
    dxf.PutInt(73, 0);
    dxf.PutInt(74, 5);
    dxf.Put(7, "");
    dxf.PutInt(75, 16);
    dxf.Put(147, 1.0);
    dxf.Put(148, 0.0);
    dxf.Put(149, 0.0);
    dxf.Put(100, "AcDbLayout");
    dxf.Put(1, name);
    dxf.PutInt(70, 1);
    dxf.PutInt(71, order);
    dxf.PutPoint(10, {});
    dxf.Put(11, extent_.max.x);
    dxf.Put(21, extent_.max.y);
    dxf.PutPoint(12, {});
    dxf.PutPoint(14, extent_.min);
    dxf.PutPoint(15, extent_.max);
    dxf.Put(146, 0.0);
    dxf.PutPoint(13, {});
    dxf.Put(16, 1.0);
    dxf.Put(26, 0.0);
    dxf.Put(36, 0.0);
    dxf.Put(17, 0.0);
    dxf.Put(27, 1.0);
    dxf.Put(37, 0.0);
    dxf.PutInt(76, 0);
    dxf.Put(330, Hex(blockRecord));
  }

  const Sheet& sheet_;
  std::vector<std::string> texts_;
  std::vector<WrittenLayer> layers_;
  std::vector<std::string> names_;  // of layers_
  Box2 extent_;
  // Starts at kFirstFree. After Write it is one past the last handle used, the value $HANDSEED
  // records.
  unsigned next_ = handle::kFirstFree;
};

}  // namespace

void DxfWriter::Write(const Sheet& sheet, std::ostream& out) const {
  // The values are checked before any text is encoded or anything is written to `out`.
  CheckSheetValues(sheet);
  // Texts are encoded before anything is written, so that a refused text leaves no half file.
  std::vector<std::string> texts;
  texts.reserve(sheet.labels.size());
  // Encoding every label first means an over-long text throws while `out` is still untouched. The
  // results stay in label order, as WriteEntities indexes them.
  for (const Label& label : sheet.labels) texts.push_back(EncodeDxfText(label.text));
  DxfFile(sheet, std::move(texts)).Write(out);
}

}  // namespace wb::draft
