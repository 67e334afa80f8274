// Walks the drawing's shown entities into placed geometry: blocks placed inside placed blocks
// multiply their members' placements, library elements draw their symbols, and stray entities
// far away are left out, the user hearing of them.
#include "workbench/draft/placed_entities.h"

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "workbench/draft/library_symbols.h"
#include "workbench/draft/solid_mesh.h"

namespace wb::draft {

StrokeStyle EntityStyle(const Entity& entity) {
  const std::uint8_t color = entity.header.bytes[host::kHeaderColor];
  return {entity.header.bytes[host::kHeaderLayer], color == 0 ? kForeground : color, StrokeKind::Edge};
}

namespace {

using Placement = std::array<double, 16>;  // row-vector 4x4, translation in row 3
constexpr Placement kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Blocks placed inside placed blocks are followed this deep; a damaged drawing whose blocks
// place each other can then not recurse without end.
constexpr int kMaxNesting = 8;

Vec3 Place(const Placement& m, Vec3 p) {
  return {p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12], p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13],
          p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]};
}

// A direction through the placement: its linear part only.
Vec3 PlaceDirection(const Placement& m, Vec3 d) { return Place(m, d) - Place(m, {}); }

// The placement of a block inside `outer`: inner first, then outer (row vectors).
Placement Combine(const double (&inner)[16], const Placement& outer) {
  Placement combined{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double sum = 0.0;
      for (int k = 0; k < 4; ++k) sum += inner[4 * r + k] * outer[static_cast<std::size_t>(4 * k + c)];
      combined[static_cast<std::size_t>(4 * r + c)] = sum;
    }
  }
  return combined;
}

bool Shown(const Drawing& drawing, const Entity& entity) {
  return entity.Alive() && !entity.Hidden() && drawing.layers[entity.header.bytes[host::kHeaderLayer]].on;
}

class EntityWalk {
 public:
  EntityWalk(const Drawing& drawing, const GenerateOptions& options, GenerationNotes* notes, PlacedGeometry& geometry)
      : drawing_(drawing),
        drawBlockTexts_(options.drawBlockTexts),
        unitsPerMetre_(std::isfinite(options.unitsPerMetre) && options.unitsPerMetre > 0.0 ? options.unitsPerMetre : 1.0),
        notes_(notes),
        geometry_(geometry) {}

  void Walk() {
    const std::vector<bool> member = drawing_.BlockMembers();
    for (const Entity& entity : drawing_.slots) {
      if (Shown(drawing_, entity) && !member[static_cast<std::size_t>(entity.handle)]) Add(entity, kIdentity, 0);
    }
  }

 private:
  // One stray entity far away would stretch every tolerance of the view and every extent of the
  // sheet; it is left out, and the user hears of it.
  bool Sane(Vec3 point, const Entity& entity) {
    if (InModelRange(point)) return true;
    Note(entity);
    return false;
  }
  void Note(const Entity& entity) {
    if (notes_ != nullptr) notes_->Skip(entity.handle);
  }

  void Add(const Entity& entity, const Placement& placement, int nesting) {
    if (entity.Type() == host::kTypeSolid) {
      AddSolid(entity, placement);
    } else if (entity.Type() == host::kTypeLine && entity.FindAttribute("tb=") == nullptr) {
      const auto line = ReadRecord<host::LineRecord>(entity);
      const Segment3 placed{Place(placement, Widen(line.start)), Place(placement, Widen(line.end))};
      if (Sane(placed.a, entity) && Sane(placed.b, entity)) geometry_.Line(placed, EntityStyle(entity));
    } else if (entity.Type() == host::kTypeLine && nesting > 0 && drawBlockTexts_) {
      AddBlockText(entity, placement);
    } else if (entity.Type() == host::kTypeElement) {
      AddElement(entity, placement);
    } else if (entity.Type() == host::kTypePlacedBlock && nesting < kMaxNesting) {
      AddPlacedBlock(entity, placement, nesting);
    }
  }

  void AddSolid(const Entity& entity, const Placement& placement) {
    auto mesh = ReadSolidMesh(entity);
    if (!mesh) return;
    for (host::Point3f& point : mesh->vertices) {
      const Vec3 placed = Place(placement, Widen(point));
      // The faces at a corner that is no number are left out by the mesh itself; the rest of
      // the solid is still drawn.
      if (!IsFinite(placed)) Note(entity);
      if (IsFinite(placed) && !Sane(placed, entity)) return;
      point = {static_cast<float>(placed.x), static_cast<float>(placed.y), static_cast<float>(placed.z)};
    }
    geometry_.Solid(Weld(*mesh), EntityStyle(entity));
  }

  void AddPlacedBlock(const Entity& entity, const Placement& placement, int nesting) {
    const auto placed = ReadRecord<host::PlacedBlockRecord>(entity);
    const Entity* block = drawing_.Find(placed.block);
    if (block == nullptr || block->Type() != host::kTypeBlock) return;
    if (++placedBlocks_ > kMaxPlacedBlocksPerView) {
      const std::string handle = "entity " + std::to_string(block->handle);
      throw GenerationLimitError("the view places more than " + std::to_string(kMaxPlacedBlocksPerView) +
                                 " blocks, counting blocks placed inside placed blocks; it stopped at block " +
                                 (block->name.empty() ? handle : '"' + block->name + "\" (" + handle + ")"));
    }
    const Placement inner = Combine(placed.placement, placement);
    for (const host::EntityHandle handle : block->members) {
      const Entity* part = drawing_.Find(handle);
      if (part != nullptr && Shown(drawing_, *part)) Add(*part, inner, nesting + 1);
    }
  }

  // Texts on their own reach 2D only when they are carried over.
  void AddBlockText(const Entity& entity, const Placement& placement) {
    std::optional<TextEntity> text = ReadTextEntity(entity, kDefaultTextHeight * unitsPerMetre_);
    if (!text) return;
    text->at = Place(placement, text->at);
    if (!Sane(text->at, entity)) return;
    text->along = PlaceDirection(placement, text->along);
    geometry_.Text(*text, EntityStyle(entity));
  }

  // An element placed from the library draws its symbol, when this host knows it, through its
  // placement.
  void AddElement(const Entity& entity, const Placement& outer) {
    const auto element = ReadRecord<host::ElementRecord>(entity);
    const Attribute* file = entity.FindAttribute("@lfname=");
    const std::string name = !entity.elementName.empty() ? entity.elementName
                             : file != nullptr           ? file->text
                                                         : std::string(element.shortName, strnlen(element.shortName, 8));
    const std::optional<SymbolDrawing> symbol = LibrarySymbol(name);
    if (!symbol) return;
    double own[16];
    for (std::size_t i = 0; i < 16; ++i) own[i] = element.placement[i];
    const Placement placement = Combine(own, outer);
    const auto at = [&](Vec3 p) { return Place(placement, p * unitsPerMetre_); };
    if (!Sane(at({}), entity)) return;
    StrokeStyle style = EntityStyle(entity);
    style.kind = StrokeKind::Preserved;
    for (const auto& [a, b] : symbol->strokes) geometry_.SymbolStroke({at(a), at(b)}, style);
    for (const std::vector<Vec3>& polygon : symbol->fills) {
      std::vector<Vec3> placed;
      placed.reserve(polygon.size());
      for (const Vec3& corner : polygon) placed.push_back(at(corner));
      geometry_.SymbolFill(placed, style);
    }
  }

  const Drawing& drawing_;
  bool drawBlockTexts_;
  double unitsPerMetre_;
  GenerationNotes* notes_;
  PlacedGeometry& geometry_;
  std::size_t placedBlocks_ = 0;
};

}  // namespace

void PlaceEntities(const Drawing& drawing, const GenerateOptions& options, GenerationNotes* notes,
                   PlacedGeometry& geometry) {
  EntityWalk(drawing, options, notes, geometry).Walk();
}

}  // namespace wb::draft
