/*
 * Pins down how event configs are validated, compared, merged and read from JSON. ValidEvent
 * supplies an event that passes validation, and most tests copy or build one, change a single
 * thing and check the result. The validation and equality tests are table driven: each row holds a
 * function that alters the config, and SCOPED_TRACE names the row when it fails. The remaining
 * tests cover start date parsing, package ids with Update, and the JSON round trip.
 */
#include "sdk/liveops/core/config_data/live_ops_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

namespace LiveOps {
namespace {

// The url follows from the id, so Pack(17, stamp) points at "p/17". Two packs with the same id
// differ only in their stamp, which is what the update and equality tests rely on.
LiveOpsConfigResource Pack(int id, const char* stamp) {
    LiveOpsConfigResource p;
    p.id = id;
    p.updated_at = stamp;
    p.url = "p/" + std::to_string(id);
    p.size = 10;
    return p;
}

// The baseline every validation row damages, so it must pass IsValid itself. It keeps duration_min
// (600) below duration (3600) and sets neither a banner nor conditions.
LiveOpsEventConfig ValidEvent(int id = 512) {
    LiveOpsEventConfig e;
    e.id = id;
    e.updated_at = "2024-03-01T10:00:00Z";
    e.local_prefix = "lo";
    e.analytics_id = "spring";
    e.duration = 3600;
    e.duration_min = 600;
    e.custom_awards = LiveOpsCustomAwardMeta{};
    e.resource_pack = Pack(17, "2024-03-01T10:00:00Z");
    e.level_pack = Pack(18, "2024-03-01T10:00:00Z");
    e.localization = Pack(19, "2024-03-01T10:00:00Z");
    return e;
}

std::map<std::string, std::string> StartDate(const char* value) {
    return {{"start_date", value}};
}

TEST(LiveOpsConfigTest, ValidationNamesTheFirstFailingKey) {
    struct Case {
        // Null means the altered event must still validate; otherwise this is the exact key
        // IsValid has to report.
        const char* error;
        std::function<void(LiveOpsEventConfig&)> damage;
    };
    // The resource_pack row also removes level_pack, which fixes the order of the checks: with
    // both gone, resource_pack is the one reported. A minimum of 7200 against a duration of 3600
    // is reported under "duration", not under a key of its own. Both the ISO and the month-first
    // date forms are accepted.
    const Case cases[] = {
        {nullptr, [](LiveOpsEventConfig&) {}},
        {nullptr, [](LiveOpsEventConfig& e) { e.banner_pack.reset(); }},
        {nullptr, [](LiveOpsEventConfig& e) { e.conditions = StartDate("2024-05-01T07:00:00Z"); }},
        {nullptr, [](LiveOpsEventConfig& e) { e.conditions = StartDate("05/01/2024 07:00:00"); }},
        {"id", [](LiveOpsEventConfig& e) { e.id = 0; }},
        {"duration", [](LiveOpsEventConfig& e) { e.duration = 0, e.duration_min = 0; }},
        {"duration", [](LiveOpsEventConfig& e) { e.duration = 3600, e.duration_min = 7200; }},
        {"seasonal_type", [](LiveOpsEventConfig& e) { e.seasonal_type = 2; }},
        {"analytics_id", [](LiveOpsEventConfig& e) { e.analytics_id = ""; }},
        {"local_prefix", [](LiveOpsEventConfig& e) { e.local_prefix.reset(); }},
        {"resource_pack", [](LiveOpsEventConfig& e) { e.resource_pack.reset(), e.level_pack.reset(); }},
        {"localization", [](LiveOpsEventConfig& e) { e.localization.reset(); }},
        {"level_pack", [](LiveOpsEventConfig& e) { e.level_pack.reset(); }},
        {"custom_awards", [](LiveOpsEventConfig& e) { e.custom_awards.reset(); }},
        {"start_date", [](LiveOpsEventConfig& e) { e.conditions = StartDate("soon"); }},
        {"start_date", [](LiveOpsEventConfig& e) { e.conditions = StartDate(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error ? c.error : "valid");
        LiveOpsEventConfig e = ValidEvent();
        c.damage(e);
        // Starts out filled so that the valid rows prove IsValid clears an old error instead of
        // leaving it in place.
        std::optional<std::string> error = "stale";
        EXPECT_EQ(e.IsValid(error), c.error == nullptr);
        EXPECT_EQ(error, c.error ? std::optional<std::string>(c.error) : std::nullopt);
    }
    // Validation also normalizes: an event given no conditions comes out with an empty map, so
    // code running after it can read conditions without a presence check.
    LiveOpsEventConfig bare = ValidEvent();
    std::optional<std::string> error;
    ASSERT_TRUE(bare.IsValid(error));
    EXPECT_TRUE(bare.conditions && bare.conditions->empty());
}

TEST(LiveOpsConfigTest, StartDateReadsAsLocalTimeOfDay) {
    LiveOpsEventConfig e = ValidEvent();
    Engine::DateTime date;
    EXPECT_FALSE(e.GetStartDate(date));
    e.conditions = StartDate("2024-05-01T07:00:00Z");
    ASSERT_TRUE(e.GetStartDate(date));
    // The trailing Z causes no shift: 07:00:00Z comes out as hour 7 whatever zone the test machine
    // is in.
    EXPECT_EQ(date, Engine::DateTime(2024, 5, 1, 7, 0, 0));
    e.conditions = StartDate("tomorrow");
    EXPECT_FALSE(e.GetStartDate(date));
}

TEST(LiveOpsConfigTest, EqualityLooksAtIdsAndStampsOnly) {
    LiveOpsConfig stored;
    stored.content = {ValidEvent(1), ValidEvent(2)};
    struct Case {
        const char* name;
        bool equal;
        std::function<void(LiveOpsConfig&)> change;
    };
    // Swapping the two events keeps the configs equal, so events are matched by id and not by
    // position. A changed duration goes unnoticed, while a new stamp on the event or on one of its
    // packages, or an added banner, counts as a difference.
    const Case cases[] = {
        {"same", true, [](LiveOpsConfig&) {}},
        {"other order", true, [](LiveOpsConfig& c) { std::swap((*c.content)[0], (*c.content)[1]); }},
        {"duration only", true, [](LiveOpsConfig& c) { (*c.content)[0].duration = 99; }},
        {"event stamp", false, [](LiveOpsConfig& c) { (*c.content)[0].updated_at = "2025-01-01T00:00:00Z"; }},
        {"package stamp", false,
         [](LiveOpsConfig& c) { (*c.content)[1].level_pack->updated_at = "2025-01-01T00:00:00Z"; }},
        {"banner added", false, [](LiveOpsConfig& c) { (*c.content)[1].banner_pack = Pack(44, "x"); }},
        {"other id", false, [](LiveOpsConfig& c) { (*c.content)[1].id = 3; }},
        {"one fewer", false, [](LiveOpsConfig& c) { c.content->pop_back(); }},
        {"no content", false, [](LiveOpsConfig& c) { c.content.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LiveOpsConfig fresh = stored;
        c.change(fresh);
        EXPECT_EQ(LiveOpsConfig::Equals(&stored, &fresh), c.equal);
    }
    LiveOpsConfig none;
    // Content is removed explicitly because a config without content is a different state from one
    // with an empty list. Only the former is compared with null here.
    none.content.reset();
    EXPECT_TRUE(LiveOpsConfig::Equals(&none, nullptr));
    EXPECT_TRUE(LiveOpsConfig::Equals(nullptr, &none));
    EXPECT_FALSE(LiveOpsConfig::Equals(&stored, nullptr));
}

TEST(LiveOpsConfigTest, PackIdsAndUpdateFollowThePackages) {
    LiveOpsEventConfig e = ValidEvent();
    // A package that is absent adds no entry, so three ids come back and not four.
    EXPECT_EQ(e.GetPackIds(), (std::vector<PackId>{{LiveOpsResourceType::ResourcePack, 17},
                                                   {LiveOpsResourceType::LevelsPack, 18},
                                                   {LiveOpsResourceType::Localization, 19}}));
    LiveOpsEventConfig newer = ValidEvent();
    newer.updated_at = "2024-04-01T00:00:00Z";
    newer.duration = 1;
    newer.banner_pack = Pack(44, "2024-04-01T00:00:00Z");
    newer.level_pack = Pack(20, "2024-04-01T00:00:00Z");
    newer.resource_pack = Pack(99, "2024-03-01T10:00:00Z");  // same stamp: kept
    newer.localization.reset();
    // Update takes over the event stamp and the packages whose stamp changed, including the
    // removal of localization. The resource pack shows that the stamp decides and not the id: 99
    // arrives with the old stamp, so 17 stays. Duration remains 3600 although the newer event says
    // 1.
    e.Update(&newer);
    e.Update(nullptr);
    EXPECT_EQ(e.updated_at, "2024-04-01T00:00:00Z");
    EXPECT_EQ(e.duration, 3600);
    EXPECT_EQ(e.banner_pack->id, 44);
    EXPECT_EQ(e.level_pack->id, 20);
    EXPECT_EQ(e.resource_pack->id, 17);
    EXPECT_FALSE(e.localization);
    // Once a banner exists it leads the list, ahead of the resource pack.
    EXPECT_EQ(e.GetPackIds().front(), (PackId{LiveOpsResourceType::Banner, 44}));
}

TEST(LiveOpsConfigTest, JsonKeepsDefaultsForAbsentKeysAndRoundTrips) {
    const auto parsed = nlohmann::json::parse(R"({"content":[{"id":7,"duration":60,"unknown":1,
        "conditions":{"levels_need":"3"},"custom_awards":{"awards":[{"external_id":4000000000,"value":2}]},
        "level_pack":{"id":3,"updated_at":"s","url":"l/3.qfr","size":99},"banner_pack":null}]})")
                            .get<LiveOpsConfig>();
    ASSERT_TRUE(parsed.content);
    ASSERT_EQ(parsed.content->size(), 1u);
    const LiveOpsEventConfig& e = parsed.content->front();
    EXPECT_EQ(e.id, 7);
    EXPECT_FALSE(e.updated_at);
    EXPECT_FALSE(e.analytics_id);
    EXPECT_FALSE(e.banner_pack);
    // 4000000000 is above the signed 32-bit limit of 2147483647, so this fails if external_id is
    // ever narrowed to a plain int.
    EXPECT_EQ(e.custom_awards->awards->front().external_id, 4000000000u);
    EXPECT_EQ(e.level_pack->url, "l/3.qfr");
    const LiveOpsConfig back = nlohmann::json(parsed).get<LiveOpsConfig>();
    // Compared as JSON because LiveOpsConfig::Equals looks at ids and stamps only and would miss a
    // lost url or award.
    EXPECT_EQ(nlohmann::json(back), nlohmann::json(parsed));
    // A missing content key gives an empty list, not an absent one.
    EXPECT_TRUE(nlohmann::json::parse("{}").get<LiveOpsConfig>().content->empty());
    // Absent keys are tolerated but wrong types are not: a text id or a number in place of an
    // event must throw instead of falling back to a default.
    EXPECT_THROW(nlohmann::json::parse(R"({"content":[{"id":"seven"}]})").get<LiveOpsConfig>(),
                 nlohmann::json::exception);
    EXPECT_THROW(nlohmann::json::parse(R"({"content":[3]})").get<LiveOpsConfig>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace LiveOps
