// The 2D build as the user starts it in the docked pane of the loaded library: "Build 2D",
// "Generate all 2D", the progress dialog's "Start" and "Done".
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace journey {

// Runs pane-script lines as the scripted user and answers what they printed.
using ScriptRun = std::function<std::string(const std::string& lines)>;

// A new empty folder of this process under the system's temporary folder.
std::filesystem::path ScratchFolder(const std::string& stem);

// Builds the drawing's ticked views (`ticked` of them) into folder/2D_ and checks the files;
// then builds again with one target held open by another program and checks it is kept.
void BuildFromThePane(const ScriptRun& run, const std::filesystem::path& folder, int ticked);

}  // namespace journey
