// What every request to `pandex serve` must pass before anything looks at it: the run's
// secret, a Host header naming this server (no other name may be bound to it by a hostile
// page's DNS), an Origin, if any, of this server's own page, sizes within bounds, and a rate
// that a person with a few tabs never reaches.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace app::serve {

// The parts of a request the gate looks at, whatever HTTP library read them.
struct RequestFacts {
  std::string method;
  std::string path;
  std::string key;  // the X-Pandex-Key header, else the "key" query parameter
  std::optional<std::string> host;
  std::optional<std::string> origin;
  std::optional<std::string> fetchSite;  // Sec-Fetch-Site
  std::size_t bodySize = 0;
};

struct GateAnswer {
  int status = 200;  // 200: let through
  std::string reason;
  bool Allowed() const { return status == 200; }
};

struct GateLimits {
  std::size_t maxBody = 64 * 1024;
  std::size_t maxPath = 1024;
  double burst = 400.0;      // requests at once
  double perSecond = 200.0;  // requests a second, over time
};

// 32 random bytes as 64 hexadecimal digits, from the system's random source.
std::string MakeSecret();

class RequestGate {
 public:
  using Clock = std::chrono::steady_clock;

  RequestGate(std::string secret, int port, GateLimits limits = {});

  // Safe to call from several threads at once.
  GateAnswer Check(const RequestFacts& request, Clock::time_point now);
  GateAnswer Check(const RequestFacts& request) { return Check(request, Clock::now()); }

  const std::string& Secret() const { return secret_; }
  int Port() const { return port_; }

 private:
  bool HostAllowed(std::string_view host) const;
  bool OriginAllowed(std::string_view origin) const;
  bool TakeToken(Clock::time_point now);

  std::string secret_;
  int port_;
  GateLimits limits_;
  std::mutex mutex_;
  double tokens_;
  std::optional<Clock::time_point> lastRefill_;
};

}  // namespace app::serve
