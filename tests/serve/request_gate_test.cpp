// The checks every request to the server passes: key, host, origin, sizes and rate.
#include "app/serve/request_gate.h"

#include <gtest/gtest.h>

#include <set>

namespace app::serve {
namespace {

// Drives RequestGate::Check with RequestFacts made from one allowed baseline, changing one fact at
// a time and reading the GateAnswer's status and reason. A gate keeps its rate state across calls,
// so the rate test passes explicit time points. MakeSecret and the constructor's refusal of an
// empty secret are checked last.
constexpr int kPort = 4711;
const std::string kSecret(64, 'a');

// The baseline leaves origin, fetchSite and body size at their defaults and still passes, so only
// facts that are present and wrong are refused.
RequestFacts Good() {
  RequestFacts facts;
  facts.method = "GET";
  facts.path = "/api/state";
  facts.key = kSecret;
  facts.host = "127.0.0.1:4711";
  return facts;
}

TEST(RequestGate, LetsThePagesOwnRequestsThrough) {
  RequestGate gate(kSecret, kPort);
  EXPECT_TRUE(gate.Check(Good()).Allowed());
  RequestFacts post = Good();
  post.method = "POST";
  post.host = "localhost:4711";
  post.origin = "http://localhost:4711";
  post.fetchSite = "same-origin";
  // Exactly 64 KiB is allowed; one byte more gives 413 below.
  post.bodySize = 64 * 1024;
  EXPECT_TRUE(gate.Check(post).Allowed());
}

TEST(RequestGate, RefusesAnyoneWithoutTheKey) {
  RequestGate gate(kSecret, kPort);
  // Each key differs from the secret by length, by its last or first character, or by a trailing
  // NUL. Each one gets the same 403 and reason.
  for (const std::string& key : {std::string(), std::string(63, 'a'), std::string(65, 'a'), std::string(63, 'a') + "b",
                                 "b" + std::string(63, 'a'), kSecret + '\0'}) {
    RequestFacts facts = Good();
    facts.key = key;
    const GateAnswer answer = gate.Check(facts);
    EXPECT_EQ(answer.status, 403) << key;
    EXPECT_EQ(answer.reason, "missing or wrong key");
  }
}

// A page elsewhere that makes its own name resolve to 127.0.0.1 still sends its own name.
TEST(RequestGate, RefusesOtherHostsOriginsAndCrossSiteRequests) {
  RequestGate gate(kSecret, kPort);
  for (const std::optional<std::string>& host :
       {std::optional<std::string>(), std::optional<std::string>("attacker.example:4711"),
        std::optional<std::string>("127.0.0.1:4712"), std::optional<std::string>("127.0.0.1"),
        std::optional<std::string>("127.0.0.1:4711.attacker.example"), std::optional<std::string>("[::1]:4711")}) {
    RequestFacts facts = Good();
    facts.host = host;
    EXPECT_EQ(gate.Check(facts).status, 403) << host.value_or("(none)");
  }
  // A different scheme, a different port, a trailing slash, an empty string and "null" are all
  // refused, so the origin is matched whole. An origin left out, as in Good(), passes.
  for (const std::string origin : {"http://attacker.example", "null", "https://127.0.0.1:4711", "http://127.0.0.1:4712",
                                   "http://127.0.0.1:4711/", ""}) {
    RequestFacts facts = Good();
    facts.origin = origin;
    EXPECT_EQ(gate.Check(facts).reason, "foreign origin") << origin;
  }
  // "same-site" is refused as well; only "same-origin" passed in the test above.
  for (const std::string site : {"cross-site", "same-site"}) {
    RequestFacts facts = Good();
    facts.fetchSite = site;
    EXPECT_EQ(gate.Check(facts).reason, "cross-site request") << site;
  }
}

TEST(RequestGate, BoundsMethodsPathsAndBodies) {
  RequestGate gate(kSecret, kPort);
  RequestFacts facts = Good();
  facts.method = "DELETE";
  EXPECT_EQ(gate.Check(facts).status, 405);
  facts = Good();
  facts.path = "/" + std::string(1024, 'x');
  EXPECT_EQ(gate.Check(facts).status, 414);
  facts = Good();
  facts.bodySize = 64 * 1024 + 1;
  EXPECT_EQ(gate.Check(facts).status, 413);
}

// A burst is let through, then the rate: one request per 1/perSecond seconds.
TEST(RequestGate, RefusesMoreThanTheRateAndRecovers) {
  // This gate allows a burst of 5 and then 10 per second, so one request comes back every 100 ms.
  RequestGate gate(kSecret, kPort, GateLimits{64 * 1024, 1024, 5.0, 10.0});
  const RequestGate::Clock::time_point start{};
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(gate.Check(Good(), start).Allowed()) << i;
  EXPECT_EQ(gate.Check(Good(), start).status, 429);
  // Strangers use up the rate too: refusing them must stay cheap.
  RequestFacts stranger = Good();
  stranger.key.clear();
  // At 50 ms less than one request has come back. The keyless stranger is answered 429 rather than
  // 403, so the rate is checked before the key.
  EXPECT_EQ(gate.Check(stranger, start + std::chrono::milliseconds(50)).status, 429);
  // At 150 ms one request is back: it passes, and the next one at the same instant is refused.
  EXPECT_TRUE(gate.Check(Good(), start + std::chrono::milliseconds(150)).Allowed());
  EXPECT_EQ(gate.Check(Good(), start + std::chrono::milliseconds(150)).status, 429);
  // After 10 s the gate lets requests through again.
  EXPECT_TRUE(gate.Check(Good(), start + std::chrono::seconds(10)).Allowed());
}

TEST(RequestGate, SecretsAreLongAndNeverRepeat) {
  std::set<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    const std::string secret = MakeSecret();
    EXPECT_EQ(secret.size(), 64U);
    EXPECT_EQ(secret.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(seen.insert(secret).second);
  }
  EXPECT_THROW(RequestGate("", kPort), std::invalid_argument);
}

}  // namespace
}  // namespace app::serve
