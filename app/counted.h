// "1 entity", "2 entities": a count with its noun in the right number.
#pragma once

#include <string>

namespace app {

inline std::string Counted(long long count, const std::string& one, const std::string& many) {
  return std::to_string(count) + ' ' + (count == 1 ? one : many);
}

}  // namespace app
