// Calls into the host's main library that the dialogs use: the colour palette and picker, the
// symbol library's selection, the layers a drawing uses and the host's temporary folder.
#pragma once

#include <cstdint>

#include "shell/host/host_api.h"
#include "shell/host/host_types.h"

namespace host {
using SymbolTableHandle = std::int32_t;
using ColorRef = std::uint32_t;  // 0x00BBGGRR
}  // namespace host

extern "C" {

// --- Colours ---------------------------------------------------------------------------
// Makes the host's current colour scheme the one its colour calls answer from; answers its
// number.
std::int32_t GetCurrentScheme();
// The RGB colour of a host colour index in the current scheme (black for an index it lacks).
host::ColorRef _wn3_inq_color(std::int32_t colorIndex);
// Shows the host's colour picker over the current colour; answers the colour index chosen, or
// a negative value when the user cancelled.
std::int32_t force_get_color_from_dialog(std::int32_t currentColor);

// --- Symbol library --------------------------------------------------------------------
// The table the host's configuration symbols are read from.
extern QELDLL_DATA host::SymbolTableHandle symbol_handle;
// A host-allocated copy of a symbol's value (release with log_free); 1 when the symbol exists.
host::Status read_symbol_value(host::SymbolTableHandle table, const char* name, char** text);

// --- Layers ----------------------------------------------------------------------------
// Sets used[n] to 1 for each layer n that an entity of the drawing lies on, leaving the other
// bytes as they are. `drawingLayers` is the value the `db` block holds at byte 784.
void hdl_test_used_layers(std::int32_t drawingLayers, std::uint8_t used[256], std::int32_t mode);

// --- Files -----------------------------------------------------------------------------
// A host-allocated full path of the file name in the host's temporary folder (release with
// log_free); null when the host has no such folder.
char* get_temp_path(const char* fileName);

}  // extern "C"
