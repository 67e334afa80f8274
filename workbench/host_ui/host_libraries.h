// The host's own libraries that the plug-in loads by name (the colour library), found in the
// folder the host adds to the loader's search.
#pragma once

namespace wb::ui {

// With `installed` false the colour library is missing: loading it by name fails, as on a host
// installed without it.
void InstallColourLibrary(bool installed);

}  // namespace wb::ui
