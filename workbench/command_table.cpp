// Name lookup over the command families.
#include "workbench/command_table.h"

#include <exception>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

namespace wb {

namespace {

using CommandMap = std::unordered_map<std::string_view, CommandHandler>;

// Families are merged in the order given; emplace leaves an existing name alone, so when two
// families list the same name the earlier family's handler wins.
CommandMap BuildMap(std::initializer_list<std::span<const NamedCommand>> families) {
  CommandMap map;
  for (std::span<const NamedCommand> family : families) {
    for (const NamedCommand& command : family) map.emplace(command.name, command.run);
  }
  return map;
}

std::optional<host::Status> Run(const CommandMap& map, std::string_view name) {
  const auto found = map.find(name);
  // An unknown name answers nullopt, which lets the caller tell a missing command from one that
  // answered 0.
  if (found == map.end()) return std::nullopt;
  // Nothing is thrown across the host boundary: a command that fails answers 0.
  try {
    return found->second();
  } catch (const std::exception&) {
    return host::Status{0};
  }
}

}  // namespace

std::optional<host::Status> RunHostCommand(std::string_view name) {
  // Built once, on the first call; the keys are views of the families' names, so those names must
  // outlive the table.
  static const CommandMap commands = BuildMap({ViewCommands(), DisplayCommands(), Output2DCommands(), LibraryCommands()});
  return Run(commands, name);
}

std::optional<host::Status> RunHostOverlay(std::string_view name) {
  // Overlays keep their own table, so a name may be both a command and an overlay.
  static const CommandMap overlays = BuildMap({DisplayOverlays(), Output2DOverlays(), LibraryOverlays()});
  return Run(overlays, name);
}

}  // namespace wb
