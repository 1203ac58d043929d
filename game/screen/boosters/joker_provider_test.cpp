/*
 * Runs the joker provider and the booster bar together on a real table, driven by window events,
 * and checks that model, views, stocks and locks agree. The fixture opens a fixed deal with known
 * stocks; each test then adjusts what it needs and calls Compose, which builds the provider and
 * wires the bar to it. Time passes only through the pump, so a test steps it before reading the
 * end of an animation or a refreshed button. A separate test without table or screen covers a
 * model that cannot make a joker.
 */
#include "game/screen/boosters/joker_provider.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_submitter.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/boosters/booster_count_providers.h"
#include "game/boosters/testing/player_stores.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/card.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/boosters/booster_bar.h"
#include "game/screen/boosters/booster_buttons.h"
#include "game/screen/boosters/booster_top_up.h"
#include "game/screen/boosters/testing/recording_screen.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::Boosters {
namespace {

using UI::BoosterButtonState;

// The app's table with the booster bar of the game screen over it, clicked by window events.
class JokerTable : public App::Testing::TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        StartApp();
        OpenTable(Klondike(77));
        // The stocks that the tests count down from: 3 jokers, 2 undos, 1 hint.
        stores.profile->Boosters.SetJokersBoosterCount(3);
        stores.profile->Boosters.SetUndoCount(2);
        stores.profile->Boosters.SetHintsCount(1);
    }
    void TearDown() override {
        // The canvas goes first, with a frame after it, because the bar's buttons hold plain
        // pointers to the provider, the hint search and the top-up that are reset below.
        if (canvas) Engine::Destroy(*canvas);
        pump.Step();
        provider.reset();
        hintSearch.reset();
        topUp.reset();
        TableApp::TearDown();
    }

    // Not part of SetUp, so that a test can first change the stock, the hand or the top-up.
    void Compose(bool highScore = false) {
        // The mode has to be set before the provider is built, since the facade chooses its
        // implementation by it only once.
        if (highScore) Game().GameMode = Core::GameMode::HighScore;
        JokerProviderServices s;
        s.Game = &Game();
        s.Core = Scene()->CoreGameController();
        s.Table = &Table();
        s.Locker = &Scene()->InputLocker();
        s.Analytics = &stores.hub;
        s.Camera = Scene()->Camera();
        s.GameScreen = [this] { return &screen; };
        s.SaveGame = [this] { ++saves; };
        s.LeftHand = [this] { return leftHand; };
        s.HighScoreJokerUsed = [this] { return jokerUsed; };
        s.MarkHighScoreJokerUsed = [this] { jokerUsed = true; };
        // Coins are off, so the choice is between the default and the high-score provider.
        provider = std::make_unique<JokerProvider>(std::move(s), false);

        canvas = Engine::UI::RectTransform::Create("GameScreenCanvas");
        canvas->AddComponent<Engine::UI::Canvas>()->sortingOrder = 100;  // above the game screen
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        // A second event system is not added when the scene already has one.
        if (!Engine::UI::EventSystem::Current()) canvas->AddComponent<Engine::UI::EventSystem>();
        auto texts = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::ILocalizationController>();
        ASSERT_NE(texts, nullptr);
        bar = UI::BoosterBar::Build(*canvas, [texts](const std::string& key) { return texts->GetValueByKey(key); });
        UI::BoosterButtonServices b;
        b.GameScreen = [this] { return &screen; };
        b.Analytics = &stores.hub;
        b.Jokers = provider.get();
        b.JokersCount = &jokers;
        b.HintsCount = &hints;
        b.UndoCount = &undoes;
        b.Game = &Game();
        b.Core = Scene()->CoreGameController();
        b.Table = &Table();
        // Read at this point only: a test that needs videos fills topUp before it calls Compose.
        b.TopUp = topUp ? &*topUp : nullptr;
        hintSearch = Scripts::Klondike::Hint::HintProvider::Create(Game());
        b.Hints = hintSearch.get();
        b.Text = [texts](const std::string& key) { return texts->GetValueByKey(key); };
        b.SaveGame = [this] { ++saves; };
        b.NoMoves = [this] { screen.Log.push_back("no moves"); };
        bar.Init(b);
        bar.Subscribe();
        pump.Step(Frame);
    }

    // Clicks the middle of `button` by window events.
    void Click(UI::BoosterButton& button) {
        // Corners 0 and 2 lie opposite each other, so their mean is the middle: (100, 40) and
        // (180, 120) give (140, 80).
        const auto c = static_cast<Engine::UI::RectTransform&>(button.GetTransform()).GetWorldCorners();
        // Press and release each get a frame of their own, so a click takes two frames and an
        // animation it starts may already have moved a little.
        for (auto kind : {Engine::WindowEvent::Kind::PointerDown, Engine::WindowEvent::Kind::PointerUp}) {
            Engine::WindowEvent e{kind};
            e.x = (c[0].x + c[2].x) / 2;
            e.y = (c[0].y + c[2].y) / 2;
            window.Inject(e);
            pump.Step(Frame);
        }
    }

    // Looks through the tableaux only and returns the first joker found, or null.
    [[nodiscard]] const Core::Card* JokerOnTable() const {
        for (const Core::ICardsColumn* tableau : Game().Tableaux()) {
            for (const Core::Card* card : tableau->Cards()) {
                if (card->IsJoker()) return card;
            }
        }
        return nullptr;
    }

    // Declared before the three count providers, which are constructed from it; members are
    // initialised in order of declaration.
    Testing::PlayerStores stores;
    JokersCountProvider jokers{*stores.profile, stores.hub};
    HintCountProvider hints{*stores.profile, stores.hub};
    UndoCountProvider undoes{*stores.profile, stores.hub};
    Testing::RecordingScreen screen;
    std::unique_ptr<JokerProvider> provider;
    std::unique_ptr<Scripts::Klondike::Hint::HintProvider> hintSearch;
    std::optional<BoosterTopUp> topUp;
    std::shared_ptr<Engine::GameObject> canvas;
    UI::BoosterBar bar;
    // Raised by both the provider and the bar, so tests compare it with a lower bound or leave it
    // alone.
    int saves = 0;
    bool leftHand = false;
    bool jokerUsed = false;
};

TEST_F(JokerTable, TheJokerButtonFliesAJokerOntoTheShortestTableauFaceDownUntilItsFlip) {
    Compose();
    ASSERT_EQ(bar.Joker->State(), BoosterButtonState::Active);
    // Starts above any real column size, so the first tableau already replaces it. It is measured
    // before the click, as the joker itself makes that column longer.
    std::size_t shortest = 99;
    for (const Core::ICardsColumn* t : Game().Tableaux()) shortest = std::min<std::size_t>(shortest, t->CardsCount());
    const float right = Scene()->Camera()->ViewportToWorldPoint({1, 1, 1}).x;

    Click(*bar.Joker);
    const Core::Card* joker = JokerOnTable();
    ASSERT_NE(joker, nullptr);
    // The column counts the joker while its card is still in flight, because the model changes
    // first: a shortest column of 1 card now holds 2.
    EXPECT_EQ(Table().Table().ColumnViewOf(joker->ParentId())->Column().CardsCount(), shortest + 1);
    auto& view = ViewOf(joker);
    // The flight starts 0.07 of a viewport beyond the edge; the 0.5 allows for the way covered
    // during the frames of the click.
    EXPECT_GT(view.Position().x, right - 0.5f) << "it enters from the right edge";
    EXPECT_FALSE(view.ShowsFace());
    EXPECT_TRUE(screen.Locked) << "the screen takes no touches during the flight";
    Settle();
    pump.StepFor(1.0);
    EXPECT_TRUE(view.ShowsFace());
    EXPECT_FALSE(screen.Locked);
    ExpectViewsAgreeWithModel();
    // Two separate numbers: the player's stock falls from 3 to 2, while the jokers of this game
    // rise from 0 to 1.
    EXPECT_EQ(jokers.JokersBoosterCount(), 2);
    EXPECT_EQ(Game().Stats.JokersCount, 1);
    EXPECT_GE(saves, 1);
    EXPECT_EQ(stores.Sent("g_hint_use").size(), 1u);
    EXPECT_TRUE(Game().Moves.empty()) << "moves before the joker cannot be undone";
    EXPECT_EQ(bar.Undo->State(), BoosterButtonState::Disabled);

    // The app draws its canvases over the table, as app/main.cpp does.
    const auto token = Engine::UI::AttachCanvases(driver->Frames());
    // One frame is stepped so that the attached canvases are drawn before the capture; they are
    // detached right after it.
    pump.Step(Frame);
    auto picture = driver->Frames().Capture();
    driver->Frames().Sources.Remove(token);
    ASSERT_NE(picture, nullptr);
    const auto dir = std::filesystem::path(HD_BUILD_DIR) / "game/screen/screenshots";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(picture->WritePng((dir / "booster_bar_after_joker_phone-portrait.png").string(), error)) << error;
}

TEST_F(JokerTable, AfterTwoJokersTheButtonIsDisabledAndExplainsWhy) {
    Compose();
    Click(*bar.Joker);
    // Long enough for the first flight to end and the screen to take touches again, so that the
    // second click counts.
    pump.StepFor(1.5);
    Click(*bar.Joker);
    pump.StepFor(1.5);
    EXPECT_EQ(Game().Stats.JokersCount, 2);
    EXPECT_FALSE(provider->CanSpawnJoker());
    pump.StepFor(1.0);
    EXPECT_EQ(bar.Joker->State(), BoosterButtonState::Disabled);
    // Emptied so that the exact comparison sees only what the next click causes.
    screen.Log.clear();
    Click(*bar.Joker);
    EXPECT_EQ(screen.Log, (std::vector<std::string>{"tooltip game_screen_booster_joker_inactive_tooltip 3"}));
    // 3 minus the two jokers played; the click on the disabled button costs nothing.
    EXPECT_EQ(jokers.JokersBoosterCount(), 1);
    EXPECT_EQ(Game().Stats.JokersCount, 2);

    // The undo button names the joker when no move follows it.
    screen.Log.clear();
    Click(*bar.Undo);
    EXPECT_EQ(screen.Log, (std::vector<std::string>{"hint hint_cant_undo_moves_before_joker"}));
}

TEST_F(JokerTable, TheUndoButtonSpendsOneUndoForAMoveTakenBackAndIsDisabledWithoutMoves) {
    Compose();
    EXPECT_EQ(bar.Undo->State(), BoosterButtonState::Disabled) << "right after the deal";
    // A click with nothing to undo must leave the stock at 2.
    Click(*bar.Undo);
    EXPECT_EQ(undoes.UndoCount(), 2);

    Core::Waste& waste = *Game().FirstWaste();
    Tap(Table().Table().ColumnViewOf(&waste)->Position());  // a draw from the stock
    Settle();
    // Asserted, as the rest of the test means nothing unless the tap really made a move.
    ASSERT_EQ(waste.OpenedCount(), 1);
    pump.StepFor(1.0);
    EXPECT_EQ(bar.Undo->State(), BoosterButtonState::Active);
    Click(*bar.Undo);
    Settle();
    EXPECT_EQ(waste.OpenedCount(), 0);
    // From 2 to 1: of the two clicks on the button only the one that took a move back was charged.
    EXPECT_EQ(undoes.UndoCount(), 1);
    EXPECT_EQ(stores.Sent("g_hint_use").size(), 1u);
    pump.StepFor(1.0);
    EXPECT_EQ(bar.Undo->State(), BoosterButtonState::Disabled);
}

TEST_F(JokerTable, TheLastHintIsSpentOnAHintAndTheButtonThenOffersThreeForAVideo) {
    Compose();
    ASSERT_EQ(bar.Hint->State(), BoosterButtonState::Active);
    Click(*bar.Hint);
    EXPECT_EQ(hints.HintsCount(), 0);
    EXPECT_EQ(Game().Stats.UsedHintsCount, 1);
    ASSERT_FALSE(screen.Log.empty());
    EXPECT_NE(screen.Log.back().find(' '), std::string::npos) << "a caption: " << screen.Log.back();
    EXPECT_EQ(stores.Sent("g_hint_use").size(), 1u);
    pump.StepFor(1.0);
    // With the stock at 0 the button turns to its video look even though this test sets up no
    // top-up.
    EXPECT_EQ(bar.Hint->State(), BoosterButtonState::ActiveAd);
    ASSERT_NE(bar.Hint->CurrentLook(), nullptr);
    EXPECT_EQ(bar.Hint->CurrentLook()->Counter->GetText(), "+3");
}

TEST_F(JokerTable, AnEmptyJokerStockOffersAVideoAndAWatchedOneGrantsAJoker) {
    // Emptied before Compose, so the bar is built with no joker in stock.
    stores.profile->Boosters.SetJokersBoosterCount(0);
    // The stand-in answers at once, without its ad window, and the video is watched to the end.
    Sdk->UpdateSettings([](NativeSdk::NativeSettings& n) {
        n.Ads["window"] = false;
        n.Ads["rewarded_watched"] = true;
    });
    // The app's own ads manager and rewarded manager (the root binds them).
    auto ads = Quillfern::Core::ProjectContext::GetInstance<Shop::AdsManagerHarrowdeck>();
    ASSERT_NE(ads, nullptr);
    auto rewarded = Quillfern::Core::ProjectContext::GetInstance<Shop::HarrowdeckRewardedManager>();
    ASSERT_NE(rewarded, nullptr);
    // An answer from the SDK passes through its own queue, then the main thread's, then a frame.
    // Several rounds are run because handling one answer may start the next request.
    const auto deliver = [this] {
        for (int i = 0; i < 4; ++i) {
            Sdk->WaitIdle();
            Quillfern::Core::MainThreadDispatcher::DrainQueue();
            pump.Step(Frame);
        }
    };
    deliver();
    ads->SetIsRewardedEnable(true);
    BoosterTopUpServices t;
    t.GameScreen = [this] { return &screen; };
    t.Clock = [this] { return Scene()->CoreGameController(); };
    t.Locker = &Scene()->InputLocker();
    t.Rewarded = rewarded.get();
    t.Analytics = &stores.hub;
    t.Jokers = &jokers;
    t.Hints = &hints;
    t.Undoes = &undoes;
    // Must exist before Compose, which hands the bar its address or null.
    topUp.emplace(std::move(t));
    Compose();
    ASSERT_EQ(bar.Joker->State(), BoosterButtonState::ActiveAd);
    EXPECT_EQ(bar.Joker->CurrentLook()->Counter->GetText(), "+1");

    Click(*bar.Joker);
    // Stops at the first grant; the bound of 30 calls, 120 frames in all, keeps a video that never
    // pays from hanging the test.
    for (int i = 0; i < 30 && jokers.JokersBoosterCount() == 0; ++i) deliver();
    EXPECT_EQ(jokers.JokersBoosterCount(), 1) << "a watched video on the stand-in grants one joker";
    // The grant comes before the flow has closed, so more rounds run before the controls and the
    // input lock are checked.
    for (int i = 0; i < 10; ++i) deliver();
    EXPECT_TRUE(screen.UiVisible);
    EXPECT_FALSE(Scene()->InputLocker().IsLocked());
    pump.StepFor(1.0);
    EXPECT_EQ(bar.Joker->State(), BoosterButtonState::Active);
    EXPECT_EQ(Game().Stats.JokersCount, 0) << "the grant fills the stock; no joker is put on the table";
}

TEST_F(JokerTable, ALeftHandedPlayersJokerEntersFromTheLeft) {
    leftHand = true;
    Compose();
    const float left = Scene()->Camera()->ViewportToWorldPoint({0, 0, 0}).x;
    Click(*bar.Joker);
    ASSERT_NE(JokerOnTable(), nullptr);
    // The start is at viewport x -0.07, left of the edge; the 0.5 again covers the frames of the
    // click.
    EXPECT_LT(ViewOf(JokerOnTable()).Position().x, left + 0.5f);
}

TEST_F(JokerTable, AHighScoreRunSpawnsOneJokerAndMarksTheRunOnlyWhenOneIsMade) {
    Compose(true);
    EXPECT_TRUE(provider->CanSpawnJoker());
    Click(*bar.Joker);
    EXPECT_TRUE(jokerUsed);
    EXPECT_FALSE(provider->CanSpawnJoker());

    // A run whose joker was used in an earlier stage cannot have another one.
    Game().Stats.JokersCount = 0;
    // With the count back at 0 the limit of 1 would allow a joker, so this refusal can come only
    // from the run's flag.
    EXPECT_FALSE(provider->CanSpawnJoker());
}

TEST_F(JokerTable, OnJokerCreatedListenersAlreadySeeTheNewJokerCounted) {
    Compose();
    std::vector<bool> seen;
    const auto subscription = provider->OnJokerCreated().Subscribe([&] { seen.push_back(provider->CanSpawnJoker()); });
    // Called twice with no frame between, as the event is raised inside the call and does not wait
    // for the flight. After the first joker 1 is below 2, giving true; after the second 2 is not,
    // giving false.
    provider->CreateBoosterJoker();
    provider->CreateBoosterJoker();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Harrowdeck::Boosters

namespace Harrowdeck::Boosters {
namespace {

TEST(JokerProviderFailure, WhenTheModelMakesNoJokerNothingIsCountedMarkedSavedOrReported) {
    Core::GameBase game;  // no tableau to put a joker on
    // Selects the high-score provider, the one that has a run flag to leave untouched.
    game.GameMode = Core::GameMode::HighScore;
    Core::CoreGameController core(game, nullptr, 0);
    Testing::PlayerStores stores;
    int saves = 0, created = 0;
    bool used = false;
    JokerProviderServices s;
    s.Game = &game;
    s.Core = &core;
    s.Analytics = &stores.hub;
    s.SaveGame = [&] { ++saves; };
    s.HighScoreJokerUsed = [&] { return used; };
    s.MarkHighScoreJokerUsed = [&] { used = true; };
    JokerProvider provider(std::move(s), false);
    const auto subscription = provider.OnJokerCreated().Subscribe([&] { ++created; });
    // Tries the path with a view first, then the creating call alone; neither may leave a trace.
    provider.CreateBoosterJoker();
    EXPECT_EQ(provider.Implementation().CreateJokerAndSaveGame(), nullptr);
    EXPECT_EQ(game.Stats.JokersCount, 0);
    EXPECT_FALSE(used);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(stores.Sent("g_hint_use").empty());
    // Count 0 and an unset flag mean the run keeps its one joker after the failed attempts.
    EXPECT_TRUE(provider.CanSpawnJoker());
}

}  // namespace
}  // namespace Harrowdeck::Boosters
