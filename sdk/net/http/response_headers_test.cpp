/*
 * Checks header lookup both directly through FindHeader and through WebRequestResponse::GetHeader,
 * which must agree for every name tried.
 */
#include "sdk/net/http/response_headers.h"

#include <gtest/gtest.h>

#include <optional>

#include "sdk/net/http/web_request_response.h"

namespace Quillfern::Backend {
namespace {

TEST(ResponseHeadersTest, NamesMatchInAnyLetterCase) {
    const ResponseHeaders headers{{"ETag", "\"v1\""}, {"x-quill-time", "1800000100"}, {"Content-Length", "4"}};
    const struct {
        const char* Name;
        std::optional<std::string> Value;
    } cases[] = {
        {"ETag", "\"v1\""},      {"etag", "\"v1\""},      {"ETAG", "\"v1\""},      {"X-Quill-Time", "1800000100"},
        {"content-length", "4"}, {"E-Tag", std::nullopt}, {"ETag ", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string* found = FindHeader(headers, c.Name);
        EXPECT_EQ(found ? std::optional(*found) : std::nullopt, c.Value);
        const WebRequestResponse response(true, headers, std::nullopt, nullptr);
        // GetHeader returns text rather than a pointer, so an absent header becomes "".
        EXPECT_EQ(response.GetHeader(c.Name), c.Value.value_or(""));
    }
}

TEST(ResponseHeadersTest, TheExactSpellingWinsOverAnother) {
    const ResponseHeaders headers{{"ETAG", "upper"}, {"ETag", "exact"}, {"etag", "lower"}};
    ASSERT_NE(FindHeader(headers, "ETag"), nullptr);
    EXPECT_EQ(*FindHeader(headers, "ETag"), "exact");
    EXPECT_EQ(*FindHeader(headers, "etag"), "lower");
    // No entry is spelled this way, so the test asks for some match without fixing which of the
    // three it is.
    EXPECT_NE(FindHeader(headers, "Etag"), nullptr);
}

}  // namespace
}  // namespace Quillfern::Backend
