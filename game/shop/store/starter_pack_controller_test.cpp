/*
 * Runs the controller against a store world in a temporary folder, with a clock the tests set by
 * hand. Calling Make again stands for an app relaunch: the new controller starts from the profile
 * and provider data that the earlier one left in the same world.
 */
#include "game/shop/store/starter_pack_controller.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "game/shop/store/testing/store_world.h"

namespace Harrowdeck::Shop {
namespace {

using Testing::StoreWorld;
constexpr std::int64_t Day = StarterPackController::SecondsInDay;
// Must not be 0, which the controller would take for not unlocked.
constexpr std::int64_t T0 = 1'800'000'000;

class StarterPackTest : public ::testing::Test {
protected:
    StarterPackTest() {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder =
            std::filesystem::temp_directory_path() / ("hd_starter_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        world = std::make_unique<StoreWorld>(folder);
    }
    ~StarterPackTest() override {
        // The controller refers to objects in the world, so it goes first; the folder is removed
        // once nothing uses it.
        controller.reset();
        world.reset();
        std::filesystem::remove_all(folder);
    }
    StarterPackController& Make() {
        // The old controller goes before the new one is built, so two never listen to the same
        // store at once.
        controller.reset();
        controller =
            std::make_unique<StarterPackController>(*world->store, *world->provider, world->store->StarterPacks(),
                                                    world->profile->Shop, [this] { return now; });
        return *controller;
    }

    std::filesystem::path folder;
    std::unique_ptr<StoreWorld> world;
    std::unique_ptr<StarterPackController> controller;
    std::int64_t now = T0;
};

TEST_F(StarterPackTest, TheSecondWinUnlocksADailyOfferThatEndsAfterDayTen) {
    auto& c = Make();
    c.OnLevelCompleted(1);
    EXPECT_EQ(c.CurrentOffer(), nullptr);
    c.OnLevelCompleted(2);
    ASSERT_NE(c.CurrentOffer(), nullptr);
    EXPECT_EQ(c.CurrentOffer()->Data().Id, "starter_1");
    EXPECT_FLOAT_EQ(c.CurrentOffer()->RemainingTime(), static_cast<float>(Day));
    // Later launches: the day counts from the unlock, the pack is that day's
    // (the last for later days), and clocks before the unlock show nothing.
    struct Case {
        std::int64_t at;
        std::int32_t day;
        bool offer;
    };
    // Covers both edges of the range: day 10 still has an offer with 86395 seconds left, while
    // exactly 11 days after the unlock there is none.
    const Case cases[] = {{T0 + Day / 2, 0, true},
                          {T0 + Day, 1, true},
                          {T0 + 10 * Day + 5, 10, true},
                          {T0 + 11 * Day, 11, false},
                          {T0 - 5, -1, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.at - T0);
        now = k.at;
        auto& later = Make();
        EXPECT_EQ(later.ActiveDay(), k.day);
        ASSERT_EQ(later.CurrentOffer() != nullptr, k.offer);
        if (k.offer) {
            EXPECT_EQ(later.CurrentOffer()->Data().Id, "starter_1");  // one pack in the test data: it repeats
            EXPECT_FLOAT_EQ(later.CurrentOffer()->RemainingTime(), static_cast<float>(T0 + (k.day + 1) * Day - k.at));
        }
    }
}

TEST_F(StarterPackTest, AnOfferRunsOutIntoTheNextDayUntilSomethingIsBought) {
    auto& c = Make();
    c.OnLevelCompleted(2);
    // Both clock and frame time must move: Update runs the timer out, but the next day is taken
    // from the clock.
    now = T0 + Day;
    c.Update(static_cast<float>(Day));
    ASSERT_NE(c.CurrentOffer(), nullptr);
    EXPECT_EQ(c.ActiveDay(), 1);
    ASSERT_TRUE(world->store->BuyProductHarrowdeck("coins_1"));
    world->Pump();
    EXPECT_EQ(world->profile->Shop.SpecialOfferBoughtDay(), 1);
    // The clock is in day 2 now, but the recorded purchase on day 1 makes Update deactivate the
    // offer instead of replacing it.
    now = T0 + 2 * Day;
    c.Update(static_cast<float>(Day));
    EXPECT_FALSE(c.CurrentOffer()->Active());  // the bought day's offer ran out, no next day
    EXPECT_EQ(c.ActiveDay(), 1);
}

TEST_F(StarterPackTest, AwayTimeCountsAndTheDaysPopupShowsOnce) {
    auto& c = Make();
    c.OnLevelCompleted(2);
    c.CurrentOffer()->SetShown(true);
    int forced = 0;
    const auto onForceUpdateOfferTimer = c.ForceUpdateOfferTimer.Subscribe([&] { ++forced; });
    c.OnFocusChanged(false);
    now = T0 + 3600;
    // If these 100 seconds counted, the time left below would be 82700 instead of 82800.
    c.Update(100);  // frames in the background do not count
    c.OnFocusChanged(true);
    EXPECT_FLOAT_EQ(c.CurrentOffer()->RemainingTime(), static_cast<float>(Day - 3600));
    EXPECT_EQ(forced, 0);
    c.OnFocusChanged(false);
    // The second absence runs from T0 + 3600 to T0 + 86460, which is 82860 seconds against 82800
    // left, so the offer expires while away.
    now = T0 + Day + 60;
    c.OnFocusChanged(true);
    EXPECT_EQ(forced, 1);
    ASSERT_NE(c.CurrentOffer(), nullptr);
    EXPECT_EQ(c.CurrentOffer()->Day(), 1);
    // The shown flag is stored per day, so marking day 0 does not carry over to day 1.
    EXPECT_FALSE(c.CurrentOffer()->Shown());
    now = T0 + 100;  // day 0 again after a relaunch: its popup was shown
    auto& again = Make();
    EXPECT_TRUE(again.CurrentOffer()->Shown());
}

}  // namespace
}  // namespace Harrowdeck::Shop
