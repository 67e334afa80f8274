// Argument checks and parse error lines of the pandex command line.
#include "app/argument_checks.h"

#include <cerrno>
#include <cstdlib>

namespace app {
namespace {

// A text is a number only when strtod uses up every character and reports no range error. So
// "1.5e3" passes, "12abc" fails at 'a', "1e999" fails with ERANGE, and an empty text fails before
// any parsing.
bool IsNumber(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  // errno is cleared first because strtod only sets it on a range error and never resets it, so a
  // stale ERANGE would otherwise fail a good number.
  errno = 0;
  static_cast<void>(std::strtod(text.c_str(), &end));
  return end == text.c_str() + text.size() && errno != ERANGE;
}

// An argument that looks like an option the command does not have.
bool UnknownOption(const CLI::App& command, const std::string& argument) {
  // Only texts of two or more characters that start with '-' can be options. "--" itself and
  // negative numbers such as "-3.5" stay values.
  if (argument.size() < 2 || argument[0] != '-' || argument == "--" || IsNumber(argument)) return false;
  // For "--name=value" only "--name" is looked up among the command's options.
  const std::string name = argument.substr(0, argument.find('='));
  return command.get_option_no_throw(name) == nullptr;
}

}  // namespace

const CLI::Validator& NonEmptyName() {
  static const CLI::Validator check(
      [](const std::string& value) { return value.empty() ? std::string("an empty name is no file or folder") : ""; },
      "", "non-empty name");
  return check;
}

const CLI::Validator& Number() {
  static const CLI::Validator check(
      [](const std::string& value) { return IsNumber(value) ? std::string() : '"' + value + "\" is not a number"; },
      "", "number");
  return check;
}

// Walks argv after the program name. The first argument equal to a subcommand's name picks the
// command. After that, the first argument before "--" that the command has no option for gets the
// hint about "--" appended, naming that argument. With no subcommand, or no such argument, the
// plain line is returned.
std::string ParseErrorLine(const CLI::App& app, const CLI::ParseError& error, int argc, const char* const* argv) {
  std::string line = std::string(error.what()) + " (see pandex --help)";
  const CLI::App* command = nullptr;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Arguments after "--" are not options, so the scan stops there.
    if (argument == "--") break;
    if (command == nullptr) {
      for (const CLI::App* sub : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (sub->get_name() == argument) command = sub;
      }
    } else if (UnknownOption(*command, argument)) {
      return line + "; a name that starts with '-' goes after --, with every option before it, as in: pandex " +
             command->get_name() + " ... -- " + argument;
    }
  }
  return line;
}

}  // namespace app
