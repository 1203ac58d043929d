/*
 * Checks the text formats of deep links, notification intents and joined maps, mostly with tables
 * of cases. Each loop names its case through SCOPED_TRACE, so a failure tells which row broke.
 * Output variables start with values that no failing lookup may leave behind, which proves that
 * they are reset. The expected reasons are compared word for word, so a change of a message in the
 * parsers has to be made here too.
 */
#include <gtest/gtest.h>

#include "sdk/events/core/banners_adapter/dictionary_ext.h"
#include "sdk/events/core/banners_adapter/event_deeplink.h"
#include "sdk/events/core/banners_adapter/event_notification_intent.h"

namespace Quillfern::Events::Core {
namespace {

using Params = EventDeeplink::ParametersMap;

// Covers the split of accepted links, with the emphasis on the borders between a missing parameter
// map, an empty map and a key without a value.
TEST(EventDeeplinkTest, ValidLinksSplitIntoSchemeTargetAndParameters) {
    struct Case {
        const char* name;
        const char* link;
        const char* scheme;
        const char* target;
        // Three states matter: nullopt for no text after "?", an empty Params when every piece was
        // dropped, and a filled map.
        std::optional<Params> parameters;
    } cases[] = {
        {"custom scheme with event id and a bare key", "quest://event?eventid=42&x", "quest", "event",
         Params{{"eventid", "42"}, {"x", std::nullopt}}},
        {"capitals are lowered everywhere", "Quest://Event/Open?EventId=42&Mode=Hard", "quest", "event/open",
         Params{{"eventid", "42"}, {"mode", "hard"}}},
        {"no parameters", "quest://event", "quest", "event", std::nullopt},
        {"a link ending in ?", "quest://event?", "quest", "event", std::nullopt},
        {"only =5: the piece is dropped", "quest://event?=5", "quest", "event", Params{}},
        {"key= is a key without value, empty pieces are keys", "quest://e?a=&&b=c=d", "quest", "e",
         Params{{"a", std::nullopt}, {"", std::nullopt}, {"b", "c=d"}}},
        {"a repeated key keeps its first value", "quest://e?k=1&k=2", "quest", "e", Params{{"k", "1"}}},
        {"an empty value and a value holding =", "quest://e?eventid=&a=b=c", "quest", "e",
         Params{{"eventid", std::nullopt}, {"a", "b=c"}}},
        {"a scheme holding a web scheme's letters", "ahttps://x", "ahttps", "x", std::nullopt},
        {"a scheme made of web letters that is no web scheme", "tps://x", "tps", "x", std::nullopt},
        {"digits and _ in the scheme", "quest_2://x", "quest_2", "x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EventDeeplink link(std::string(c.link));
        // ASSERT rather than EXPECT: the parts of a refused link are unset, so comparing them
        // would only add noise. It also ends the whole test, leaving the later rows unchecked.
        ASSERT_TRUE(link.IsValid()) << link.InvalidReason();
        EXPECT_EQ(link.UrlScheme(), c.scheme);
        EXPECT_EQ(link.Target(), c.target);
        EXPECT_EQ(link.Parameters(), c.parameters);
        // The original keeps its capitals although scheme, target and parameters are lower-cased.
        EXPECT_EQ(link.OriginalDeeplink(), c.link);
    }
}

TEST(EventDeeplinkTest, WebLinksAndTextsWithoutACustomSchemeAreNotValid) {
    struct Case {
        const char* name;
        std::optional<std::string> link;
        const char* reason;
    } cases[] = {
        {"no link", std::nullopt, "no link"},
        {"https", "https://example.com/?eventid=1", "no custom-scheme link in \"https://example.com/?eventid=1\""},
        {"http", "http://x", "no custom-scheme link in \"http://x\""},
        {"https in capitals", "HTTPS://x", "no custom-scheme link in \"HTTPS://x\""},
        {"a link inside a text", "open myapp://go", "no custom-scheme link in \"open myapp://go\""},
        {"a blank in the scheme", "harrow deck://x", "no custom-scheme link in \"harrow deck://x\""},
        {"a ? before the scheme's end", "a?b://go", "no custom-scheme link in \"a?b://go\""},
        {"a : without //", "quest:x://y", "no custom-scheme link in \"quest:x://y\""},
        {"nothing after ://", "quest://", "no custom-scheme link in \"quest://\""},
        {"a line break after ://", "quest://\n", "no custom-scheme link in \"quest://\n\""},
        {"no word before ://", "://x", "no custom-scheme link in \"://x\""},
        {"empty", "", "no custom-scheme link in \"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EventDeeplink link(c.link);
        EXPECT_FALSE(link.IsValid());
        EXPECT_EQ(link.InvalidReason(), c.reason);
        EXPECT_EQ(link.UrlScheme(), "");
        // Holds even for the https row, whose text does contain "?eventid=1": parsing stops before
        // the parameters are read.
        EXPECT_EQ(link.Parameters(), std::nullopt);
        // A value other than 0, so the check below shows that the failed call wrote the 0 itself.
        std::uint32_t id = 9;
        EXPECT_FALSE(link.IsEventIdParameter(id));
        EXPECT_EQ(id, 0u);
    }
}

// Walks the edges of the number format: 4294967295 is the largest value accepted and 4294967296,
// one more, is refused although it also has ten digits. The second part checks the general lookup,
// where a key without a value still counts as found.
TEST(EventDeeplinkTest, TheEventIdIsAStrictUnsignedNumber) {
    struct Case {
        const char* query;
        bool found;
        // Expected output, 0 in each refused row; the row "eventid=0" gives 0 as well, so only the
        // returned bool tells the two apart.
        std::uint32_t id;
    } cases[] = {
        {"eventid=42", true, 42}, {"eventid=4294967295", true, 4294967295u},
        {"eventid=0", true, 0},   {"eventid=4294967296", false, 0},
        {"eventid=-1", false, 0}, {"eventid=+1", false, 0},
        {"eventid= 1", false, 0}, {"eventid=12a", false, 0},
        {"eventid", false, 0},    {"eventid=", false, 0},
        {"other=1", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const EventDeeplink link("quest://e?" + std::string(c.query));
        // Matches no expected id, so a call that leaves the output untouched fails in every row.
        std::uint32_t id = 7;
        EXPECT_EQ(link.IsEventIdParameter(id), c.found);
        EXPECT_EQ(id, c.id);
    }
    const EventDeeplink link("quest://e?x&y=1");
    // The old text must be gone after the lookup of "x", which is present but has no value.
    std::optional<std::string> value = "stale";
    EXPECT_TRUE(link.IsParameter("x", value));
    EXPECT_EQ(value, std::nullopt);
    EXPECT_TRUE(link.IsParameter("y", value));
    EXPECT_EQ(value, "1");
    EXPECT_FALSE(link.IsParameter("z", value));
}

// Checks both directions of the intent text. In the table, validity of the intent and of the event
// id are separate columns, because custom data such as "reminder:a" is valid data without being an
// id.
TEST(EventNotificationIntentTest, BuildsAndParsesTheIntentText) {
    EXPECT_EQ(EventNotificationIntent::GetIntentString(101, 7), "events_core:101:7");
    // The text argument selects the overload for custom data; its own colon is written as it is,
    // without escaping.
    EXPECT_EQ(EventNotificationIntent::GetIntentString(106, "reminder:a"), "events_core:106:reminder:a");
    struct Case {
        const char* name;
        std::optional<std::string> intent;
        bool valid;
        std::uint32_t type;
        // Expected in lower case, since the data is cut from the lowered text: "Reminder:A" comes
        // back as "reminder:a".
        const char* data;
        bool validEventId;
        std::uint32_t eventId;
        const char* reason;
    } cases[] = {
        {"type and event", "events_core:101:7", true, 101, "7", true, 7, ""},
        {"type alone", "events_core:101", true, 101, "", false, 0, ""},
        {"marker in capitals", "EVENTS_CORE:101:7", true, 101, "7", true, 7, ""},
        {"custom data keeps its colons", "events_core:106:Reminder:A", true, 106, "reminder:a", false, 0, ""},
        {"empty data", "events_core:106:", true, 106, "", false, 0, ""},
        {"type not a number", "events_core:quest:7", false, 0, "", false, 0,
         "the event type \"quest\" of \"events_core:quest:7\" is not a number"},
        {"empty type", "events_core::7", false, 0, "", false, 0,
         "the event type \"\" of \"events_core::7\" is not a number"},
        {"type too big", "events_core:4294967296", false, 0, "", false, 0,
         "the event type \"4294967296\" of \"events_core:4294967296\" is not a number"},
        {"marker alone", "events_core", false, 0, "", false, 0, "\"events_core\" has no event type"},
        {"another marker", "liveops:101:7", false, 0, "", false, 0,
         "\"liveops:101:7\" does not start with events_core"},
        {"missing", std::nullopt, false, 0, "", false, 0, "no intent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const EventNotificationIntent intent(c.intent);
        EXPECT_EQ(intent.IsValid(), c.valid);
        EXPECT_EQ(intent.EventTypeId(), c.type);
        EXPECT_EQ(intent.Data(), c.data);
        EXPECT_EQ(intent.IsValidEventId(), c.validEventId);
        // Stays 0 whenever the id is not valid, so IsValidEventId has to be asked first to know
        // whether a 0 is a real id.
        EXPECT_EQ(intent.EventId(), c.eventId);
        EXPECT_EQ(intent.InvalidReason(), c.reason);
    }
}

// Covers merging, formatting and the empty tests together; the target merged in the first part is
// the input of the first format check.
TEST(DictionaryExtTest, AddRangeKeepsExistingKeysAndFormatJoinsPairs) {
    std::map<std::string, std::string> target{{"a", "1"}};
    const std::map<std::string, std::string> source{{"a", "x"}, {"b", "2"}};
    EXPECT_EQ(DictionaryExt::AddRange(&target, &source), &target);
    // Key "a" is in both maps and keeps "1"; only "b" is taken over from the source.
    EXPECT_EQ(target, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
    // The type is spelled out because it cannot be deduced from a bare nullptr.
    EXPECT_EQ(DictionaryExt::AddRange<std::string>(nullptr, &source), nullptr);
    EXPECT_EQ(DictionaryExt::AddRange<std::string>(&target, nullptr), &target);

    EXPECT_EQ(DictionaryExt::FormatToString(&target), "a:1,b:2");
    const std::map<std::string, std::uint32_t> numbers{{"coins", 5}, {"hints", 12}};
    EXPECT_EQ(DictionaryExt::FormatToString(&numbers), "coins:5,hints:12");
    // The cast picks one of the two overloads; a bare nullptr would fit both and not compile.
    EXPECT_EQ(DictionaryExt::FormatToString(static_cast<const std::map<std::string, std::string>*>(nullptr)), "");
    const std::map<std::string, std::string> empty;
    EXPECT_EQ(DictionaryExt::FormatToString(&empty), "");

    // Wrapped in an optional on purpose: a plain literal would select the const char* overload
    // instead.
    EXPECT_TRUE(StringExt::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(StringExt::IsNullOrEmpty(std::optional<std::string>("")));
    EXPECT_FALSE(StringExt::IsNullOrEmpty(std::optional<std::string>("x")));
}

}  // namespace
}  // namespace Quillfern::Events::Core
