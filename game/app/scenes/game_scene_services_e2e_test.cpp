// What the game screen gets from the app's services, in the running app
// driven by injected pointer events: with coins on, the high-score game gets
// the in-app bar, whose empty undo and joker buy with coins or open the coin
// shop (which gives the screen its input back however it closes); the panel
// tour of the first high-score game after a record steps by taps and ends
// for good; the status bar turns dark under the phone's settings screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/app/scenes/testing/game_screen_app.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/bottom_buttons.h"
#include "game/screen/bottom_buttons_in_apps.h"
#include "game/screen/game_screen_input_locker.h"
#include "game/screen/tutorial/tutorial_vc_variables2.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/ui/shop_screen.h"

namespace Harrowdeck::App {
namespace {

using GameScreen::GameScreenInputLocker;
using GameScreen::GameScreenVc;
using Testing::GameScreenApp;
using Testing::Service;

// Drives the running game screen with taps and back keys, then reads the outcome from the
// services, the model and the window stack. The fixture serves the coin tests: each calls
// OpenHighScore first, because the coins controller and the prices are unset until then, and sets
// its own balance and booster count before tapping. Between an input and a check on windows the
// pump is stepped, so the screens get frames to open or close in. The tour and status bar tests
// use the base fixture directly, without coins.
class CoinsGameScreenApp : public GameScreenApp {
protected:
    // Returns void because the ASSERT macros leave the function with a plain return.
    void OpenHighScore() {
        StartWithCoins();
        OpenIn(Core::GameMode::HighScore);
        coins = Service<Coins::CoinsController>();
        ASSERT_NE(coins, nullptr);
        ASSERT_TRUE(coins->CoinsEnabled());
        ASSERT_TRUE(Window().Services().ShopEnabled);
        prices = coins->BoostersPerCoinsBalanceSettings();
        // Positive prices keep the shop branches reachable: at a price of 0 an empty balance would
        // already be enough to buy.
        ASSERT_GT(prices.UndoCost, 0);
        ASSERT_GT(prices.JokerCost, 0);
        ASSERT_NE(dynamic_cast<GameScreen::BottomButtonsHighScoreInApps*>(Window().BottomButtons()), nullptr)
            << "coins on: the high-score game has the in-app bar";
    }
    Shop::ShopScreen* Shop() const { return Top<Shop::ShopScreen>(); }
    // Shared end state for every way of closing the shop. It uses EXPECT throughout, so one failed
    // check does not hide the others.
    void ExpectScreenBack() {
        EXPECT_EQ(Shop(), nullptr);
        EXPECT_EQ(Top<GameScreenVc>(), &Window());
        EXPECT_TRUE(Window().IsSubscribed());
        EXPECT_FALSE(GameScreenInputLocker::IsLocked()) << "the shop's lock outlived it";
    }

    std::shared_ptr<Coins::CoinsController> coins;
    Coins::BoostersPerCoinsBalance prices;
};

TEST_F(CoinsGameScreenApp, AnEmptyUndoBuysOneWithCoinsOrOpensTheCoinShop) {
    OpenHighScore();
    auto& s = Window().Services();
    s.UndoCount->SetUndoCount(0);
    // Exactly one price, so the balance of 0 checked below means a single purchase was charged.
    coins->SetCoins(prices.UndoCost);
    PlayOneMove();
    // Counted after the move, so the undo must take that move back: with 1 move in the history, 0
    // must remain.
    const auto moves = Game().Moves.size();
    TapPart(GameScreen::BottomBarParts::Undo);
    EXPECT_EQ(Game().Moves.size(), moves - 1) << "the bought undo is played";
    EXPECT_EQ(coins->Coins(), 0);
    EXPECT_EQ(s.UndoCount->UndoCount(), 0) << "bought for this press and spent by it";
    EXPECT_EQ(Shop(), nullptr);

    // Without the price the shop opens over the game and holds the screen's input.
    PlayOneMove();
    // Counted again because the first undo and the new move changed the history; this press must
    // leave it as it is.
    const auto after = Game().Moves.size();
    TapPart(GameScreen::BottomBarParts::Undo);
    pump.StepFor(0.6);
    ASSERT_NE(Shop(), nullptr) << "the coin shop did not open";
    EXPECT_EQ(Game().Moves.size(), after);
    EXPECT_EQ(coins->Coins(), 0);
    EXPECT_TRUE(GameScreenInputLocker::IsLocked());
    TapIn(*Shop(), "Done");
    pump.StepFor(0.6);
    ExpectScreenBack();
}

TEST_F(CoinsGameScreenApp, TheBackKeyClosesTheCoinShopAndGivesTheScreenItsInputBack) {
    OpenHighScore();
    Window().Services().UndoCount->SetUndoCount(0);
    coins->SetCoins(0);
    PlayOneMove();
    TapPart(GameScreen::BottomBarParts::Undo);
    pump.StepFor(0.6);
    ASSERT_NE(Shop(), nullptr);
    // Closes the shop through the window stack instead of its own button, the other route that has
    // to release the input lock.
    GameSceneUi::Current()->Windows()->BackKey();
    pump.StepFor(0.6);
    ExpectScreenBack();
    // The bar answers again.
    coins->SetCoins(prices.UndoCost);
    const auto moves = Game().Moves.size();
    TapPart(GameScreen::BottomBarParts::Undo);
    EXPECT_EQ(Game().Moves.size(), moves - 1);
}

TEST_F(CoinsGameScreenApp, AJokerBoughtFromTheBarComesToTheTable) {
    OpenHighScore();
    auto& s = Window().Services();
    ASSERT_NE(s.Jokers, nullptr) << "the bar has the scene's joker provider";
    s.JokersCount->SetJokersBoosterCount(0);
    // The 5 extra coins show that the price was taken once and nothing more: price + 5 - price =
    // 5.
    coins->SetCoins(prices.JokerCost + 5);
    TapPart(GameScreen::InAppBarParts::Joker);
    pump.StepFor(1.0);
    Settle();
    ASSERT_NE(JokerOnTable(), nullptr);
    EXPECT_EQ(coins->Coins(), 5);
    EXPECT_EQ(s.JokersCount->JokersBoosterCount(), 0) << "the bought joker is the one on the table";
    ExpectViewsAgreeWithModel();
    EXPECT_FALSE(GameScreenInputLocker::IsLocked());

    // Without the price nothing comes and the shop opens.
    Game().Stats.JokersCount = 0;
    // The balance is still the 5 left over and the booster count 0, so this press counts on a
    // joker price above 5.
    TapPart(GameScreen::InAppBarParts::Joker);
    pump.StepFor(0.6);
    EXPECT_NE(Shop(), nullptr);
    EXPECT_EQ(coins->Coins(), 5);
}

TEST_F(GameScreenApp, TheFirstHighScoreGameAfterARecordToursThePanelByTaps) {
    StartApp();
    auto highScore = Service<Session::HighScoreProvider>();
    auto tutorials = Service<Core::Tutorial::TutorialProvider>();
    ASSERT_NE(highScore, nullptr);
    ASSERT_NE(tutorials, nullptr);
    ASSERT_FALSE(tutorials->IsVariables2TutorialCompleted());
    // The record goes in before the screen opens, since the tour belongs to the first high-score
    // game that follows one.
    highScore->Record().UpdateHighscore(Session::HighScorePeriod::AllTime, 2500);
    highScore->Record().CacheHighScore();
    OpenIn(Core::GameMode::HighScore);
    // Looks the tour up afresh on each call and gives null once it is gone; a pointer kept across
    // the taps could outlive the component.
    const auto tour = [&]() -> GameScreen::TutorialVcVariables2* {
        auto* root = Engine::FindDescendant(Window().GetTransform(), "Variables2Tour");
        return root ? root->GetGameObject().GetComponent<GameScreen::TutorialVcVariables2>().get() : nullptr;
    };
    ASSERT_TRUE(pump.StepUntil([&] { return tour() && tour()->CurrentStep() == 1; }, 600)) << "no tour";
    pump.StepFor(0.6);
    ASSERT_EQ(tour()->ElementCount(), 4u);
    const int moves = Game().Stats.MovesCount;
    // One tap for each of the 4 elements. The tour() check stops the loop if it closes early, so
    // no spare tap reaches the table and disturbs the move count.
    for (int step = 0; step < 4 && tour(); ++step) {
        // Middle of the width, 60% of the height: on a 1000 by 2000 screen that is (500, 1200).
        TapScreen({Engine::Screen::Width() / 2.0f, Engine::Screen::Height() * 0.6f});
        pump.StepFor(0.7);
    }
    EXPECT_EQ(tour(), nullptr) << "the last tap closes the tour";
    EXPECT_TRUE(tutorials->IsVariables2TutorialCompleted());
    EXPECT_EQ(Game().Stats.MovesCount, moves) << "the taps went to the tour, not the table";
    PlayOneMove();
    EXPECT_GT(Game().Stats.MovesCount, moves);

    // Done for good: the next high-score game has none.
    OpenIn(Core::GameMode::HighScore);
    pump.StepFor(1.0);
    EXPECT_EQ(tour(), nullptr);
}

TEST_F(GameScreenApp, ThePhonesSettingsScreenDarkensTheStatusBarAndTheGameLightensItAgain) {
    OpenIn(Core::GameMode::Random);
    // Reads the recorder anew on each call, in call order, so back() is the latest style. A call
    // without arguments becomes an empty string instead of an out-of-range read.
    const auto styles = [&] {
        std::vector<std::string> out;
        for (const auto& c : Sdk->Recorder().CallsTo("com.quillfern.wrappers.QuillUtils", "SetStatusBarStyle"))
            out.push_back(c.Args.empty() ? "" : c.Args[0]);
        return out;
    };
    // Drops the styles set while the game screen opened, so what is read below comes from the
    // settings screen.
    Sdk->Recorder().ClearCalls();
    TapPart(GameScreen::GameScreenTemplates::SettingsButton);
    pump.StepFor(0.6);
    ASSERT_NE(Top<Menus::SettingsScreenVc>(), nullptr);
    Sdk->WaitIdle();
    // Has to be fatal: back() on an empty vector is undefined.
    ASSERT_FALSE(styles().empty());
    EXPECT_EQ(styles().back(), "false") << "dark: not the light style";
    GameSceneUi::Current()->Windows()->BackKey();
    pump.StepFor(0.6);
    Sdk->WaitIdle();
    // The record is not cleared in between, so the earlier "false" is still in the list and only
    // the newest entry tells that the style was switched back.
    EXPECT_EQ(styles().back(), "true") << "the game screen is light again";
}

}  // namespace
}  // namespace Harrowdeck::App
