/*
 * Table-driven tests that pin down how deep links and notification intents are parsed, including
 * what the accessors answer for rejected input. Each row holds an input and the expected value of
 * the accessors, and the loop builds a fresh object from it. SCOPED_TRACE puts the input into a
 * failure message, which tells the rows apart.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "sdk/events/core/public_api/event_deeplink.h"
#include "sdk/events/core/public_api/event_notification_intent.h"

namespace Quillfern::Events::Core {
namespace {

using Parameters = std::optional<std::map<std::string, std::optional<std::string>>>;

// The rows cover mixed case, missing and empty queries, keys without values, ids outside the
// unsigned 32-bit range, web links and texts that are no link at all.
TEST(EventDeeplinkTest, LinksSplitIntoLowerCaseSchemeTargetAndParameters) {
    struct Case {
        std::optional<std::string> link;
        bool valid;
        std::string scheme, target;
        Parameters parameters;
        std::optional<std::uint32_t> eventId;
    };
    // Parameters(std::in_place) means a map that is present but empty, as "?=5" produces;
    // std::nullopt means no map, as a bare "?" produces. The comparison treats the two as
    // different. 4294967296 is 2^32, one more than a std::uint32_t can hold.
    const Case cases[] = {
        {"harrowdeck://event?eventid=42&x",
         true,
         "harrowdeck",
         "event",
         {{{"eventid", "42"}, {"x", std::nullopt}}},
         42},
        {"HARROWDECK://Quest?EventId=7", true, "harrowdeck", "quest", {{{"eventid", "7"}}}, 7},
        {"harrowdeck://event?", true, "harrowdeck", "event", std::nullopt, std::nullopt},
        {"harrowdeck://event?=5", true, "harrowdeck", "event", Parameters(std::in_place), std::nullopt},
        {"harrowdeck://event?eventid=&a=b=c",
         true,
         "harrowdeck",
         "event",
         {{{"eventid", std::nullopt}, {"a", "b=c"}}},
         std::nullopt},
        {"harrowdeck://event?eventid=-1", true, "harrowdeck", "event", {{{"eventid", "-1"}}}, std::nullopt},
        {"harrowdeck://event?eventid=4294967296",
         true,
         "harrowdeck",
         "event",
         {{{"eventid", "4294967296"}}},
         std::nullopt},
        {"https://example.com/?eventid=1", false, "", "", std::nullopt, std::nullopt},
        {"HTTP://example.com", false, "", "", std::nullopt, std::nullopt},
        {"harrowdeck://", false, "", "", std::nullopt, std::nullopt},
        {"harrow deck://event", false, "", "", std::nullopt, std::nullopt},
        {"no link", false, "", "", std::nullopt, std::nullopt},
        {std::nullopt, false, "", "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.value_or("(none)"));
        const EventDeeplink link(c.link);
        EXPECT_EQ(link.IsValid(), c.valid);
        EXPECT_EQ(link.UrlScheme(), c.scheme);
        EXPECT_EQ(link.Target(), c.target);
        EXPECT_EQ(link.Parameters(), c.parameters);
        // Starts at a value no row expects, so the check for 0 proves that a failed call
        // overwrites the output instead of leaving it alone.
        std::uint32_t eventId = 99;
        EXPECT_EQ(link.IsEventIdParameter(eventId), c.eventId.has_value());
        EXPECT_EQ(eventId, c.eventId.value_or(0));
    }
}

// Builds intents with both overloads, then parses texts of the same form. Capitals do not survive
// parsing: "A:B" comes back as "a:b".
TEST(EventNotificationIntentTest, IntentsAreBuiltAndParsedBack) {
    EXPECT_EQ(EventNotificationIntent::GetIntentString(101, 7), "events_core:101:7");
    EXPECT_EQ(EventNotificationIntent::GetIntentString(106, "a:b"), "events_core:106:a:b");
    struct Case {
        std::optional<std::string> intent;
        bool valid;
        std::uint32_t typeId;
        std::string data;
        std::optional<std::uint32_t> eventId;
    };
    // An intent may be valid without a valid event id: "EVENTS_CORE:101" has no data and "a:b" is
    // not a number. A type id that is empty or not a number rejects the whole text, and so does a
    // longer marker such as "events_core_x".
    const Case cases[] = {
        {"events_core:101:7", true, 101, "7", 7},
        {"EVENTS_CORE:101", true, 101, "", std::nullopt},
        {"events_core:106:A:B", true, 106, "a:b", std::nullopt},
        {"events_core:abc:7", false, 0, "", std::nullopt},
        {"events_core:", false, 0, "", std::nullopt},
        {"events_core_x:101:7", false, 0, "", std::nullopt},
        {"events_core", false, 0, "", std::nullopt},
        {std::nullopt, false, 0, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.intent.value_or("(none)"));
        const EventNotificationIntent intent(c.intent);
        EXPECT_EQ(intent.IsValid(), c.valid);
        EXPECT_EQ(intent.EventTypeId(), c.typeId);
        EXPECT_EQ(intent.Data(), c.data);
        EXPECT_EQ(intent.IsValidEventId(), c.eventId.has_value());
        EXPECT_EQ(intent.EventId(), c.eventId.value_or(0));
    }
}

}  // namespace
}  // namespace Quillfern::Events::Core
