// The journeys' checks: each prints "ok" or "FAILED" with what it checks, and the program ends
// with the counts and a non-zero exit on any failure (the test programs have no GoogleTest).
#pragma once

#include <cstdio>
#include <string>

namespace journey {

inline int passed = 0;
inline int failed = 0;

inline void Check(bool ok, const std::string& what) {
  std::printf("%s %s\n", ok ? "ok    " : "FAILED", what.c_str());
  ++(ok ? passed : failed);
}

// Prints the counts; answers the program's exit code.
inline int Finish() {
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}

}  // namespace journey
