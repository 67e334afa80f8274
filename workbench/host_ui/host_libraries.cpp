// Adding and removing the folder of the host's libraries in the loader's search.
#include "workbench/host_ui/host_libraries.h"

#include "framework/dynamic_library.h"

namespace wb::ui {

void InstallColourLibrary(bool installed) {
#ifdef PANDEX_HOST_LIBRARY_DIR
  framework::RemoveLibraryFolder(PANDEX_HOST_LIBRARY_DIR);
  if (installed) framework::AddLibraryFolder(PANDEX_HOST_LIBRARY_DIR);
#else
  static_cast<void>(installed);  // no colour library is built for this platform
#endif
}

}  // namespace wb::ui
