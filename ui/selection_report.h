// The text report of a selection: its general cameras, sections and plans with their cameras,
// as the names they have now, one line each, every line ended by CR LF.
#pragma once

#include <string>

class HRSelection;

std::string SelectionReportText(const HRSelection& selection, const std::string& indent);
