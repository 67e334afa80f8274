// The host's colour library: the recent colours the plug-in offers in its colour lists. It holds
// nothing itself; the host program it is loaded into keeps the colours.
#include "workbench/colour_library/host_exports.h"

extern "C" {

__attribute__((visibility("default"))) std::int32_t GetMRUColorsSize() { return PandexHostRecentColourCount(); }

__attribute__((visibility("default"))) std::int32_t GetMRUColor(std::int32_t index) {
  return PandexHostRecentColour(index);
}

}  // extern "C"
