// Serving: the UI thread is the program's main thread; the HTTP library's threads and one
// thread that waits for Ctrl-C only hand it work or tell it to stop.
#include "app/serve/serve_command.h"

#include <CLI/CLI.hpp>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "app/serve/http_service.h"
#include "app/serve/output_files.h"
#include "app/serve/page_actions.h"
#include "app/serve/screen_state.h"
#include "app/serve/serve_session.h"

extern char** environ;

namespace app::serve {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kHttpThreads = 16;
constexpr std::size_t kLargestBody = 64 * 1024;

bool DesktopPresent() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

// The desktop's opener, started directly with the address as its one argument (no shell reads
// the address), and left to itself.
void OpenOnDesktop(const std::string& address, std::ostream& err) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    err << "pandex: could not open a browser; open the address above yourself\n";
    return;
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

ServeCommand::ServeCommand(CLI::App& program, const CLI::Validator& named) {
  command_ = program.add_subcommand(
      "serve", "Use the workbench and the manager pane in a browser on this machine, until Ctrl-C");
  command_->add_option("DRAWING", drawing_, "Drawing file, saved when you save it (default: the built-in sample house)")
      ->check(named);
  command_->add_option("--port", port_, "Port on 127.0.0.1 (0: any free port)")->check(CLI::Range(0, 65535));
  command_->add_flag("--no-browser", noBrowser_, "Only print the address; do not open it on the desktop");
}

bool ServeCommand::Chosen() const { return command_->parsed(); }

int ServeCommand::Run(std::ostream& out, std::ostream& err) const {
  // Ctrl-C and SIGTERM are taken by one thread that waits for them; every other thread,
  // started from here, keeps them blocked.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  ServeSession session(drawing_);
  UiThread ui(ScreenSignature);
  PageActions actions(session);
  const std::string secret = MakeSecret();

  httplib::Server server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kHttpThreads); };
  server.set_payload_max_length(kLargestBody);
  server.set_keep_alive_max_count(20);
  server.set_read_timeout(5, 0);
  const int port = port_ == 0 ? server.bind_to_any_port(kLoopback) : (server.bind_to_port(kLoopback, port_) ? port_ : -1);
  if (port <= 0) {
    err << "pandex: cannot listen on " << kLoopback << ":" << port_ << " (in use?)\n";
    return 1;
  }
  RequestGate gate(secret, port);
  HttpService service(gate, ui,
                      {[&] { return ScreenStateJson(session, actions.LastBuild()); },
                       [&](const std::string& body) {
                         actions.Apply(ReadPageAction(body), ui.Depth());
                         // The person closed the main window: the workbench ends.
                         if (!::IsWindow(session.Frame().m_hWnd)) ui.Stop();
                       },
                       [&] { return OutputFolder(session.DrawingFile()); }});
  service.Install(server);

  const std::string address = "http://" + std::string(kLoopback) + ":" + std::to_string(port) + "/?key=" + secret;
  out << "Pandex serves " << session.Title() << " at " << address << "\nCtrl-C stops it; the drawing is saved only when you save it.\n"
      << std::flush;

  std::thread listener([&server] { server.listen_after_bind(); });
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    ui.Stop();
  });
  if (!noBrowser_ && DesktopPresent()) OpenOnDesktop(address, err);

  ui.Run();
  server.stop();
  listener.join();
  // The waiting thread ends on a signal; when the window was closed, it is sent one.
  kill(getpid(), SIGTERM);
  stopper.join();
  out << "Stopped.\n";
  return 0;
}

}  // namespace app::serve
