// Output folders named on the command line, made the one careful way.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace app {

// The folder as an absolute path, made (and said on `out`) when only its last part is missing.
// Throws std::runtime_error when more is missing, since a whole new tree is more likely a
// mistyped path than a wish, and when the name is a file's.
std::filesystem::path MakeOutputFolder(const std::string& folder, std::ostream& out);

}  // namespace app
