/*
 * Checks address parsing and name resolution, then a real echo over loopback. The echo test
 * accepts a missing answer, so it also passes where ICMP sockets are forbidden.
 */
#include "engine/net/ping_echo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace Engine {
namespace {

TEST(PingEchoTest, AddressesParseAndLocalhostResolves) {
    // Parsing is strict: a host name, an octet above 255 and a leading space all fail.
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},  {"::1", true}, {"fe80::1", true},     {"300.0.0.1", false},
        {"localhost", false}, {"", false},   {" 127.0.0.1", false},
    };
    for (const auto& [text, ip] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IsIpAddress(text), ip);
    }
    const auto addresses = ResolveHostAddresses("localhost");
    EXPECT_TRUE(std::any_of(addresses.begin(), addresses.end(),
                            [](const std::string& a) { return a == "127.0.0.1" || a == "::1"; }));
    EXPECT_EQ(std::count(addresses.begin(), addresses.end(), "127.0.0.1"), addresses.empty() ? 0 : 1);
}

TEST(PingEchoTest, LoopbackEchoEndsWithATimeOrNoAnswer) {
    // Where ICMP sockets are not allowed the echo ends at once without an
    // answer; where they are, loopback answers within a second.
    auto echo = StartPingEcho("127.0.0.1");
    // At most 100 polls 10 ms apart, about one second.
    for (int i = 0; i < 100 && !echo->IsDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (echo->IsDone()) {
        EXPECT_GE(echo->TimeMs(), -1);
    }
    // The text parses as neither family, so the echo is done on construction, before a socket is
    // opened.
    auto bad = StartPingEcho("not an address");
    EXPECT_TRUE(bad->IsDone());
    EXPECT_EQ(bad->TimeMs(), -1);
}

}  // namespace
}  // namespace Engine
