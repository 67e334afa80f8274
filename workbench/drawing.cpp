// Entity and drawing bookkeeping shared by the host calls and the drawing file store.
#include "workbench/drawing.h"

#include <algorithm>
#include <utility>

namespace wb {

// Linear search that compares each name's contents with the given text. The first match wins, so a
// later attribute with the same name is never found. Answers null when no attribute has that name.
const Attribute* Entity::FindAttribute(const char* attributeName) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == attributeName) return &attribute;
  }
  return nullptr;
}

// Forwards to the const overload and casts the const away again. This only restores the constness
// that the non-const object already has.
Attribute* Entity::FindAttribute(const char* attributeName) {
  return const_cast<Attribute*>(std::as_const(*this).FindAttribute(attributeName));
}

// The header is compared as raw bytes. Attributes and members are compared in order, so the same
// attributes written in a different order make the entities unequal.
bool Entity::operator==(const Entity& other) const {
  return handle == other.handle && std::memcmp(header.bytes, other.header.bytes, sizeof header.bytes) == 0 &&
         record == other.record && name == other.name && members == other.members &&
         configPath == other.configPath && elementName == other.elementName && attributes == other.attributes;
}

// Layer names count from 1: slot 0 becomes "Layer 1" and slot 255 becomes "Layer 256".
Drawing::Drawing() {
  for (int i = 0; i < kLayerCount; ++i) layers[static_cast<std::size_t>(i)].name = "Layer " + std::to_string(i + 1);
}

Entity* Drawing::Find(host::EntityHandle handle) {
  return const_cast<Entity*>(std::as_const(*this).Find(handle));
}

const Entity* Drawing::Find(host::EntityHandle handle) const {
  // Handle h lives in slot h - 1. With 3 slots, handle 3 reads slots[2], while handles 0 and 4
  // answer null. A tombstone also answers null.
  if (handle < 1 || static_cast<std::size_t>(handle) > slots.size()) return nullptr;
  const Entity& entity = slots[static_cast<std::size_t>(handle) - 1];
  return entity.Alive() ? &entity : nullptr;
}

Entity& Drawing::Add(std::uint8_t type) {
  Entity& entity = slots.emplace_back();
  // The handle equals the new slot count, so the first entity gets handle 1. This is the value
  // NextHandle gave before the call.
  entity.handle = static_cast<host::EntityHandle>(slots.size());
  entity.header.bytes[host::kHeaderType] = type;
  return entity;
}

bool Drawing::Remove(host::EntityHandle handle) {
  Entity* entity = Find(handle);
  if (entity == nullptr) return false;
  *entity = Entity{};
  return true;
}

std::size_t Drawing::LiveCount() const {
  return static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](const Entity& e) { return e.Alive(); }));
}

std::vector<bool> Drawing::BlockMembers() const {
  // The vector has one extra entry so a handle indexes it directly, and index 0 stays false.
  // Member handles outside that range are skipped.
  std::vector<bool> member(slots.size() + 1, false);
  for (const Entity& entity : slots) {
    if (!entity.Alive() || entity.Type() != host::kTypeBlock) continue;
    for (const host::EntityHandle handle : entity.members) {
      if (handle > 0 && static_cast<std::size_t>(handle) < member.size()) member[static_cast<std::size_t>(handle)] = true;
    }
  }
  return member;
}

}  // namespace wb
