// The "serve" command: the workbench with the manager pane, as a page in a browser on this
// machine (see the README's "Use it in a browser").
#pragma once

#include <ostream>
#include <string>

namespace CLI {
class App;
class Validator;
}  // namespace CLI

namespace app::serve {

class ServeCommand {
 public:
  // Adds the command and its options to the program; `named` refuses an empty file name.
  ServeCommand(CLI::App& program, const CLI::Validator& named);

  bool Chosen() const;
  // Serves until Ctrl-C (or SIGTERM), or until the person closes the main window; 0 then.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_;
  std::string drawing_;
  int port_ = 8765;
  bool noBrowser_ = false;
};

}  // namespace app::serve
