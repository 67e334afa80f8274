// Routes, headers and the event stream.
#include "app/serve/http_service.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/serve/output_files.h"
#include "app/serve/page_request.h"
#include "app/serve/web_assets.h"

namespace app::serve {
namespace {

// 256 MiB, or 268,435,456 bytes; a 2D file larger than this is answered as if it did not exist.
constexpr std::uintmax_t kLargestDownload = 256ULL * 1024 * 1024;
// The longest one chunk of the event stream waits for a new version before it sends a beat comment
// instead.
constexpr auto kStreamBeat = std::chrono::seconds(15);

// The page's own files and the UI are never framed, cached or sent on with the address (it
// holds the key).
void CommonHeaders(httplib::Response& response) {
  // Called by the pre-routing handler before the gate is asked, so refusals carry these headers as
  // well as answers.
  response.set_header("Cache-Control", "no-store");
  response.set_header("X-Content-Type-Options", "nosniff");
  response.set_header("Referrer-Policy", "no-referrer");
  response.set_header("X-Frame-Options", "DENY");
  response.set_header("Content-Security-Policy",
                      "default-src 'none'; script-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
                      "connect-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'none'");
}

void Send(httplib::Response& response, const Reply& reply) {
  response.status = reply.status;
  response.set_content(reply.body, reply.contentType.c_str());
}

void SendError(httplib::Response& response, int status, const std::string& message) {
  Send(response, {status, nlohmann::json{{"error", message}}.dump(), "application/json"});
}

std::optional<std::string> Header(const httplib::Request& request, const char* name) {
  if (!request.has_header(name)) return std::nullopt;
  return request.get_header_value(name);
}

// The key comes from the X-Pandex-Key header when that header is present, otherwise from the "key"
// query parameter; the gate decides from these facts alone.
RequestFacts FactsOf(const httplib::Request& request) {
  RequestFacts facts;
  facts.method = request.method;
  facts.path = request.path;
  facts.key = request.has_header("X-Pandex-Key") ? request.get_header_value("X-Pandex-Key") : request.get_param_value("key");
  facts.host = Header(request, "Host");
  facts.origin = Header(request, "Origin");
  facts.fetchSite = Header(request, "Sec-Fetch-Site");
  facts.bodySize = request.body.size();
  return facts;
}

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in && !in.eof()) throw std::runtime_error("cannot read " + file.filename().string());
  return content.str();
}

}  // namespace

HttpService::HttpService(RequestGate& gate, UiThread& ui, ScreenAccess access)
    : gate_(gate), ui_(ui), access_(std::move(access)) {}

void HttpService::Install(httplib::Server& server) {
  // Runs before every route: returning Unhandled lets the matching route run, while Handled ends
  // the request with the gate's status and reason as a JSON error.
  server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    CommonHeaders(response);
    const GateAnswer answer = gate_.Check(FactsOf(request));
    if (answer.Allowed()) return httplib::Server::HandlerResponse::Unhandled;
    SendError(response, answer.status, answer.reason);
    return httplib::Server::HandlerResponse::Handled;
  });

  // The page names its files with the key, which it reads from its own address.
  server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
    std::string page(FindWebAsset("index.html")->body);
    // 5 is the length of "%KEY%"; every occurrence in the page is replaced with the gate's secret,
    // searching on from where the last one was put in.
    for (std::size_t at = page.find("%KEY%"); at != std::string::npos; at = page.find("%KEY%", at)) {
      page.replace(at, 5, gate_.Secret());
    }
    response.set_content(page, "text/html; charset=utf-8");
  });
  server.Get(R"(/(app\.js|style\.css))", [](const httplib::Request& request, httplib::Response& response) {
    const std::optional<WebAsset> asset = FindWebAsset(request.matches[1].str());
    response.set_content(std::string(asset->body), std::string(asset->contentType).c_str());
  });

  server.Get("/api/state", [this](const httplib::Request&, httplib::Response& response) {
    // The state is read on the UI thread: no action is queued, only the reply that reads
    // access_.state there.
    Send(response, ui_.Call(nullptr, [this] { return Reply{200, access_.state()}; }, false));
  });

  server.Post("/api/action", [this](const httplib::Request& request, httplib::Response& response) {
    try {
      // The parsed action is thrown away; only the check matters here, and access_.act reads the
      // body again on the UI thread.
      ReadPageAction(request.body);  // refused here, before it takes the UI thread's time
    } catch (const RequestError& error) {
      SendError(response, 400, error.what());
      return;
    }
    // Captured by value so the queued action still holds the body if it runs after this handler
    // has stopped waiting.
    const std::string body = request.body;
    Send(response, ui_.Call([this, body] { access_.act(body); }, [this] { return Reply{200, access_.state()}; }, true));
  });

  // Server-sent events: the screen's version each time it moves on, a comment now and then so
  // that a closed tab is noticed.
  server.Get("/api/events", [this](const httplib::Request&, httplib::Response& response) {
    // fetch_add returns the count before this stream, so with kMaxEventStreams at 8 the ninth tab
    // sees 8 and is refused; the count is put back here because no done callback will run for it.
    if (streams_.fetch_add(1) >= kMaxEventStreams) {
      streams_.fetch_sub(1);
      SendError(response, 503, "too many open tabs");
      return;
    }
    auto seen = std::make_shared<std::uint64_t>(0);
    response.set_chunked_content_provider(
        "text/event-stream",
        [this, seen](std::size_t, httplib::DataSink& sink) {
          if (ui_.Stopping()) return false;
          const std::uint64_t version = ui_.WaitForVersionAfter(*seen, kStreamBeat);
          if (ui_.Stopping()) return false;
          // A "data:" line is an event the page's EventSource receives; a line starting with ":"
          // is a comment it ignores, which still makes a write fail once the tab is gone.
          const std::string message = version > *seen ? "data: " + std::to_string(version) + "\n\n" : ": beat\n\n";
          *seen = version;
          // A failed write returns false, which ends the stream; the done callback then frees its
          // place in the count.
          return sink.write(message.data(), message.size());
        },
        [this](bool) { streams_.fetch_sub(1); });
  });

  server.Get(R"(/api/files/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    // Shared: an answer that comes after this request gave up waiting still has its place.
    auto folder = std::make_shared<std::filesystem::path>();
    const Reply located = ui_.Call(nullptr, [this, folder] {
      *folder = access_.outputFolder();
      return Reply{};
    }, false);
    // Any status other than 200 from the UI thread's side is sent back as it came.
    if (located.status != 200) {
      Send(response, located);
      return;
    }
    const std::optional<std::filesystem::path> file = ResolveOutputFile(*folder, request.matches[1].str());
    std::error_code error;
    // When the size cannot be read, error is set and the request is refused as well.
    if (!file || std::filesystem::file_size(*file, error) > kLargestDownload || error) {
      SendError(response, 404, "no such 2D drawing");
      return;
    }
    const bool svg = file->extension() == ".svg";
    // DXF is always sent as an attachment; SVG is only sent that way when "download=1" is asked
    // for, otherwise it is shown inline.
    if (request.get_param_value("download") == "1" || !svg) {
      std::string shown = file->filename().string();
      // Quotes, backslashes and every byte with the high bit set become '_', so the quoted
      // filename holds only ASCII; for example, a"b.svg is sent as a_b.svg.
      std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '"' || c == '\\' || (c & 0x80) != 0; }, '_');
      response.set_header("Content-Disposition", "attachment; filename=\"" + shown + "\"");
    }
    // A preview is shown as a picture only: whatever a merged file brought in cannot run.
    response.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; sandbox");
    response.set_content(ReadWhole(*file), svg ? "image/svg+xml" : "application/dxf");
  });
}

}  // namespace app::serve
