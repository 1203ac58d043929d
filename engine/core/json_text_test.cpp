/*
 * Runs JsonTextField over found, empty, wrongly typed and missing members and over nodes that are
 * not objects; the "?" fallback tells an empty text that was found from a member that was not.
 */
#include "engine/core/json_text.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(JsonTextField, ATextMemberOrTheFallback) {
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"name": "Card"})", "Card"}, {R"({"name": ""})", ""}, {R"({"name": 3})", "?"}, {R"({"name": null})", "?"},
        {R"({"other": "x"})", "?"},      {R"(["name"])", "?"},    {R"("name")", "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(JsonTextField(nlohmann::json::parse(c.json), "name", "?"), c.expected);
    }
    EXPECT_EQ(JsonTextField(nlohmann::json::parse(R"({"name": 3})"), "name"), "");
}

}  // namespace
}  // namespace Engine
