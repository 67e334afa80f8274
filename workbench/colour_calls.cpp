// Host calls on colours: the current scheme, a colour index's RGB, the colour picker, and the
// two functions the host program exports for its colour library (ColorMRU), which reads the
// recent colours through them.
#include "shell/host/qeldll_dialogs.h"
#include "workbench/colour_library/host_exports.h"
#include "workbench/host_call_support.h"

using namespace wb;

std::int32_t GetCurrentScheme() {
  if (auto fault = call::Fault(__func__)) return *fault;
  call::JournalHostCall(__func__);
  return Workbench::Get().Colours().scheme;
}

host::ColorRef _wn3_inq_color(std::int32_t colorIndex) {
  if (auto fault = call::Fault(__func__)) return static_cast<host::ColorRef>(*fault);
  const ColourState& colours = Workbench::Get().Colours();
  if (colorIndex < 0 || colorIndex >= kPaletteSize) return 0;
  return colours.palette[static_cast<std::size_t>(colorIndex)];
}

// A colour chosen becomes the newest recent colour, as the host's picker keeps them.
std::int32_t force_get_color_from_dialog(std::int32_t currentColor) {
  if (auto fault = call::Fault(__func__)) return *fault;
  call::JournalHostCall(__func__);
  const UserQuestions& questions = Workbench::Get().Questions();
  const std::optional<std::int32_t> chosen =
      questions.pickColour ? questions.pickColour(currentColor) : std::optional<std::int32_t>();
  if (!chosen || *chosen < 0 || *chosen >= kPaletteSize) return -1;
  Workbench::Get().Colours().UseColour(*chosen);
  return *chosen;
}

extern "C" std::int32_t PandexHostRecentColourCount() {
  if (auto fault = call::Fault("GetMRUColorsSize")) return *fault;
  return static_cast<std::int32_t>(Workbench::Get().Colours().recent.size());
}

extern "C" std::int32_t PandexHostRecentColour(std::int32_t index) {
  if (auto fault = call::Fault("GetMRUColor")) return *fault;
  const std::vector<std::int32_t>& recent = Workbench::Get().Colours().recent;
  if (index < 0 || static_cast<std::size_t>(index) >= recent.size()) return -1;
  return recent[static_cast<std::size_t>(index)];
}
