/*
 * Checks the equality and validity rules of the configuration records on small two-event
 * configurations. A table applies one change per row to a copy of the same original and compares
 * the two in both directions, and a second test covers missing records, lists, metas and bytes.
 * Entries within a list of the builders have different ids, because the comparison matches them by
 * id.
 */
#include "sdk/events/core/config/master_config_ext.h"

#include <gtest/gtest.h>

#include <functional>

namespace Quillfern::Events::Core {
namespace {

// Packages and awards hold two entries so that their order can be swapped. Event(1) gets event id
// 1 and analytics id "quest_1"; the rest is the same for any id, so two such events differ in
// their meta alone.
MasterConfigEvent Event(std::uint32_t id) {
    MasterConfigEvent e;
    e.Meta = MasterConfigEventMeta{106, id, 1000, "quest_" + std::to_string(id), 3600, {{{1, 100}, {3, 5}}}};
    e.Packages =
        Serializer::Array<MasterConfigEventPackage>{{1, 1, 100, 10, "b.pkg", 0xAB}, {2, 2, 100, 20, "r.pkg", 0xCD}};
    e.Awards = Serializer::Array<MasterConfigEventAward>{{7, 1}, {8, 2}};
    e.Avatars = Serializer::Array<MasterConfigEventAvatar>{{3, 1}};
    e.SpecificConfigData = Serializer::ByteArray{1, 2, 3};
    return e;
}

MasterConfig Config(std::vector<MasterConfigEvent> events) {
    MasterConfig c;
    c.Success = true;
    // Content is set even for an empty vector, so Config({}) has a present but empty event list,
    // unlike a default MasterConfig, whose list is missing.
    c.Content = Serializer::Array<MasterConfigEvent>(events.begin(), events.end());
    return c;
}

// Each row changes one copy of a two-event configuration and says whether it
// is still equal to the original.
TEST(MasterConfigExt, EventsAreComparedByIdAndEveryListByItsKeys) {
    struct Case {
        const char* name;
        std::function<void(MasterConfig&)> change;
        bool equal;
    };
    // Returns a reference into the list, so a row changes the copy it is given and not a
    // temporary.
    auto first = [](MasterConfig& c) -> MasterConfigEvent& { return (*c.Content)[0]; };
    const Case cases[] = {
        {"unchanged", [](MasterConfig&) {}, true},
        {"events in another order", [](MasterConfig& c) { std::swap((*c.Content)[0], (*c.Content)[1]); }, true},
        {"packages, awards and avatars in another order",
         [&](MasterConfig& c) {
             std::swap((*first(c).Packages)[0], (*first(c).Packages)[1]);
             std::swap((*first(c).Awards)[0], (*first(c).Awards)[1]);
         },
         true},
        {"start conditions given in another order",
         [&](MasterConfig& c) {
             first(c).Meta->StartConditions = {{{3, 5}, {1, 100}}};
         },
         true},
        {"success and errors take no part",
         [](MasterConfig& c) {
             c.Success = false;
             c.Errors = Serializer::Array<std::string>{"x"};
         },
         true},
        {"specific bytes missing", [&](MasterConfig& c) { first(c).SpecificConfigData.reset(); }, false},
        {"one package's CRC", [&](MasterConfig& c) { (*first(c).Packages)[1].Crc = 0; }, false},
        {"one package's URL", [&](MasterConfig& c) { (*first(c).Packages)[0].Url = "other.pkg"; }, false},
        {"a package with another id", [&](MasterConfig& c) { (*first(c).Packages)[1].PackageId = 9; }, false},
        {"packages missing", [&](MasterConfig& c) { first(c).Packages.reset(); }, false},
        {"an award's value", [&](MasterConfig& c) { (*first(c).Awards)[0].Value = 5; }, false},
        {"an avatar's id", [&](MasterConfig& c) { (*first(c).Avatars)[0].AvatarId = 4; }, false},
        {"a start condition less",
         [&](MasterConfig& c) {
             // Condition {3, 5} is gone while {1, 100} still matches, so finding the remaining
             // entry on the other side must not be enough for equality.
             first(c).Meta->StartConditions = {{{1, 100}}};
         },
         false},
        {"start conditions missing", [&](MasterConfig& c) { first(c).Meta->StartConditions.reset(); }, false},
        {"analytics id", [&](MasterConfig& c) { first(c).Meta->AnalyticsId = "Quest_1"; }, false},
        {"update time", [&](MasterConfig& c) { first(c).Meta->UpdatedAtUnix += 1; }, false},
        {"duration", [&](MasterConfig& c) { first(c).Meta->DurationSec += 1; }, false},
        {"specific bytes", [&](MasterConfig& c) { first(c).SpecificConfigData->back() = 9; }, false},
        {"an event id", [&](MasterConfig& c) { first(c).Meta->EventId = 99; }, false},
        {"an event less", [](MasterConfig& c) { c.Content->pop_back(); }, false},
        {"no event list", [](MasterConfig& c) { c.Content.reset(); }, false},
        {"an empty event list", [](MasterConfig& c) { c.Content->clear(); }, false},
    };
    const MasterConfig original = Config({Event(1), Event(2)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy per row keeps one row's change out of the next.
        MasterConfig changed = original;
        c.change(changed);
        EXPECT_EQ(MasterConfigExt::IsEquals(&original, &changed), c.equal);
        // The reverse direction matters for rows such as "an event less": a one-way walk over the
        // shorter list would find its events in the longer one and call the two equal.
        EXPECT_EQ(MasterConfigExt::IsEquals(&changed, &original), c.equal);
    }
}

TEST(MasterConfigExt, MissingParts) {
    MasterConfig noList;
    MasterConfig emptyList = Config({});
    const MasterConfig withEvents = Config({Event(1)});
    EXPECT_TRUE(MasterConfigExt::IsEquals(nullptr, nullptr));
    // A null configuration counts as one whose event list is missing, so it equals noList but not
    // emptyList, whose list is there without entries.
    EXPECT_TRUE(MasterConfigExt::IsEquals(nullptr, &noList));
    EXPECT_TRUE(MasterConfigExt::IsEquals(&noList, nullptr));
    EXPECT_FALSE(MasterConfigExt::IsEquals(&noList, &emptyList));
    EXPECT_FALSE(MasterConfigExt::IsEquals(&emptyList, nullptr));
    EXPECT_FALSE(MasterConfigExt::IsEquals(&withEvents, nullptr));

    // Events without a meta answer without failing.
    MasterConfigEvent bare;
    // bare has no event id to match by, and it stands first in one list and last in the other; the
    // comparison must still pair the two.
    MasterConfig bareConfig = Config({bare, Event(1)});
    MasterConfig bareOther = Config({Event(1), bare});
    EXPECT_TRUE(MasterConfigExt::IsEquals(&bareConfig, &bareOther));
    EXPECT_FALSE(MasterConfigExt::IsEquals(&bareConfig, &withEvents));

    MasterConfigEvent noBytes = Event(1), emptyBytes = Event(1);
    noBytes.SpecificConfigData.reset();
    emptyBytes.SpecificConfigData.emplace();
    EXPECT_TRUE(MasterConfigEventExt::IsEquals(&noBytes, &emptyBytes));
    EXPECT_TRUE(MasterConfigEventExt::IsEquals(nullptr, nullptr));
    // Missing bytes equal empty bytes, but a missing event does not equal an event that lacks its
    // bytes.
    EXPECT_FALSE(MasterConfigEventExt::IsEquals(&noBytes, nullptr));

    std::string error;
    EXPECT_FALSE(MasterConfigExt::IsValid(nullptr, error));
    EXPECT_EQ(error, "config is null");
    // A missing event list does not make a configuration invalid.
    EXPECT_TRUE(MasterConfigExt::IsValid(&noList, error));
    EXPECT_FALSE(MasterConfigEventExt::IsValid(nullptr, error));
    EXPECT_EQ(error, "event is null");
    EXPECT_FALSE(MasterConfigEventExt::IsValid(&bare, error));
    EXPECT_EQ(error, "event's meta is null");
    const MasterConfigEvent valid = Event(1);
    EXPECT_TRUE(MasterConfigEventExt::IsValid(&valid, error));
    // error still held "event's meta is null" from the call before, so an empty text here shows
    // that a successful check clears it.
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace Quillfern::Events::Core
