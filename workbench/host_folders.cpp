// The host's work folder and the temporary paths it hands out.
#include "workbench/host_folders.h"

#include <unistd.h>

#include <string>
#include <system_error>

#include "shell/host/qeldll_dialogs.h"
#include "workbench/host_call_support.h"

namespace wb {
namespace {

// A folder the process made for itself holds only the host's scratch files: it goes with the
// process, so that runs do not pile up folders in the system's temporary folder.
struct OwnWorkFolder {
  std::filesystem::path path;
  ~OwnWorkFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
};

}  // namespace

std::filesystem::path HostWorkFolder() {
  Output2DState& state = Workbench::Get().Output2D();
  if (state.specialFolder.empty()) {
    static OwnWorkFolder own;
    own.path = std::filesystem::temp_directory_path() / ("pandex-host-" + std::to_string(::getpid()));
    state.specialFolder = own.path;
  }
  std::error_code error;
  std::filesystem::create_directories(state.specialFolder, error);
  return state.specialFolder;
}

}  // namespace wb

// Only a plain file name is taken: a name with folders in it could lead out of the folder.
char* get_temp_path(const char* fileName) {
  using namespace wb;
  if (call::Fault(__func__) || fileName == nullptr) return nullptr;
  const std::filesystem::path name(fileName);
  if (name.empty() || name != name.filename() || name == "." || name == "..") return nullptr;
  return Workbench::Get().Memory().DuplicateText((HostWorkFolder() / name).string());
}
