// The host's own work folder: its temporary files, the files of its special folders.
#pragma once

#include <filesystem>

namespace wb {

// Made on first use: the folder the session was given (Output2DState::specialFolder), else one
// of this process's own in the system's temporary folder.
std::filesystem::path HostWorkFolder();

}  // namespace wb
