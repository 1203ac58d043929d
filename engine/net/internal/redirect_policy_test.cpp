/*
 * Runs redirects through ResolveRedirect and then RefuseRedirect, as a chain of hops would, and
 * compares the exact refusal text, with nullopt meaning the hop may be followed.
 */
#include "engine/net/internal/redirect_policy.h"

#include <gtest/gtest.h>

namespace Engine::Internal {
namespace {

TEST(RedirectPolicyTest, OnlyTheSameHostAndNeverBackToPlainHttp) {
    struct Case {
        const char* current;
        const char* location;
        std::optional<std::string> refused;
    };
    const Case cases[] = {
        {"http://api.example.test/a", "/b", std::nullopt},
        {"http://api.example.test/a", "b?x=1", std::nullopt},
        {"http://api.example.test/a", "https://api.example.test/b", std::nullopt},
        {"http://api.example.test/a", "https://API.Example.TEST:8443/b", std::nullopt},
        {"https://api.example.test/a", "https://api.example.test:444/b", std::nullopt},
        {"https://api.example.test/a", "http://api.example.test/b", "Redirect refused: from https to http"},
        {"https://api.example.test/a", "//cdn.example.test/b", "Redirect refused: to another host"},
        {"http://api.example.test/a", "http://cdn.example.test/b", "Redirect refused: to another host"},
        {"http://api.example.test/a", "http://api.example.test.evil.test/b", "Redirect refused: to another host"},
        {"http://api.example.test/a", "http://api.example.test@evil.test/b", "Redirect refused: to another host"},
        {"http://api.example.test/a", "ftp://api.example.test/b", "Redirect refused: the scheme ftp is not served"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.current) + " -> " + c.location);
        const auto target = ResolveRedirect(c.current, c.location);
        // An assertion that ends the test here, because the target is dereferenced below.
        ASSERT_TRUE(target.has_value());
        // The original URL stays on http in these rows, so the https to http refusal can only come
        // from the current URL.
        EXPECT_EQ(RefuseRedirect("http://api.example.test/start", c.current, *target), c.refused);
    }
    // Each hop is held to the host the request was first sent to.
    EXPECT_EQ(RefuseRedirect("http://api.example.test/", "http://api.example.test/a", "http://cdn.example.test/b"),
              "Redirect refused: to another host");
}

}  // namespace
}  // namespace Engine::Internal
