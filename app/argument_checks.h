// What the command line checks in its arguments beyond their form, and how its parse errors read.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace app {

// An empty name given on purpose is a mistake, not a wish for the default.
const CLI::Validator& NonEmptyName();
// A coordinate: the whole text a number (an empty one is not 0).
const CLI::Validator& Number();

// The one line a parse error prints, after "pandex: ". A name that starts with '-' reads as an
// option no command has; the line then says how to give such a name.
std::string ParseErrorLine(const CLI::App& app, const CLI::ParseError& error, int argc, const char* const* argv);

}  // namespace app
