/*
 * Checks the loopback test and the three-argument reachability rule from tables of cases, so no
 * real network state takes part and the results don't depend on the machine's interfaces.
 */
#include "sdk/net/queue/url_reachability.h"

#include <gtest/gtest.h>

namespace Quillfern::Network {
namespace {

using ::Engine::Reachability;

TEST(UrlReachabilityTest, LoopbackHostsAreRecognisedByNameAndAddress) {
    struct Case {
        const char* url;
        bool loopback;
    };
    // The hard cases are those where a loopback text is not the host: a subdomain prefix, a path,
    // or a query behind another host. The row with a user and password shows that the host starts
    // after the '@', and the one without a closing bracket that a broken IPv6 literal has no host.
    const Case cases[] = {
        {"http://127.0.0.1:8080/api/v2/", true},
        {"http://127.1.2.3/", true},
        {"http://localhost:8080", true},
        {"https://LOCALHOST./x", true},
        {"http://[::1]:8080/a", true},
        {"http://user:pw@127.0.0.1/a", true},
        {"http://127.0.0.1?q=1", true},
        {"http://128.0.0.1/", false},
        {"http://10.0.0.1:8080/", false},
        {"http://[::2]/", false},
        {"http://localhost.example.com/", false},
        {"http://example.com/127.0.0.1", false},
        {"http://evil@example.com:80/?u=http://127.0.0.1", false},
        {"127.0.0.1:8080/a", false},
        {"http://", false},
        {"http://[::1/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsLoopbackUrl(c.url), c.loopback);
    }
}

TEST(UrlReachabilityTest, LoopbackNeedsNoOtherInterfaceButAForcedAnswerHoldsForEveryHost) {
    struct Case {
        const char* url;
        std::optional<Reachability> forced;
        bool interfacesUp;
        bool reachable;
    };
    // The last two rows set the forced answer against what host and interfaces alone would give,
    // once in each direction.
    const Case cases[] = {
        {"http://127.0.0.1:8080/", std::nullopt, false, true},
        {"http://127.0.0.1:8080/", std::nullopt, true, true},
        {"http://example.com/", std::nullopt, false, false},
        {"http://example.com/", std::nullopt, true, true},
        {"http://127.0.0.1:8080/", Reachability::NotReachable, true, false},
        {"http://example.com/", Reachability::ReachableViaLocalAreaNetwork, false, true},
    };
    for (const auto& c : cases) {
        // In the trace -1 stands for no forced answer.
        SCOPED_TRACE(::testing::Message() << c.url << " forced=" << (c.forced ? static_cast<int>(*c.forced) : -1)
                                          << " up=" << c.interfacesUp);
        EXPECT_EQ(CanReach(c.url, c.forced, c.interfacesUp), c.reachable);
    }
}

}  // namespace
}  // namespace Quillfern::Network
