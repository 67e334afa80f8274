// The request checks, in the order that refuses a stranger before it costs anything.
#include "app/serve/request_gate.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <stdexcept>

namespace app::serve {
namespace {

// Host and Origin checks accept only these two names, each followed by this gate's port, so any
// other spelling of the same machine is refused.
constexpr std::array<const char*, 2> kLoopbackNames = {"127.0.0.1", "localhost"};

// Compares without stopping at the first difference, so the time taken tells nothing about
// how much of a guessed key was right.
bool SameSecret(std::string_view given, std::string_view secret) {
  // A length mismatch sets a bit before the loop, so a key that is only a prefix of the secret
  // still fails. For example, secret "ab" and key "a" start at 1 and stay non-zero. The loop
  // always runs secret.size() times and reads '\0' past the end of a shorter key.
  unsigned char difference = given.size() == secret.size() ? 0 : 1;
  for (std::size_t i = 0; i < secret.size(); ++i) {
    const char c = i < given.size() ? given[i] : '\0';
    difference = static_cast<unsigned char>(difference | (c ^ secret[i]));
  }
  return difference == 0;
}

}  // namespace

std::string MakeSecret() {
  std::array<unsigned char, 32> bytes{};
  std::ifstream random("/dev/urandom", std::ios::binary);
  random.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  // The stream fails when fewer than 32 bytes arrive, so a short read throws instead of returning
  // a secret with zero bytes in it.
  if (!random) throw std::runtime_error("cannot read the system's random source");
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string secret;
  for (const unsigned char byte : bytes) {
    // The high nibble is written first, so byte 0xA7 appends "a7" and 32 bytes give 64 characters.
    secret += kDigits[byte >> 4];
    secret += kDigits[byte & 0xF];
  }
  return secret;
}

// The bucket starts full, so a new gate lets a whole burst through at once.
RequestGate::RequestGate(std::string secret, int port, GateLimits limits)
    : secret_(std::move(secret)), port_(port), limits_(limits), tokens_(limits.burst) {
  // With an empty secret the comparison loop would never run, and an empty key would pass.
  if (secret_.empty()) throw std::invalid_argument("the server needs a secret");
}

bool RequestGate::HostAllowed(std::string_view host) const {
  // The match is exact and includes the port: with port 8765 "localhost:8765" passes, while
  // "localhost" and "example.com:8765" do not.
  const std::string port = ":" + std::to_string(port_);
  return std::any_of(kLoopbackNames.begin(), kLoopbackNames.end(),
                     [&](const char* name) { return host == std::string(name) + port; });
}

bool RequestGate::OriginAllowed(std::string_view origin) const {
  const std::string port = ":" + std::to_string(port_);
  return std::any_of(kLoopbackNames.begin(), kLoopbackNames.end(),
                     [&](const char* name) { return origin == "http://" + std::string(name) + port; });
}

bool RequestGate::TakeToken(Clock::time_point now) {
  // Check may run on several threads at once, so the bucket's two fields change only under the
  // lock.
  const std::lock_guard lock(mutex_);
  if (lastRefill_ && now > *lastRefill_) {
    const double seconds = std::chrono::duration<double>(now - *lastRefill_).count();
    // Tokens refill in proportion to the seconds since the last refill, capped at burst. With
    // perSecond 200 and 10 tokens left, a call 0.5 s later gives min(400, 110) = 110 and leaves
    // 109 after taking one.
    tokens_ = std::min(limits_.burst, tokens_ + seconds * limits_.perSecond);
  }
  // The refill time only moves forward, so a `now` read before another thread's call neither
  // refills the bucket nor rewinds the time.
  if (!lastRefill_ || now > *lastRefill_) lastRefill_ = now;
  if (tokens_ < 1.0) return false;
  tokens_ -= 1.0;
  return true;
}

GateAnswer RequestGate::Check(const RequestFacts& request, Clock::time_point now) {
  // The rate comes first: refusing costs nothing, whoever knocks.
  if (!TakeToken(now)) return {429, "too many requests"};
  // A request with no Host header is refused just like one with a wrong Host.
  if (!request.host || !HostAllowed(*request.host)) return {403, "unknown host"};
  // An absent Origin passes; only an Origin that is present must name this server.
  if (request.origin && !OriginAllowed(*request.origin)) return {403, "foreign origin"};
  // A browser names where a request comes from even when it sends no Origin.
  if (request.fetchSite && *request.fetchSite != "same-origin" && *request.fetchSite != "none") {
    return {403, "cross-site request"};
  }
  if (!SameSecret(request.key, secret_)) return {403, "missing or wrong key"};
  if (request.method != "GET" && request.method != "POST") return {405, "method not allowed"};
  if (request.path.size() > limits_.maxPath) return {414, "path too long"};
  if (request.bodySize > limits_.maxBody) return {413, "request too large"};
  // Empty braces give status 200 with an empty reason, so Allowed() is true.
  return {};
}

}  // namespace app::serve
