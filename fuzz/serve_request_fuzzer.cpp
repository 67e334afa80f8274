// Any bytes as a request to `pandex serve`: a first line "METHOD PATH", header lines "Name:
// value" up to an empty line, then the body. Whatever they hold, the gate answers with a status
// it can give, the page request reader gives an action or a RequestError, and a file name taken
// from the path resolves to nothing but a file lying in the 2D folder. Anything else (a crash,
// a sanitizer report, another exception, a hang) is a finding.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/serve/output_files.h"
#include "app/serve/page_request.h"
#include "app/serve/request_gate.h"

namespace {

namespace fs = std::filesystem;
using namespace app::serve;

constexpr int kPort = 4711;

// A 2D folder with a drawing and its preview, beside a file that must never be handed out.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path root = fs::temp_directory_path() / ("pandex-serve-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(root / "2D_");
    std::ofstream(root / "2D_" / "house_A.svg") << "<svg/>";
    std::ofstream(root / "2D_" / "house_A.dxf") << "0\nEOF\n";
    std::ofstream(root / "house.pdx") << "drawing";
    return root / "2D_";
  }();
  return folder;
}

std::string_view Line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string Trimmed(std::string_view value) {
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  return std::string(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  RequestFacts facts;
  const std::string_view first = Line(text);
  facts.method = std::string(first.substr(0, first.find(' ')));
  facts.path = first.find(' ') == std::string_view::npos ? "" : std::string(first.substr(first.find(' ') + 1));
  for (std::string_view line = Line(text); !line.empty(); line = Line(text)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view name = line.substr(0, colon);
    const std::string value = Trimmed(line.substr(colon + 1));
    if (name == "Host") facts.host = value;
    if (name == "Origin") facts.origin = value;
    if (name == "Sec-Fetch-Site") facts.fetchSite = value;
    if (name == "X-Pandex-Key") facts.key = value;
  }
  facts.bodySize = text.size();

  static RequestGate gate(std::string(64, 'a'), kPort, GateLimits{64 * 1024, 1024, 1e12, 1e12});
  static const std::set<int> kStatuses = {200, 403, 405, 413, 414, 429};
  const GateAnswer answer = gate.Check(facts);
  if (kStatuses.count(answer.status) == 0 || answer.Allowed() != answer.reason.empty()) std::abort();

  try {
    const PageAction action = ReadPageAction(text);
    if (const auto* typed = std::get_if<TextAction>(&action)) {
      for (const char c : typed->text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
      }
    }
  } catch (const RequestError&) {
  }

  const std::string prefix = "/api/files/";
  if (facts.path.rfind(prefix, 0) == 0) {
    if (const auto file = ResolveOutputFile(Folder(), std::string_view(facts.path).substr(prefix.size()))) {
      if (file->parent_path() != fs::canonical(Folder())) std::abort();
    }
  }
  return 0;
}
