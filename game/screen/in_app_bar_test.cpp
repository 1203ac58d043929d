// The in-app bottom bar on the app's table, pressed by window events: a
// booster with none left is bought with coins (or the coin shop opens), the
// badges show counts or prices, undo is refused after a joker and never
// charged for a press the table cannot serve.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/boosters/booster_count_providers.h"
#include "game/rules/model/cards_column.h"
#include "game/screen/bottom_buttons_in_apps.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/panel_coins_bank.h"
#include "game/screen/testing/screen_app.h"
#include "game/screen/tooltip_game_screen.h"
#include "game/screen/undo_helper.h"
#include "game/shop/ui/coins_bank_view.h"

namespace Harrowdeck::GameScreen {
namespace {

class InAppBar : public Testing::ScreenApp {
protected:
    // A coin-shop high-score game (or `mode` with the new loop on); the shop opener is recorded.
    void Open(Core::GameMode mode = Core::GameMode::HighScore) {
        // Dealt as a high-score game; the screen takes `mode` as the player's mode.
        OpenIn(Core::GameMode::HighScore, [this, mode](GameScreenServices& s, GameScreenHooks& hooks) {
            s.CurrentGameMode = mode;
            s.ShopEnabled = true;
            s.NewLoopOn = mode != Core::GameMode::HighScore;
            hooks.OpenCoinShop = [this](const std::string& placement, std::function<void()> onClose) {
                shopPlacements.push_back(placement);
                closeShop = std::move(onClose);
            };
        });
        bar = dynamic_cast<BottomButtonsHighScoreInApps*>(Window().BottomButtons());
        ASSERT_NE(bar, nullptr);
        coins = Window().Services().Coins;
        ASSERT_NE(coins, nullptr);
    }
    void Stock(int hints, int undoes, int jokerBoosters) {
        const auto& s = Window().Services();
        s.HintCount->SetHintsCount(hints);
        s.UndoCount->SetUndoCount(undoes);
        s.JokersCount->SetJokersBoosterCount(jokerBoosters);
    }
    [[nodiscard]] int JokersOnTable() const {
        int n = 0;
        for (const Core::ICardsColumn* tableau : Game().Tableaux()) {
            for (const Core::Card* card : tableau->Cards()) n += card->IsJoker() ? 1 : 0;
        }
        return n;
    }

    BottomButtonsHighScoreInApps* bar = nullptr;
    Coins::CoinsController* coins = nullptr;
    std::vector<std::string> shopPlacements;
    std::function<void()> closeShop;
};

TEST_F(InAppBar, BadgesShowTheBoostersLeftOrACoinAndThePrice) {
    Open();
    const auto& prices = coins->BoostersPerCoinsBalanceSettings();
    struct Case {
        const char* name;
        BottomButtonInApps* view;
        int price;
    };
    for (int left : {0, 2}) {
        Stock(left, left, left);
        for (const Case& c :
             {Case{"hint", bar->HintView(), prices.HintCost}, Case{"undo", bar->UndoView(), prices.UndoCost},
              Case{"joker", bar->JokerView(), prices.JokerCost}}) {
            SCOPED_TRACE(testing::Message() << c.name << " with " << left << " left");
            ASSERT_NE(c.view, nullptr);
            EXPECT_EQ(c.view->ShowsPrice(), left == 0);
            EXPECT_EQ(c.view->BadgeText(), std::to_string(left == 0 ? c.price : left));
        }
    }
}

TEST_F(InAppBar, AHintWithNoneLeftIsPaidForOrOpensTheShopWithoutCharging) {
    Open();
    Stock(0, 0, 0);
    const int price = coins->BoostersPerCoinsBalanceSettings().HintCost;
    ASSERT_GT(price, 0);

    coins->SetCoins(price + 10);
    TapPart(BottomBarParts::Hint);
    EXPECT_EQ(coins->Coins(), 10);
    EXPECT_EQ(Window().Services().HintCount->HintsCount(), 0);
    EXPECT_FALSE(Caption().empty());
    EXPECT_EQ(Game().Stats.UsedHintsCount, 1);
    EXPECT_TRUE(shopPlacements.empty());

    // Too few coins: the shop opens over a locked screen, nothing is charged or shown.
    Window().HideHint();
    TapPart(BottomBarParts::Hint);
    EXPECT_EQ(coins->Coins(), 10);
    EXPECT_EQ(Game().Stats.UsedHintsCount, 1);
    ASSERT_EQ(shopPlacements, std::vector<std::string>{"game_screen"});
    EXPECT_TRUE(GameScreenInputLocker::IsLocked());
    closeShop();
    EXPECT_FALSE(GameScreenInputLocker::IsLocked());

    // With hints in stock one is spent and no coin.
    Stock(2, 0, 0);
    TapPart(BottomBarParts::Hint);
    EXPECT_EQ(Window().Services().HintCount->HintsCount(), 1);
    EXPECT_EQ(coins->Coins(), 10);
}

TEST_F(InAppBar, AnUndoIsChargedOnlyWhenTheTableCanTakeTheMoveBack) {
    Open();
    Stock(0, 0, 0);
    const int price = coins->BoostersPerCoinsBalanceSettings().UndoCost;
    coins->SetCoins(1000);
    // Nothing to take back: the press is refused for free.
    TapPart(BottomBarParts::Undo);
    EXPECT_EQ(coins->Coins(), 1000);

    PlayOneMove();
    ASSERT_FALSE(Game().Moves.empty());
    ASSERT_TRUE(bar->Helper().IsUndoAvailable());
    EXPECT_FALSE(bar->UndoView()->IsDisabledLook());
    const auto moves = Game().Moves.size();

    // Cards still moving: the undo cannot run, so no coin is taken.
    Table().CardsMover().IsAnimating = true;
    TapScreen(CentreOf(*Part(BottomBarParts::Undo)));
    Table().CardsMover().IsAnimating = false;
    EXPECT_EQ(coins->Coins(), 1000);
    EXPECT_EQ(Game().Moves.size(), moves);
    EXPECT_TRUE(bar->Helper().IsUndoAvailable());

    TapPart(BottomBarParts::Undo);
    EXPECT_EQ(coins->Coins(), 1000 - price);
    EXPECT_EQ(Game().Moves.size(), moves - 1);
    // The bought undo was spent by the undo; the next one waits for a new move.
    EXPECT_EQ(Window().Services().UndoCount->UndoCount(), 0);
    EXPECT_FALSE(bar->Helper().IsUndoAvailable());
    EXPECT_TRUE(bar->UndoView()->IsDisabledLook());
    ExpectViewsAgreeWithModel();
}

TEST_F(InAppBar, AJokerIsBoughtWhenNoneIsLeftAndUndoIsRefusedRightAfterIt) {
    Open();
    Stock(0, 0, 0);
    const int price = coins->BoostersPerCoinsBalanceSettings().JokerCost;
    coins->SetCoins(price);
    PlayOneMove();
    TapPart(InAppBarParts::Joker);
    EXPECT_EQ(coins->Coins(), 0);
    EXPECT_EQ(JokersOnTable(), 1);
    EXPECT_EQ(Window().Services().JokersCount->JokersBoosterCount(), 0);

    // The moves before a joker stay: the press explains it and charges nothing.
    coins->SetCoins(1000);
    TapPart(BottomBarParts::Undo);
    EXPECT_EQ(Caption(), Text("hint_cant_undo_moves_before_joker"));
    EXPECT_EQ(coins->Coins(), 1000);
    EXPECT_EQ(JokersOnTable(), 1);

    // From the stock the joker costs no coin; once the game allows none the press does nothing.
    Stock(0, 0, 1);
    TapPart(InAppBarParts::Joker);
    EXPECT_EQ(JokersOnTable(), 2);
    EXPECT_EQ(Window().Services().JokersCount->JokersBoosterCount(), 0);
    EXPECT_TRUE(bar->JokerView()->IsDisabledLook());
    TapPart(InAppBarParts::Joker);
    EXPECT_EQ(coins->Coins(), 1000);
    EXPECT_EQ(JokersOnTable(), 2);
    EXPECT_TRUE(shopPlacements.empty());
}

TEST_F(InAppBar, WithTheRestartButtonEveryBadgeIsCentredAtX55) {
    for (auto mode : {Core::GameMode::DailyChallenge, Core::GameMode::HighScore}) {
        SCOPED_TRACE(Core::ToString(mode));
        Open(mode);
        const bool restart = mode == Core::GameMode::DailyChallenge;
        EXPECT_EQ(Part(BottomBarParts::Restart)->GetGameObject().ActiveSelf(), restart);
        for (auto* view : {bar->HintView(), bar->UndoView(), bar->JokerView()}) {
            ASSERT_NE(view->Badge(), nullptr);
            EXPECT_EQ(view->Badge()->Pivot().x, restart ? 0.5f : 1.0f);
            if (restart) {
                EXPECT_EQ(view->Badge()->AnchoredPosition().x, 55);
            }
        }
    }
}

TEST_F(InAppBar, PicturesOnAPhoneAndATablet) {
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        OnDevice(profile);
        Open();
        Stock(3, 0, 0);
        for (int i = 0; i < 3; ++i) PlayOneMove();
        pump.StepFor(1);
        Shoot(std::string("in_app_bar_") + profile);
    }
}

TEST_F(InAppBar, TheScreensInputLockAlsoLocksTheCoinBalanceOnThePanel) {
    Open();
    ASSERT_NE(Window().StatsRoot(), nullptr);
    auto* bank = PanelCoinsBank::Find(*Window().StatsRoot());
    ASSERT_NE(bank, nullptr);
    auto* raycaster = bank->_raycaster;
    ASSERT_NE(raycaster, nullptr);
    // The coin shop's lock (the joker flight holds the same one): no touches reach the balance meanwhile.
    GameScreenInputLocker::SetGameScreenInputLock(true);
    EXPECT_FALSE(raycaster->Enabled());
    GameScreenInputLocker::SetGameScreenInputLock(false);
    EXPECT_TRUE(raycaster->Enabled());
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
