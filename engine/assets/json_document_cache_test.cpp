/*
 * Tests of a cache that parses JSON text and hands back the same document for the same text. They
 * compare shared pointers for identity and use HeldBytes to see what is kept; the four sample
 * texts are equally long, so a budget can be counted in documents.
 */
#include "engine/assets/json_document_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine::Assets {
namespace {

// Ten bytes of JSON each.
const std::string A = R"({"a":1234})", B = R"({"b":1234})", C = R"({"c":1234})", D = R"({"d":1234})";

TEST(JsonDocumentCacheTest, TheSameTextGivesTheDocumentParsedTheFirstTime) {
    JsonDocumentCache cache;
    const auto first = cache.Parse(A);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((*first)["a"], 1234);
    EXPECT_EQ(cache.Parse(std::string(A)), first) << "a copy of the text finds it too";
    EXPECT_NE(cache.Parse(B), first);
    EXPECT_EQ(cache.HeldBytes(), A.size() + B.size());
    EXPECT_EQ(cache.Parse("{not json"), nullptr);
    EXPECT_EQ(cache.HeldBytes(), A.size() + B.size()) << "a text that does not parse is not kept";
}

TEST(JsonDocumentCacheTest, PastTheBudgetTheDocumentsUsedLeastRecentlyGo) {
    JsonDocumentCache cache(3 * A.size());
    // Holding these pointers keeps a dropped document alive, so a fresh parse cannot reuse its
    // address and pass for the old one.
    const auto a = cache.Parse(A), b = cache.Parse(B), c = cache.Parse(C);
    EXPECT_EQ(cache.Parse(A), a);  // A used again: B is now the oldest
    const auto d = cache.Parse(D);
    EXPECT_EQ(cache.HeldBytes(), 3 * A.size());
    struct Case {
        const std::string* text;
        std::shared_ptr<const nlohmann::json> before;
        bool kept;
    };
    // B comes last because parsing it again stores it and pushes another document out, which would
    // spoil any check after it.
    for (const Case& k : {Case{&A, a, true}, Case{&C, c, true}, Case{&D, d, true}, Case{&B, b, false}}) {
        SCOPED_TRACE(*k.text);
        EXPECT_EQ(cache.Parse(*k.text) == k.before, k.kept);
    }
    // A text larger than the whole budget is parsed and handed out, never kept.
    const std::string large = R"({"large":")" + std::string(4 * A.size(), 'x') + R"("})";
    EXPECT_NE(cache.Parse(large), cache.Parse(large));
    EXPECT_EQ(cache.HeldBytes(), 3 * A.size());
}

}  // namespace
}  // namespace Engine::Assets
