// The coin balance on the running game screen of a coin-shop game: its plus
// opens the scene's coin shop, Done gives the game back with the plus
// listening again, and the joker offer without jokers in stock raises the
// balance over itself (next to the price) until it closes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "game/app/scenes/testing/game_screen_app.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/panel_coins_bank.h"
#include "game/screen/popups/game_screen_popups.h"
#include "game/screen/stats_panels.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/shop_screen.h"

namespace Harrowdeck::App {
namespace {

using Testing::GameScreenApp;
using Testing::Service;

class CoinBalanceApp : public GameScreenApp {
protected:
    [[nodiscard]] Shop::CoinsBankView* Bank() const {
        return Window().StatsRoot() ? GameScreen::PanelCoinsBank::Find(*Window().StatsRoot()) : nullptr;
    }
    // The colour drawn just inside the balance's lower left corner (its background).
    Engine::Color32 BankPixel() {
        pump.Step(Frame);
        auto picture = driver->Frames().Capture();
        const auto corner = Part(GameScreen::StatsParts::CoinsBank)->GetWorldCorners()[0];
        return picture->GetPixel(static_cast<int>(corner.x) + 3, picture->Height() - 4 - static_cast<int>(corner.y));
    }
    // The analytics events named `event` whose `key` is `value` and whose "placement" is `placement`.
    std::size_t Sent(const std::string& event, const std::string& key, const std::string& value,
                     const std::string& placement) const {
        std::size_t count = 0;
        for (const auto& [id, text] : Events()) {
            if (id != event) continue;
            const auto json = nlohmann::json::parse(text, nullptr, false);
            count += json.is_object() && json.value(key, "") == value && json.value("placement", "") == placement;
        }
        return count;
    }
};

TEST_F(CoinBalanceApp, ThePlusOpensTheCoinShopAndTheJokerOfferRaisesTheBalance) {
    StartWithCoins();
    OpenIn(Core::GameMode::HighScore);
    auto* bank = Bank();
    ASSERT_NE(bank, nullptr) << "a coin-shop game shows the balance on its panel";
    auto coins = Service<Coins::CoinsController>();
    ASSERT_NE(coins, nullptr);
    coins->SetCoins(40);
    EXPECT_EQ(bank->AmountText(), Coins::CoinsController::CoinsToStr(40));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first opening" : "the plus listens again after the shop closed");
        TapPart("BankPlus");
        pump.StepFor(0.8);
        auto* shop = Top<Shop::ShopScreen>();
        ASSERT_NE(shop, nullptr) << "the plus did not open the coin shop";
        EXPECT_TRUE(GameScreen::GameScreenInputLocker::IsLocked());
        ASSERT_NE(shop->DoneButton(), nullptr);
        TapUi(static_cast<Engine::UI::RectTransform&>(shop->DoneButton()->GetTransform()));
        pump.StepFor(0.8);
        EXPECT_EQ(Top<GameScreen::GameScreenVc>(), &Window()) << "Done did not give the game screen back";
        EXPECT_FALSE(GameScreen::GameScreenInputLocker::IsLocked());
    }

    Sdk->WaitIdle();
    EXPECT_EQ(Sent("g_screen_action", "action", "coin_balance", "game_screen"), 2u);
    EXPECT_EQ(Sent("g_screen", "screen", "coin_shop", "game_screen"), 2u) << "the shop is reported shown from the game";

    // No joker in stock and too few coins: the offer shows the price, the balance over it.
    const auto under = BankPixel();
    Window().Services().JokersCount->SetJokersBoosterCount(0);
    ASSERT_TRUE(Window().Services().Jokers->CanSpawnJoker());
    Window().Services().Jokers->SuggestJoker(nullptr);
    pump.StepFor(0.8);
    auto* offer = Top<GameScreen::JokerNoMovesVc>();
    ASSERT_NE(offer, nullptr);
    const auto raised = BankPixel();
    EXPECT_GT(raised.r, 240);
    EXPECT_GT(raised.g, 240);
    EXPECT_GT(raised.b, 240);
    EXPECT_LT(under.r + under.g + under.b, 200) << "the balance's own dark pill before";
    Shoot("game_screen_joker_offer_over_coin_balance");

    // A joker bought in the shop's stead goes back into stock: the balance returns under the popup.
    Window().Services().JokersCount->SetJokersBoosterCount(1);
    pump.StepFor(0.2);
    const auto back = BankPixel();
    EXPECT_LT(back.r + back.g + back.b, 200) << "no longer raised";
}

}  // namespace
}  // namespace Harrowdeck::App
