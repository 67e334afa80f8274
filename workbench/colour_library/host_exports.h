// What the host program exports to its colour library: the colours the user chose last, newest
// first. The library is loaded by name at run time and finds these in the program.
#pragma once

#include <cstdint>

extern "C" {
std::int32_t PandexHostRecentColourCount();
// The colour index at a place of the list; -1 outside it.
std::int32_t PandexHostRecentColour(std::int32_t index);
}
