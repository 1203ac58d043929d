// Coins earned in the coin shop outlive the app: a coin pack bought through
// the store stand-in and a watched video's coins are on the game screen's
// balance, and after the app is closed and started again over the same data
// folder the balance read back from storage and the one on screen are the
// same, with nothing lost.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/coins/coins_controller.h"
#include "game/screen/panel_coins_bank.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/shop_screen.h"

namespace Harrowdeck::App {
namespace {

using Engine::UI::RectTransform;
using Testing::Service;

class CoinBalanceRestartApp : public Testing::GameScreenApp {
protected:
    void SetUp() override {
        GameScreenApp::SetUp();
        // Every purchase the stand-in's store is asked for goes through.
        Settings.Store = {{"purchase", "purchase"}};
    }
    [[nodiscard]] Shop::CoinsBankView* Bank() const {
        return Window().StatsRoot() ? GameScreen::PanelCoinsBank::Find(*Window().StatsRoot()) : nullptr;
    }
    // Taps the part `name` of the shop's cell `cell`.
    void TapCell(const Shop::ShopScreen& shop, const std::string& cell, const std::string& name) {
        auto* root = Engine::FindDescendant(shop.GetTransform(), cell);
        auto* part = root ? Engine::FindDescendant(*root, name) : nullptr;
        ASSERT_NE(part, nullptr) << cell << "/" << name;
        ASSERT_TRUE(part->GetGameObject().ActiveInHierarchy()) << cell << "/" << name;
        TapUi(static_cast<RectTransform&>(*part));
    }
    // Frames until the coins have grown past `before` and the shop's flight has landed.
    void WaitForCoinsAbove(std::int64_t before) {
        auto coins = Service<Coins::CoinsController>();
        ASSERT_TRUE(pump.StepUntil([&] { return coins->Coins() > before; }, 600)) << "no coins came";
        ASSERT_TRUE(pump.StepUntil([&] { return coins->TemporaryChangeCoins() == 0; }, 600)) << "never landed";
        pump.StepFor(1.0);
    }
};

TEST_F(CoinBalanceRestartApp, ABoughtPackAndAWatchedVideoStayOnTheBalanceAfterARestart) {
    StartWithCoins();
    OpenIn(Core::GameMode::HighScore);
    auto coins = Service<Coins::CoinsController>();
    ASSERT_NE(coins, nullptr);
    const auto start = coins->Coins();
    TapPart("BankPlus");
    pump.StepFor(0.8);
    auto* shop = Top<Shop::ShopScreen>();
    ASSERT_NE(shop, nullptr) << "the balance's plus did not open the coin shop";

    // The first coin pack, bought.
    ASSERT_NO_FATAL_FAILURE(TapCell(*shop, "Pack0", "Buy"));
    ASSERT_NO_FATAL_FAILURE(WaitForCoinsAbove(start));
    const auto afterPack = coins->Coins();

    // The video cell's reward, watched (its video plays without an offer first).
    ASSERT_NO_FATAL_FAILURE(TapCell(*shop, "Video", "Buy"));
    ASSERT_NO_FATAL_FAILURE(WaitForCoinsAbove(afterPack));
    const auto earned = coins->Coins();
    EXPECT_EQ(earned, afterPack + coins->CoinsAdsValue()) << "the video paid its cell's coins";

    TapUi(static_cast<RectTransform&>(shop->DoneButton()->GetTransform()));
    pump.StepFor(0.8);
    ASSERT_NE(Bank(), nullptr);
    EXPECT_EQ(Bank()->AmountText(), Coins::CoinsController::CoinsToStr(earned)) << "the game's balance before";

    RestartApp();
    coins = Service<Coins::CoinsController>();
    ASSERT_NE(coins, nullptr);
    ASSERT_TRUE(pump.StepUntil(
        [&] {
            Deliver(1);
            return coins->CoinsEnabled();
        },
        600))
        << "coins did not come on again";
    OpenIn(Core::GameMode::HighScore);
    EXPECT_EQ(coins->Coins(), earned) << "the stored balance lost coins over the restart";
    ASSERT_NE(Bank(), nullptr);
    EXPECT_EQ(Bank()->AmountText(), Coins::CoinsController::CoinsToStr(earned))
        << "the balance on screen is not the stored one";
    Shoot("CoinBalance-after-restart-phone-en");
}

}  // namespace
}  // namespace Harrowdeck::App
