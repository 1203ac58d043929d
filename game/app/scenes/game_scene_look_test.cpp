// What the running game scene shows and pays around the cards, driven by
// window events: a hint request shows its move on the table and leaves the
// model alone; a press beside the cards rings; a won game plays its win
// animation (paused while the app has no focus, skippable), credits its win
// coins, shows the stand-in's win interstitial and then hands over to the
// win screen; a new card style re-skins the open table.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_shop.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/coins/coins_controller.h"
#include "game/save/player_profile.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/table/mover/animation_switches.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Core::ICardsColumn;

struct CountingWinScreens final : GameView::IWinScreens {
    void ShowWinScreen() override { ++shown; }
    void StartNextStage() override { ++nextStages; }
    int shown = 0;
    int nextStages = 0;
};

class GameSceneLookTest : public Testing::TableApp {
protected:
    GameSceneLook& Look() const { return *Scene()->Look(); }
    // Lays out a won position and taps its last tableau card home: auto-solve ends the game.
    void WinByAutoSolve(std::uint64_t seed) {
        OpenTable(Klondike(seed));
        Testing::LayOutWonPosition(Game());
        for (ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
        ASSERT_TRUE(Scene()->CoreGameController()->CheckAutoSolve(true));
        Table().Table().PlaceCards();
        Table().SetWinScreens(&winScreens);
        Tap(Table().Table().ViewOf(Game().Tableaux()[0]->TopCard())->Position());
        ASSERT_TRUE(pump.StepUntil([&] { return Game().Result == Core::GameResult::Won; }, 3000));
    }
    std::vector<std::string> AdsCalls() const {
        std::vector<std::string> out;
        for (const auto& c : Sdk->Recorder().Calls()) {
            if (c.ClassName != "com.quillfern.ads.engine.AdsPlugin") continue;
            std::string line = c.Method;
            for (const auto& a : c.Args) line += " " + a;
            out.push_back(line);
        }
        return out;
    }
    // Writes the frame on screen to build/<config>/game/app/screenshots/<name>.png.
    void Shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(HD_BUILD_DIR) / "game/app/screenshots";
        std::filesystem::create_directories(dir);
        pump.Step(Frame);
        auto picture = driver->Frames().Capture();
        ASSERT_NE(picture, nullptr);
        std::string error;
        EXPECT_TRUE(picture->WritePng((dir / (name + ".png")).string(), error)) << error;
    }
    // The table's game laid out one tap from a win, its views in place.
    void LayOutWonTable() {
        Testing::LayOutWonPosition(Game());
        for (ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
        Table().Table().PlaceCards();
    }
    CountingWinScreens winScreens;
};

TEST_F(GameSceneLookTest, AHintRequestShowsTheMoveOnTheTableAndLeavesTheModelAlone) {
    StartApp();
    OpenTable(Klondike(5));
    ASSERT_NE(Look().VisualHints(), nullptr);
    const std::size_t moves = Game().Moves.size();
    Look().ShowOrStopHint();
    pump.Step(Frame);
    ASSERT_TRUE(Look().VisualHints()->IsAnimating()) << "no hint shown for a fresh deal";
    EXPECT_FALSE(Look().VisualHints()->ActiveClones().empty());
    pump.StepFor(0.3);
    Shoot("hint_on_the_table");
    ASSERT_TRUE(pump.StepUntil([&] { return !Look().VisualHints()->IsAnimating(); }, 1200));
    Settle();
    EXPECT_EQ(Game().Moves.size(), moves);
    ExpectViewsAgreeWithModel();

    // A second request while a hint plays stops it at once.
    Look().ShowOrStopHint();
    pump.Step(Frame);
    ASSERT_TRUE(Look().VisualHints()->IsAnimating());
    Look().ShowOrStopHint();
    EXPECT_FALSE(Look().VisualHints()->IsAnimating());
    Settle();
    ExpectViewsAgreeWithModel();
}

TEST_F(GameSceneLookTest, APressBesideTheCardsRings) {
    StartApp();
    OpenTable(Klondike(5));
    ASSERT_NE(Look().Taps(), nullptr);
    const Core::Vector3 stock = Table().Table().ColumnViewOf(Game().FirstWaste())->Position();
    // Well below every pile.
    Send(Engine::WindowEvent::Kind::PointerDown, {stock.x, stock.y - 9.0f, 0});
    EXPECT_EQ(Look().Taps()->Playing(), 1u);
    Send(Engine::WindowEvent::Kind::PointerUp, {stock.x, stock.y - 9.0f, 0});
    pump.StepFor(2.0);
    EXPECT_EQ(Look().Taps()->Playing(), 0u);
}

TEST_F(GameSceneLookTest, ACardTappedHomeFlashesAndBurstsOnItsFoundationAndGivesTheEffectsBack) {
    StartApp();
    OpenTable(Klondike(11));
    LayOutWonTable();
    const GameView::EffectPool* effects = Look().Effects();
    ASSERT_NE(effects, nullptr);
    using Type = GameView::PoolObjectType;
    Tap(Table().Table().ViewOf(Game().Tableaux()[0]->TopCard())->Position());
    ASSERT_TRUE(pump.StepUntil([&] { return effects->Taken(Type::CardOutlineAnimation) > 0; }, 120))
        << "no flash when the card landed";
    EXPECT_GT(effects->Taken(Type::CardParticlesNew), 0u);
    Shoot("foundation_landing_flash");
    // Each effect goes back to the pool once played (the cards that follow home land more meanwhile).
    ASSERT_TRUE(pump.StepUntil(
        [&] { return effects->Taken(Type::CardOutlineAnimation) == 0 && effects->Taken(Type::CardParticlesNew) == 0; },
        60 * 20));
}

TEST_F(GameSceneLookTest, WithTheNewLandingOffACardTappedHomeFlashesInTheOldStyle) {
    StartApp();
    Quillfern::Core::ProjectContext::GetInstance<Scripts::GameView::AnimationNewProvider>()->SetAll(false);
    OpenTable(Klondike(11));
    LayOutWonTable();
    const GameView::EffectPool* effects = Look().Effects();
    ASSERT_NE(effects, nullptr);
    auto& card = *Table().Table().ViewOf(Game().Tableaux()[0]->TopCard());
    Tap(card.Position());
    ASSERT_TRUE(pump.StepUntil([&] { return card.OutlineRenderer() != nullptr; }, 120))
        << "no flash when the card landed";
    EXPECT_EQ(effects->Taken(GameView::PoolObjectType::CardOutlineAnimation), 0u);
    EXPECT_EQ(effects->Taken(GameView::PoolObjectType::CardParticlesNew), 0u);
}

TEST_F(GameSceneLookTest, AWonGamePlaysItsWinAnimationPausedWithoutFocusAndSkippable) {
    StartApp();
    WinByAutoSolve(7);
    auto* win = Look().WinAnimation();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(pump.StepUntil([&] { return win->IsStarted(); }, 600)) << "no win animation after the win";
    pump.StepFor(1.5);
    Shoot("win_animation");
    EXPECT_EQ(winScreens.shown, 0) << "the win screen came before the animation ended";

    // No focus: nothing moves on however long the app waits.
    window.Inject(Engine::WindowEvent{Engine::WindowEvent::Kind::FocusLost});
    pump.StepFor(30.0);
    EXPECT_TRUE(win->IsStarted());
    EXPECT_EQ(winScreens.shown, 0);
    window.Inject(Engine::WindowEvent{Engine::WindowEvent::Kind::FocusGained});
    pump.Step(Frame);

    Look().SkipWinAnimation();
    ASSERT_TRUE(pump.StepUntil([&] { return winScreens.shown > 0; }, 600)) << "no win screen after the skip";
    EXPECT_EQ(winScreens.shown, 1);
}

TEST_F(GameSceneLookTest, LeavingTheTableDuringItsWinAnimationOpensTheNextOneCleanly) {
    StartApp();
    WinByAutoSolve(7);
    ASSERT_TRUE(pump.StepUntil([&] { return Look().WinAnimation()->IsStarted(); }, 600));
    // Effects are lent to the flying cards' holders when the scene goes.
    pump.StepFor(1.5);
    OpenTable(Klondike(5));
    EXPECT_EQ(Game().Result, Core::GameResult::NoResult);
    ExpectViewsAgreeWithModel();
    EXPECT_EQ(winScreens.shown, 0) << "the left table's win screen came up over the next one";
}

TEST_F(GameSceneLookTest, TheShopServicesCreditAWonGameAndShowTheWinInterstitialBeforeTheWinScreen) {
    Settings.Ads = {{"window", false}};
    // Coins are on in the new loop with a shop variant; the banner sits on the screen's bottom edge.
    Settings.Config = {{"shop_variant", "1"}, {"safe_area_banner_enabled", "0"}};
    StartApp();
    auto ads = Quillfern::Core::ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
    ASSERT_NE(ads, nullptr) << "the root bound no ads manager";
    EXPECT_FALSE(ads->SafeAreaBannerEnabled()) << "the ads-ready step missed the banner's safe-area switch";
    auto coins = Quillfern::Core::ProjectContext::GetInstance<Coins::CoinsController>();
    ASSERT_NE(coins, nullptr) << "the root bound no coin balance";
    const std::int64_t before = coins->Coins();
    Sdk->Recorder().ClearCalls();
    WinByAutoSolve(7);
    EXPECT_GT(Scene()->Shop()->WinCoins(), 0);
    EXPECT_EQ(coins->Coins(), before + Scene()->Shop()->WinCoins());
    Look().SkipWinAnimation();
    ASSERT_TRUE(pump.StepUntil(
        [&] {
            if (Sdk) Sdk->WaitIdle();
            return winScreens.shown > 0;
        },
        600));
    const auto calls = AdsCalls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("ShowInterstitial", 0) == 0;
    })) << "no interstitial asked of the stand-in";
}

TEST_F(GameSceneLookTest, TheTableOpensInTheSavedStylesAndTakesANewOneWhileOpen) {
    StartApp();
    OpenTable(Klondike(5));
    auto backName = [&] { return Table().Table().Skin()->Back()->Name(); };
    const std::string firstBack = backName();
    // A style the player chose earlier is what the next table shows.
    auto profile = Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>();
    profile->Customization.SetCardBackStyle(TableStyleEnums::CardBackStyle::CardBack22);
    OpenTable(Klondike(5));
    const std::string savedBack = backName();
    EXPECT_NE(savedBack, firstBack);

    ASSERT_TRUE(Look().CardStyles().ApplyBackStyle(TableStyleEnums::CardBackStyle::CardBack1));
    EXPECT_NE(backName(), savedBack);
    ExpectViewsAgreeWithModel();
}

}  // namespace
}  // namespace Harrowdeck::App
