// Asking the host to let the user choose a symbol of its library, in the section symbol folder.
#pragma once

#include <string>

// The host's answer: 1 with the folder and the name of the symbol chosen, 2 when nothing was
// chosen (the user cancelled, or the host did not tell what was chosen).
constexpr int kLibraryChosen = 1;
constexpr int kLibraryNothingChosen = 2;
int RunLibrarySelection(std::string& folder, std::string& name);

// The symbol file of a folder and a name: the folder ends in exactly one "\" before the name.
std::string SymbolFileOf(std::string folder, const std::string& name);
