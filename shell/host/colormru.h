// The host's colour library, loaded by name while the program runs: the colours the user chose
// last, newest first, as host colour indices.
#pragma once

#include <cstdint>

namespace host::colormru {

inline constexpr const char* kLibraryName = "ColorMRU.dll";
inline constexpr const char* kSizeFunction = "GetMRUColorsSize";
inline constexpr const char* kColorFunction = "GetMRUColor";

// How many recent colours there are, and the colour at a place of the list.
using GetMRUColorsSize = std::int32_t (*)();
using GetMRUColor = std::int32_t (*)(std::int32_t index);

}  // namespace host::colormru
