// The coin balance on the top panel of the coin-shop games, driven by window
// events: which panels show it, that it follows the balance, that its plus
// opens the shop once over a locked screen and listens again when the shop
// has closed, and that a raised balance draws over a popup and comes back
// with the look it was made with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/raycaster.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/panel_coins_bank.h"
#include "game/screen/screen_colors.h"
#include "game/screen/stats_panels.h"
#include "game/screen/testing/screen_app.h"
#include "game/shop/ui/coins_bank_view.h"

namespace Harrowdeck::GameScreen {
namespace {

class PanelCoins : public Testing::ScreenApp {
protected:
    void Open(Core::GameMode mode, bool shop, bool newLoop) {
        OpenIn(mode, [this, shop, newLoop](GameScreenServices& s, GameScreenHooks& hooks) {
            s.ShopEnabled = shop;
            s.NewLoopOn = newLoop;
            hooks.OpenCoinShop = [this](const std::string& placement, std::function<void()> onClose) {
                shopPlacements.push_back(placement);
                closeShop = std::move(onClose);
            };
        });
    }
    [[nodiscard]] Shop::CoinsBankView* Bank() const {
        return Window().StatsRoot() ? PanelCoinsBank::Find(*Window().StatsRoot()) : nullptr;
    }
    // The colour drawn just inside the balance's lower left corner (its background).
    Engine::Color32 BankBackPixel() {
        pump.Step(Frame);
        auto picture = driver->Frames().Capture();
        const auto corner = Part(StatsParts::CoinsBank)->GetWorldCorners()[0];
        return picture->GetPixel(static_cast<int>(corner.x) + 3, picture->Height() - 4 - static_cast<int>(corner.y));
    }

    std::vector<std::string> shopPlacements;
    std::function<void()> closeShop;
};

TEST_F(PanelCoins, OnlyTheShopLayoutsShowTheBalanceInPlaceOfTheRecord) {
    struct Case {
        Core::GameMode mode;
        bool shop, newLoop, bank;
    };
    for (const Case& c :
         {Case{Core::GameMode::HighScore, true, false, true}, Case{Core::GameMode::HighScore, false, false, false},
          Case{Core::GameMode::DailyChallenge, true, true, true}, Case{Core::GameMode::Random, true, true, true},
          Case{Core::GameMode::Random, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " shop " << c.shop << " new loop "
                                        << c.newLoop);
        Open(c.mode, c.shop, c.newLoop);
        EXPECT_EQ(Bank() != nullptr, c.bank);
        if (c.mode == Core::GameMode::HighScore) {
            EXPECT_EQ(Part(StatsParts::LastHighScore) != nullptr, !c.shop) << "the record to beat";
        }
        if (auto* bank = Bank()) {
            EXPECT_TRUE(bank->GetGameObject().ActiveInHierarchy());
            EXPECT_EQ(Window().Services().Coins->BankView(), bank) << "the balance service's bank view";
        }
    }
}

TEST_F(PanelCoins, TheAmountFollowsTheShownBalance) {
    Open(Core::GameMode::HighScore, true, false);
    ASSERT_NE(Bank(), nullptr);
    auto* coins = Window().Services().Coins;
    coins->SetCoins(1250);
    EXPECT_EQ(Bank()->AmountText(), Coins::CoinsController::CoinsToStr(1250));
    // Coins on their way in are held back from the shown value until they land.
    coins->SetTemporaryChangeCoins(50);
    EXPECT_EQ(Bank()->AmountText(), Coins::CoinsController::CoinsToStr(1200));
    coins->SetTemporaryChangeCoins(0);
    EXPECT_EQ(Bank()->AmountText(), Coins::CoinsController::CoinsToStr(1250));
}

TEST_F(PanelCoins, ThePlusOpensTheShopOnceOverALockedScreen) {
    Open(Core::GameMode::HighScore, true, false);
    ASSERT_NE(Bank(), nullptr);
    ASSERT_NE(Bank()->_raycaster, nullptr);
    TapPart("BankPlus");
    ASSERT_EQ(shopPlacements, std::vector<std::string>{"game_screen"});
    EXPECT_TRUE(GameScreenInputLocker::IsLocked());
    EXPECT_FALSE(Bank()->_raycaster->Enabled()) << "the balance takes no touches while the screen is locked";

    // A second press while the shop is up does nothing, even with the lock lifted by another flow.
    GameScreenInputLocker::SetGameScreenInputLock(false);
    TapPart("BankPlus");
    EXPECT_EQ(shopPlacements.size(), 1u);
    GameScreenInputLocker::SetGameScreenInputLock(true);

    ASSERT_TRUE(closeShop);
    closeShop();
    EXPECT_FALSE(GameScreenInputLocker::IsLocked());
    EXPECT_TRUE(Bank()->_raycaster->Enabled());
    TapPart("BankPlus");
    EXPECT_EQ(shopPlacements.size(), 2u) << "the plus listens again once the shop has closed";
    closeShop();
}

TEST_F(PanelCoins, ARaisedBalanceDrawsAndIsTouchedOverAPopupAndComesBackAsItWasMade) {
    Open(Core::GameMode::HighScore, true, false);
    auto* bank = Bank();
    ASSERT_NE(bank, nullptr);
    // A popup's dim backdrop over the whole screen, drawn after the window; it takes the touches.
    auto dim = Engine::UI::RectTransform::Create("Dim", Window().GetTransform().Parent());
    auto& rect = static_cast<Engine::UI::RectTransform&>(dim->GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    dim->AddComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 1});

    const auto covered = BankBackPixel();
    EXPECT_LT(covered.r + covered.g + covered.b, 30) << "covered by the backdrop";
    TapPart("BankPlus");
    EXPECT_TRUE(shopPlacements.empty()) << "the backdrop took the tap";

    PanelCoinsBank::SetOnTop(*bank, true);
    const auto raised = BankBackPixel();
    EXPECT_GT(raised.r, 240);
    EXPECT_GT(raised.g, 240);
    EXPECT_GT(raised.b, 240);
    TapPart("BankPlus");
    EXPECT_EQ(shopPlacements.size(), 1u) << "the raised balance's plus takes the tap";
    ASSERT_TRUE(closeShop);
    closeShop();

    PanelCoinsBank::SetOnTop(*bank, false);
    const auto& colour = ScreenColors::CoinsBankBackground;
    EXPECT_EQ(bank->_back->GetColor().r, colour.r) << "the colour it was made with, not white";
    EXPECT_EQ(bank->_back->GetColor().g, colour.g);
    EXPECT_EQ(bank->_back->GetColor().b, colour.b);
    const auto lowered = BankBackPixel();
    EXPECT_LT(lowered.r + lowered.g + lowered.b, 30) << "under the backdrop again";
    TapPart("BankPlus");
    EXPECT_EQ(shopPlacements.size(), 1u);
    Engine::Destroy(*dim);
    pump.Step(Frame);
    TapPart("BankPlus");
    EXPECT_EQ(shopPlacements.size(), 2u) << "in its place again it is touched with the panel";
    closeShop();
}

TEST_F(PanelCoins, PicturesOfTheShopPanels) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        OnDevice(profile);
        Open(Core::GameMode::HighScore, true, false);
        Window().Services().Coins->SetCoins(12345);
        PlayOneMove();
        pump.StepFor(1);
        Shoot(std::string("panel_coins_high_score_") + profile);
        Open(Core::GameMode::DailyChallenge, true, true);
        pump.StepFor(1);
        Shoot(std::string("panel_coins_daily_") + profile);
    }
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
