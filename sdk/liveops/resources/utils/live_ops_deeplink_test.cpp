/*
 * Checks link validation, parsing, typed lookups and the text form, mostly through tables of
 * cases. Validation is also compared with the regular expression it stands in for, so a change to
 * either one that alters a listed result shows up here.
 */
#include "sdk/liveops/resources/utils/live_ops_deeplink.h"

#include <gtest/gtest.h>

#include <regex>

namespace LiveOps {
namespace {

using Map = LiveOpsDeeplink::ParameterMap;

TEST(LiveOpsDeeplinkTest, ValidityRefusesHttpSchemesOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"x://y", true}, {"harrowdeck://liveops", true}, {"http://liveops", false}, {"https://liveops", false},
        {"x://", false}, {"no link here", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LiveOpsDeeplink::IsValid(std::string(text)), valid);
    }
    EXPECT_FALSE(LiveOpsDeeplink::IsValid(std::nullopt));
}

TEST(LiveOpsDeeplinkTest, ValidityMatchesThePatternAndStandsLongTexts) {
    const std::regex pattern(LiveOpsDeeplink::_RegExPattern);
    // The texts sit on the edges of the pattern: refused letters before an allowed one ("sapp"),
    // only refused letters ("tps"), a line break right after the separator, no word before it, and
    // a second "://" after a failed first.
    const char* texts[] = {"sapp://x",       "shhtp://x", "s_://x",
                           "?x://y",         "a b://c",   "ht://\nx",
                           "x://\n",         "://x",      "go to hd://liveops now",
                           "http://a x://b", "tps://",    "9://z",
                           "http://a://b"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LiveOpsDeeplink::IsValid(std::string(text)), std::regex_search(std::string(text), pattern));
    }
    // This text goes to IsValid and Parse but not to std::regex_search, whose recursion could
    // exhaust the stack on 200000 digits.
    const std::string longLink = "hd://liveops?eventid=" + std::string(200000, '7');
    EXPECT_TRUE(LiveOpsDeeplink::IsValid(longLink));
    EXPECT_EQ(LiveOpsDeeplink::Parse(longLink)->Target, "liveops");
}

TEST(LiveOpsDeeplinkTest, ParseSplitsSchemeTargetAndParameters) {
    struct Case {
        const char* text;
        const char* scheme;
        const char* target;
        std::optional<Map> parameters;
    };
    // The last two rows cover the odd pieces: "=x" is dropped, "a=" keeps its name without a
    // value, the empty piece between two "&" becomes an empty name, and the second "a" overwrites
    // the value but keeps the first place.
    const Case cases[] = {
        {"hd://liveops?eventid=512&foo", "hd", "liveops", Map{{"eventid", "512"}, {"foo", std::nullopt}}},
        {"HD://LiveOps?EventId=7", "hd", "liveops", Map{{"eventid", "7"}}},
        {"hd://universal?", "hd", "universal", std::nullopt},
        {"hd://liveops", "hd", "liveops", std::nullopt},
        {"hd://liveops?=x&a=&b=1", "hd", "liveops", Map{{"a", std::nullopt}, {"b", "1"}}},
        {"hd://liveops?a=1&&a=2", "hd", "liveops", Map{{"a", "2"}, {"", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto link = LiveOpsDeeplink::Parse(std::string(c.text));
        // Stops the test here on failure, since the lines below dereference `link`.
        ASSERT_TRUE(link);
        EXPECT_EQ(link->UrlScheme, c.scheme);
        EXPECT_EQ(link->Target, c.target);
        EXPECT_EQ(link->Parameters, c.parameters);
    }
    // The first "?" inside the scheme's "://" leaves no target.
    EXPECT_FALSE(LiveOpsDeeplink::Parse(std::string("a?:/b x://y")));
    EXPECT_FALSE(LiveOpsDeeplink::Parse(std::string("http://liveops?eventid=1")));
}

TEST(LiveOpsDeeplinkTest, QueriesAndTextFormRoundTrip) {
    const auto link = LiveOpsDeeplink::Parse(std::string("Hd://Universal?eventtype=Themed&eventid=12x"));
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->IsLiveOpsLink());
    // Starts at a value other than the expected one, so the check proves that the call wrote it;
    // `id` below starts at 5 for the same reason.
    LiveOpsDeeplinkType type = LiveOpsDeeplinkType::universal;
    EXPECT_TRUE(link->IsEventTypeParameter(type));
    EXPECT_EQ(type, LiveOpsDeeplinkType::themed);
    int id = 5;
    // "12x" starts with digits but is not a number as a whole, so the call must fail and leave 0,
    // not 12 or the earlier 5.
    EXPECT_FALSE(link->IsEventIdParameter(id));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(link->ToString(), "hd://universal?eventtype=themed&eventid=12x");
    EXPECT_EQ(LiveOpsDeeplink::Parse(link->ToString())->Parameters, link->Parameters);

    const auto numbered = LiveOpsDeeplink::Parse(std::string("hd://liveops?eventtype=2&eventid=512"));
    ASSERT_TRUE(numbered);
    EXPECT_TRUE(numbered->IsEventTypeParameter(type));
    EXPECT_EQ(type, LiveOpsDeeplinkType::universal);
    EXPECT_TRUE(numbered->IsEventIdParameter(id));
    EXPECT_EQ(id, 512);

    const auto other = LiveOpsDeeplink::Parse(std::string("hd://shop"));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->IsLiveOpsLink());
    // A failed lookup has to clear what the caller passed in, otherwise a value from an earlier
    // query could be taken for this link's.
    std::optional<std::string> value = "stale";
    EXPECT_FALSE(other->IsParameter("eventid", value));
    EXPECT_FALSE(value);
    EXPECT_FALSE(other->IsEventTypeParameter(type));
    EXPECT_EQ(type, LiveOpsDeeplinkType::any);
}

}  // namespace
}  // namespace LiveOps
