// Live heap bytes of the benchmark program, counted by its own operator new and delete, so a
// case can report the most memory it held at once.
#pragma once

#include <cstddef>

namespace bench {

// Bytes live now.
std::size_t HeapLive();
// Starts a new peak at the bytes live now.
void ResetHeapPeak();
// The most bytes live at once since the last reset.
std::size_t HeapPeak();

}  // namespace bench
