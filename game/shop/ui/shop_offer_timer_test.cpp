// The starter pack's countdown in the coin shop and in the offer popup: the
// time left of the offer the window shows, also when it ran out while the app
// was away and the next day's offer took its place.
#include <gtest/gtest.h>

#include "engine/ui/testing/ui_screenshot.h"
#include "game/shop/ui/testing/shop_screen_fixture.h"

namespace Harrowdeck::Shop {
namespace {

constexpr std::int64_t Unlocked = 1'800'000'000;  // when the fixture's second won game unlocked the offer

class ShopOfferTimerTest : public Testing::ShopScreenTest {
protected:
    // An offer of day 0 with `left` seconds to go, on a clock the test moves.
    void OfferWithSecondsLeft(std::int64_t left) {
        now = Unlocked + StarterPackController::SecondsInDay - left;
        offers = std::make_unique<StarterPackController>(*world->store, *world->provider, world->store->StarterPacks(),
                                                         world->profile->Shop, [this] { return now; });
        services.StarterPack = offers.get();
        ASSERT_NE(offers->CurrentOffer(), nullptr);
        ASSERT_EQ(offers->CurrentOffer()->Day(), 0);
    }
    // The app goes to the background for `seconds` and comes back.
    void Away(std::int64_t seconds) {
        offers->OnFocusChanged(false);
        now += seconds;
        offers->OnFocusChanged(true);
    }
    // Frames in which the offer's own countdown runs too.
    void OfferFrames(int n) {
        for (int i = 0; i < n; ++i) {
            offers->Update(1.0f / 60);
            Frames(1);
        }
    }
    void Save(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(360, 640);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }

    std::int64_t now = Unlocked;
    std::unique_ptr<StarterPackController> offers;
};

// Both windows are told when the offer ran out in the background: the countdown reads zero at
// once and stays there, though the next day's offer runs meanwhile; the shop keeps the cell until
// it is shown again.
TEST_F(ShopOfferTimerTest, AnOfferThatRanOutWhileAwayReadsZeroInTheShopAndThePopup) {
    for (const bool popup : {false, true}) {
        SCOPED_TRACE(popup ? "offer popup" : "coin shop");
        OfferWithSecondsLeft(100);
        Engine::UI::Text* timer = nullptr;
        const Engine::GameObject* cell = nullptr;
        if (popup) {
            ASSERT_TRUE(TryShowStarterPackPopup(*offers, *manager, &world->hub, {}, {}));
            Frames(2);
            auto* window = dynamic_cast<StarterPackOfferPopup*>(manager->GetTop());
            ASSERT_NE(window, nullptr);
            timer = window->PartText("Timer");
        } else {
            auto& shop = OpenShop("main_screen");
            timer = shop.StarterCell().Timer;
            cell = shop.StarterCell().Root;
            ASSERT_TRUE(cell->ActiveInHierarchy());
        }
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->GetText(), "1m 40s");
        Away(200);
        EXPECT_EQ(timer->GetText(), "0m 00s") << "told at the return";
        ASSERT_NE(offers->CurrentOffer(), nullptr);
        EXPECT_EQ(offers->CurrentOffer()->Day(), 1) << "the next day's offer runs";
        OfferFrames(3);
        EXPECT_EQ(timer->GetText(), "0m 00s") << "the shown offer's time, not the next day's";
        if (cell != nullptr) {
            EXPECT_TRUE(cell->ActiveInHierarchy()) << "the cell stays until the shop shows again";
        }
        if (!popup) Save("CoinShop-offer-ran-out");
        manager->CloseAll();
        Frames(2);
        offers.reset();
        services.StarterPack = nullptr;
    }
}

// An offer with half a second left when the shop opens counts down to zero in the cell, which
// stays; the next showing takes the next day's offer.
TEST_F(ShopOfferTimerTest, ACountdownThatEndsWhileTheShopIsOpenStopsAtZero) {
    OfferWithSecondsLeft(1);
    offers->Update(0.5f);
    auto& shop = OpenShop("main_screen");
    const auto& cell = shop.StarterCell();
    EXPECT_EQ(cell.Timer->GetText(), "0m 00s") << "half a second left";
    now += 1;
    OfferFrames(60);
    ASSERT_EQ(offers->CurrentOffer()->Day(), 1);
    EXPECT_EQ(cell.Timer->GetText(), "0m 00s");
    EXPECT_TRUE(cell.Root->ActiveInHierarchy());
    manager->CloseAll();
    Frames(2);
    auto& again = OpenShop("main_screen");
    EXPECT_EQ(again.StarterCell().Timer->GetText(), "23h 59m");
}

}  // namespace
}  // namespace Harrowdeck::Shop
