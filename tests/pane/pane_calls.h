// What the host heard of the pane: the pane manager's calls (with the pane id) and the camera
// manager's switches, in order, read from the workbench's journal.
#pragma once

#include <string>
#include <vector>

#include "workbench/workbench.h"

namespace pane_calls {

inline std::vector<std::string> PaneCalls(wb::Workbench& bench) {
  std::vector<std::string> calls;
  for (const wb::JournalEntry& entry : bench.GetJournal().Entries()) {
    if (entry.kind != wb::JournalEntry::Kind::HostCall) continue;
    if (entry.name.starts_with("CPaneManager::")) calls.push_back(entry.name + " " + std::to_string(entry.code));
    if (entry.name.starts_with("SetCameraManager")) calls.push_back(entry.name);
  }
  return calls;
}

}  // namespace pane_calls
