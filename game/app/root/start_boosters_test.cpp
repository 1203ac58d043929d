/*
 * Checks the start grants against remote values held by the fixture and player stores that can be
 * restarted between launches. A helper runs both grants and returns the three stocks. One test
 * walks a table of switches and remote values, each from fresh stores; the other follows one
 * install through several launches.
 */
#include "game/app/root/start_boosters.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/boosters/testing/player_stores.h"

namespace Harrowdeck::App {
namespace {

struct Grant {
    std::int32_t hints, undos, jokers;
};

class StartBoostersTest : public ::testing::Test {
protected:
    // Runs both grants as the loading scene does, then reads the stocks.
    Grant Launch(bool newLoopOn, bool shopEnabled) {
        Session::ConfigWrapper wrapper(config, &stores.hub);
        // The members are filled by position, so the two switches must stay in the order new loop,
        // shop; swapped, they would still compile.
        StartBoosters start{stores.profile->Boosters, wrapper, balance, newLoopOn, shopEnabled};
        Boosters::HintCountProvider hints(*stores.profile, stores.hub);
        Boosters::UndoCountProvider undos(*stores.profile, stores.hub);
        Boosters::JokersCountProvider jokers(*stores.profile, stores.hub);
        start.CheckStartHintsAndUndo(hints, undos);
        start.CheckStartBoosters(jokers);
        return {hints.HintsCount(), undos.UndoCount(), jokers.JokersBoosterCount()};
    }
    void ExpectGrant(const Grant& got, const Grant& expected) {
        EXPECT_EQ(got.hints, expected.hints);
        EXPECT_EQ(got.undos, expected.undos);
        EXPECT_EQ(got.jokers, expected.jokers);
    }

    Boosters::Testing::PlayerStores stores;
    Session::Testing::MemoryRemoteConfig config;
    // Without remote values the first three numbers come out as 3 undos, 2 jokers and 5 hints;
    // they differ so that a mixed-up field shows in the results.
    Coins::BoostersPerCoinsBalance balance{3, 2, 5, 0, 0, 0};
};

TEST_F(StartBoostersTest, EachGrantFollowsItsGroupAndShopSwitchAndRemoteValues) {
    struct Case {
        const char* name;
        bool newLoopOn, shopEnabled;
        std::map<std::string, std::string> remote;
        Grant expected;
        std::size_t reports;
    };
    const Case cases[] = {
        {"new loop, shop off: ten each, no jokers", true, false, {}, {14, 10, 0}, 0},
        {"new loop, shop on: the balance's counts", true, true, {}, {9, 3, 2}, 0},
        {"remote values",
         true,
         true,
         {{"hints_start", "7"}, {"undo_start", "1"}, {"jokers_start", "4"}},
         {11, 1, 4},
         0},
        {"negative remote values give the defaults",
         true,
         false,
         {{"hints_start", "-1"}, {"undo_start", "-2"}},
         {14, 10, 0},
         2},
        {"another group: jokers only", false, true, {{"jokers_start", "-3"}}, {4, 0, 2}, 1},
        {"another group, shop off: nothing", false, false, {}, {4, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The files go before the restart, so that the flags saved by the previous case cannot
        // block this one's grants.
        stores.files.Files.clear();
        stores.sink.Events.clear();
        stores.Restart();
        // Hints begin at 4 to show that the grant adds to them: a remote 7 gives 11.
        stores.profile->Boosters.SetHintsCount(4);
        config.Values = c.remote;
        ExpectGrant(Launch(c.newLoopOn, c.shopEnabled), c.expected);
        EXPECT_EQ(stores.Sent("game_handled_exception").size(), c.reports);
    }
}

TEST_F(StartBoostersTest, GrantsHappenOncePerInstallButALaterQualifyingLaunchStillGrants) {
    stores.profile->Boosters.SetHintsCount(4);
    stores.profile->Boosters.Save();
    // Not in the new-loop group: no hint or undo grant, and no flag set.
    ExpectGrant(Launch(false, false), {4, 0, 0});
    EXPECT_FALSE(stores.profile->Boosters.HintsStartValueSet());

    stores.Restart();
    ExpectGrant(Launch(true, true), {9, 3, 2});
    // Spent boosters are not topped up again by later launches.
    stores.Restart();
    stores.profile->Boosters.SetHintsCount(1);
    stores.profile->Boosters.SetUndoCount(0);
    stores.profile->Boosters.Save();
    // Neither 50 may show up: the flags saved by the second launch end both checks before the
    // config is read.
    config.Values = {{"hints_start", "50"}, {"jokers_start", "50"}};
    stores.Restart();
    ExpectGrant(Launch(true, true), {1, 0, 2});
}

}  // namespace
}  // namespace Harrowdeck::App
