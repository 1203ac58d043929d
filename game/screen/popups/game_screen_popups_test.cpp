/*
 * Drives the popups through the real window manager, with clicks and stepped frames, and checks
 * what they do to the game through a flow that records its calls. Make comes first in a test, as
 * it builds the texts, the screen, the templates and the flow; then a popup is opened, RunFor lets
 * time pass and Press clicks a part by its name. Outcomes are read from `calls`, from the alert
 * events in the stores' sink and from the shared clock, game and update manager. These pile up
 * within a test, so loops over cases clear the recordings before each round.
 */
#include "game/screen/popups/game_screen_popups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/core/template_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/boosters/booster_count_providers.h"
#include "game/boosters/testing/player_stores.h"
#include "game/core/update_managers.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/common/menu_services.h"
#include "game/rules/model/game_base.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/popups/popup_templates.h"
#include "sdk/ads/popup/testing/popup_fixture.h"
#include "sdk/ui/testing/window_fixture.h"

namespace Harrowdeck::GameScreen {
namespace {

// Keeps no time: it just remembers whether it was last paused, which is enough to tell if a popup
// stopped the clock and let it go on.
struct Clock final : Core::ISecondsCounter {
    bool paused = false;
    void Start() override { paused = false; }
    void Pause() override { paused = true; }
    void UnPause() override { paused = false; }
};

// `stores` has to stay the first member, since `hub` takes the address of the hub inside it.
struct Services {
    Boosters::Testing::PlayerStores stores;
    // The hub belongs to `stores`, so this pointer has a deleter that does nothing; the usual one
    // would delete a member of another object.
    std::shared_ptr<Events::EventManagerHarrowdeck> hub{&stores.hub, [](auto*) {}};
    std::shared_ptr<Utils::CustomUpdateManager> updates = std::make_shared<Utils::CustomUpdateManager>();
    std::shared_ptr<Quillfern::Localization::ILocalizationController> texts;
};

// The game screen's popups over a felt backdrop, with the packaged English texts,
// acting on a game through a recording flow.
class Popups : public ::testing::Test {
protected:
    // Call it once at the start of a test: RunFor, Press and TextOf all go through the screen made
    // here.
    void Make(int width, int height) {
        look = std::make_unique<Quillfern::Ads::Testing::PackagedLook>();
        // `look` keeps the texts, so this pointer must not delete them either.
        s.texts = std::shared_ptr<Quillfern::Localization::ILocalizationController>(look->Texts.get(), [](auto*) {});
        screen = std::make_unique<Quillfern::UI::Testing::WindowScreen>(width, height);
        // As the game scene does: the popups take their services from the windows manager's object.
        auto menu = std::make_shared<Menus::MenuServices>();
        menu->analytics = s.hub;
        menu->updates = s.updates;
        menu->localization = s.texts;
        Menus::HandDown(screen->manager->GetGameObject(), std::shared_ptr<const Menus::MenuServices>(std::move(menu)));
        // The felt fills the canvas and then moves to the front of its children, so that the
        // popups come after it.
        auto felt = Engine::UI::Testing::UiFixture::MakeTarget<Engine::UI::Image>(
            "Felt", *screen->canvasObject, {0, 0}, {static_cast<float>(width), static_cast<float>(height)});
        felt->GetComponent<Engine::UI::Image>()->SetColor({0.09f, 0.27f, 0.18f, 1});
        felt->GetTransform().SetSiblingIndex(0);
        auto* texts = look->Texts.get();
        // The windows are registered in the phone list whatever the size, so the tablet test lays
        // out these same templates.
        templates = PopupTemplates::AddTo(screen->settings->phone,
                                          [texts](const std::string& key) { return texts->GetValueByKey(key); });

        // The lambdas capture the fixture and hand out its own members, so a change to `info` or
        // `coins` in a test reaches the popups at once.
        flow.Game = [this] { return &game; };
        flow.Info = [this] { return info; };
        flow.Clock = [this] { return &clock; };
        // The placement is part of the recorded string: "new joker_new" shows both that a deal was
        // started and which popup asked for it.
        flow.StartNewRandom = [this](const std::string& p) { calls.push_back("new " + p); };
        flow.RestartCurrentGame = [this](const std::string& p) { calls.push_back("restart " + p); };
        flow.FinishAndGoBack = [this] { calls.push_back("back"); };
        flow.ShowWinScreen = [this] { calls.push_back("win screen"); };
        flow.GoToMainMenu = [this] { calls.push_back("main menu"); };
        flow.ReportLoss = [this] { calls.push_back("loss"); };
        flow.AddCumulativeLiveOpsBoosters = [this] { calls.push_back("boosters"); };
        flow.SaveGame = [this] { ++saves; };
        flow.SetGameScreenInputLock = [this](bool on) { calls.push_back(on ? "lock" : "unlock"); };
        flow.Jokers = &jokers;
        flow.JokerCost = 150;
        flow.Coins = [this] { return coins; };
        // Takes the price or leaves the balance alone: with 200 coins it returns true and leaves
        // 50, with 0 it returns false. It does not touch the joker stock.
        flow.TryBuyJoker = [this] {
            if (coins < 150) return false;
            coins -= 150;
            return true;
        };
        flow.OpenCoinShop = [this] { calls.push_back("coin shop"); };
        // Set before a test opens a popup, because popups look the flow up when they are
        // initialised.
        PopupGameFlow::SetCurrent(&flow);
    }
    // The flow is taken away before the windows are unloaded, but the `flow` member itself lives
    // until the fixture is destroyed. The screen goes before the template objects its windows were
    // registered from. `screen` is null if Make never got that far.
    void TearDown() override {
        PopupGameFlow::SetCurrent(nullptr);
        if (screen) screen->manager->Unload();
        screen.reset();
        templates.Objects.clear();
    }

    // Counts 60 steps to a second. Adding 0.5 rounds to the nearest step, so 0.1 gives 6 steps
    // even if the float product falls just below 6.
    void RunFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) screen->Step();
    }
    // Clicks through the screen at the button's centre instead of calling its handler. A failed
    // ASSERT leaves just this helper, and the calling test runs on.
    void Press(const std::string& name) {
        // The manager returns a window type, so a cast is needed to search its parts; it gives
        // null when no window is open.
        auto* top = dynamic_cast<Engine::Component*>(screen->manager->GetTop());
        ASSERT_NE(top, nullptr);
        auto* button = Engine::FindPart<Engine::UI::Button>(*top, name);
        ASSERT_NE(button, nullptr) << name;
        // Corners 0 and 2 lie opposite each other, so their mean is the centre of the button.
        const auto c = static_cast<Engine::UI::RectTransform&>(button->GetTransform()).GetWorldCorners();
        screen->Click(Engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    template <typename W>
    W* Top() const {
        return dynamic_cast<W*>(screen->manager->GetTop());
    }
    std::string TextOf(const std::string& part) const {
        auto* top = dynamic_cast<Engine::Component*>(screen->manager->GetTop());
        auto* text = top ? Engine::FindPart<Engine::UI::Text>(*top, part) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Saves a picture and fails if it cannot be taken or written; it compares it with nothing.
    // Pass the size given to Make.
    void Shoot(const std::string& name, int width, int height) {
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }
    // The action of each alert since the sink was last cleared, in the order sent.
    std::vector<std::string> Alerts() const {
        std::vector<std::string> out;
        for (const auto& e : s.stores.Sent("g_alert_action")) {
            out.push_back(Boosters::Testing::PlayerStores::Param<std::string>(e, "action"));
        }
        return out;
    }

    Services s;
    std::unique_ptr<Quillfern::Ads::Testing::PackagedLook> look;
    std::unique_ptr<Quillfern::UI::Testing::WindowScreen> screen;
    PopupTemplates templates;
    PopupGameFlow flow;
    Core::GameBase game;
    // Level 4711 is the number the random deal's line shows; stage, month and day keep their
    // defaults of 1.
    PopupGameInfo info{Core::GameMode::Random, 4711};
    Clock clock;
    // Built from `s`, so it must stay declared after it; members are destroyed in reverse, so it
    // also goes first.
    Boosters::JokersCountProvider jokers{*s.stores.profile, s.stores.hub};
    std::vector<std::string> calls;
    long long coins = 0;
    int saves = 0;
};

TEST_F(Popups, RestartConfirmsCancelsOrGoesBackAndTheClockStandsStillWhileOpen) {
    Make(375, 667);
    // `how` is the name of the button to press, or "back key" for closing without a button.
    struct Case {
        const char* how;
        std::vector<std::string> calls;
        std::vector<std::string> alerts;
    };
    const Case cases[] = {
        {"RestartButton", {"loss", "restart popup_restart"}, {"restart"}},
        {"CancelButton", {}, {"cancel"}},
        {"back key", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        calls.clear();
        s.stores.sink.Events.clear();
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        ASSERT_NE((screen->manager->Open<RestartPopupVc, std::string>("restart", true)), nullptr);
        RunFor(0.5f);
        EXPECT_TRUE(clock.paused);
        // `how` is a char pointer, and comparing it directly with a literal would compare
        // addresses.
        if (std::string(c.how) == "back key") {
            // Leaves like the cancel button, but with no alert sent.
            screen->manager->BackKey();
        } else {
            Press(c.how);
        }
        RunFor(0.5f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Alerts(), c.alerts);
        // With no calls expected the popup must have closed itself and let the clock run. After a
        // restart neither is checked, as the recording flow starts no game; CloseAll clears the
        // way for the next round.
        if (c.calls.empty()) {
            EXPECT_EQ(screen->manager->GetTop(), nullptr);
            EXPECT_FALSE(clock.paused);
        } else {
            screen->manager->CloseAll();
            RunFor(0.2f);
        }
    }
}

TEST_F(Popups, TheNoMovesPopupOffersANewDealOrARestartByModeAndPausesTheUpdates) {
    Make(375, 667);
    // `deal` is the expected deal line, null where it is not checked; `newGame` is the label of
    // the new-game button, which changes with the mode.
    struct Case {
        Core::GameMode mode;
        const char* button;
        const char* deal;
        const char* newGame;
        std::vector<std::string> calls;
        const char* alert;
    };
    const Case cases[] = {
        {Core::GameMode::Random,
         "NewGameButton",
         "Deal #4711",
         "New Game",
         {"loss", "new nomoremoves_new"},
         "start_new_game"},
        {Core::GameMode::Random,
         "RestartButton",
         "Deal #4711",
         "New Game",
         {"loss", "restart nomoremoves_restart"},
         "restart_this_game"},
        {Core::GameMode::HighScore,
         "NewGameButton",
         nullptr,
         "Finish",
         {"loss", "new nomoremoves_new"},
         "start_new_game"},
        {Core::GameMode::LiveOps,
         "NewGameButton",
         "Back to event",
         "Back to event",
         {"loss", "boosters", "back"},
         "start_new_game"},
        {Core::GameMode::DailyChallenge,
         "NewGameButton",
         "Daily Deal,\nMarch 3",
         "Daily Challenge",
         {"loss", "back"},
         "start_new_game"},
    };
    // The daily case turns this date into "March 3"; the other cases' expected lines carry no
    // date.
    info.Month = 3;
    info.Day = 3;
    game.Result = Core::GameResult::Lost;  // the window takes the game back to no result when it is made
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.button);
        info.Mode = c.mode;
        calls.clear();
        s.stores.sink.Events.clear();
        // All rounds share one game and its count keeps growing, so each round compares with the
        // value from just before the popup opened.
        const int shown = game.Stats.NoMoreMovesShowCount;
        ASSERT_NE((screen->manager->Open<NoMovesVc, std::string>("game_screen", true)), nullptr);
        RunFor(0.5f);
        EXPECT_EQ(game.Stats.NoMoreMovesShowCount, shown + 1);
        EXPECT_EQ(game.Result, Core::GameResult::NoResult);
        EXPECT_TRUE(s.updates->IsPaused());
        if (c.deal) {
            EXPECT_EQ(TextOf("DealLine"), c.deal);
        }
        EXPECT_EQ(TextOf("Text"), c.newGame);
        // Taken in one round only, since another round would save under the same name.
        if (c.mode == Core::GameMode::Random && std::string(c.button) == "NewGameButton") {
            Shoot("NoMovesPopup-phone-portrait", 375, 667);
        }
        screen->manager->BackKey();  // ignored: the game is over
        RunFor(0.3f);
        ASSERT_NE(Top<NoMovesVc>(), nullptr);
        Press(c.button);
        RunFor(0.3f);
        // The whole list is compared, so the order counts too: in a live-ops game the boosters are
        // added up before the game is left.
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Alerts(), std::vector<std::string>{c.alert});
        screen->manager->CloseAll();
        RunFor(0.3f);
        // The pause has to end with the popup, or whatever runs on this update manager would stay
        // stopped.
        EXPECT_FALSE(s.updates->IsPaused());
    }
}

TEST_F(Popups, TheQuestPopupGoesBackToTheEventOrToTheMainMenuWithoutFinishing) {
    Make(375, 667);
    info.Mode = Core::GameMode::Bramble;
    // Each row gives the button, the call that follows the loss and the alert's action.
    for (const auto& [button, call, alert] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"NewEventButton", "back", "event"}, {"MainMenuButton", "main menu", "main_screen"}}) {
        SCOPED_TRACE(button);
        calls.clear();
        s.stores.sink.Events.clear();
        screen->manager->Open<BrambleNoMovesVc, std::string>("game_screen", true);
        RunFor(0.5f);
        if (std::string(button) == "NewEventButton") Shoot("BrambleNoMovesPopup-phone-portrait", 375, 667);
        Press(button);
        RunFor(0.3f);
        // The lists must match in full, so a "back" recorded on the way to the main menu would
        // fail here.
        EXPECT_EQ(calls, (std::vector<std::string>{"loss", call}));
        EXPECT_EQ(Alerts(), std::vector<std::string>{alert});
        screen->manager->CloseAll();
        RunFor(0.3f);
    }
}

TEST_F(Popups, TheJokerPopupUsesTheStockOrBuysOneForCoinsOrOpensTheShop) {
    Make(375, 667);
    std::vector<std::string> used;
    Boosters::JokerNoMovesSettings settings;
    settings.Placement = "game_screen";
    // Returns no joker, and the popup must still go on to OnUseJokerAction, which ignores the
    // pointer.
    settings.OnCreateJoker = [&] {
        used.push_back("create");
        return nullptr;
    };
    // std::to_string prints six decimals, so a delay of 0.5 is recorded as "use 0.500000".
    settings.OnUseJokerAction = [&](float delay, Core::Joker*) { used.push_back("use " + std::to_string(delay)); };

    // Two in stock: the counter shows 2, using one closes the popup and spends it.
    jokers.SetJokersBoosterCount(2);
    screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(settings, true);
    RunFor(0.5f);
    EXPECT_EQ(TextOf("JokerCounter"), "2");
    Shoot("JokerNoMovesPopup-phone-portrait", 375, 667);
    Press("UseJokerButton");
    RunFor(0.5f);
    // One of the two jokers is spent, and "create" must come before "use".
    EXPECT_EQ(jokers.JokersBoosterCount(), 1);
    EXPECT_EQ(used, (std::vector<std::string>{"create", "use 0.500000"}));
    EXPECT_EQ(screen->manager->GetTop(), nullptr);

    // None in stock and too few coins: the shop; after buying coins the joker is bought.
    jokers.SetJokersBoosterCount(0);
    used.clear();
    calls.clear();
    // Cleared after the stock is set, so that the event counted below comes from the purchase.
    s.stores.sink.Events.clear();
    screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(settings, true);
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Price"), "150");
    Press("UseJokerButton");
    RunFor(0.2f);
    // The balance is still 0, less than 150, so the press leads to the shop and the popup stays
    // open for another try.
    EXPECT_EQ(calls, (std::vector<std::string>{"coin shop"}));
    ASSERT_NE(Top<JokerNoMovesVc>(), nullptr);
    // The second press finds 200 coins, pays 150 and uses the joker at once. That is why 50 coins
    // are left and the stock ends at 0 instead of 1.
    coins = 200;
    Press("UseJokerButton");
    RunFor(0.5f);
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(jokers.JokersBoosterCount(), 0);
    EXPECT_EQ(used, (std::vector<std::string>{"create", "use 0.500000"}));
    const auto adds = s.stores.Sent("g_hint_add");
    // One purchase sends one event, though the press before it had failed to pay.
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(Boosters::Testing::PlayerStores::Param<std::string>(adds[0], "reason"), "coins");
}

TEST_F(Popups, TheJokerPopupsNewGameGivesTheGameUpByMode) {
    Make(375, 667);
    struct Case {
        Core::GameMode mode;
        std::vector<std::string> calls;
        std::vector<std::string> alerts;
    };
    // These follow the switch in GiveUpGame: random deals start anew, high score goes to the
    // results, the tutorial stops after the loss, and the rest leave through "back".
    const Case cases[] = {
        {Core::GameMode::Random, {"loss", "new joker_new"}, {"start_new_game"}},
        {Core::GameMode::HighScore, {"loss", "win screen"}, {"to_results"}},
        {Core::GameMode::DailyChallenge, {"loss", "back"}, {"start_new_game"}},
        {Core::GameMode::LiveOps, {"loss", "boosters", "back"}, {"start_new_game"}},
        {Core::GameMode::StoryBook, {"loss", "back"}, {"event"}},
        {Core::GameMode::Tutorial, {"loss"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        info.Mode = c.mode;
        calls.clear();
        s.stores.sink.Events.clear();
        // Default settings carry no callbacks and an empty placement; the new-game button has to
        // work without them.
        screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(Boosters::JokerNoMovesSettings{}, true);
        RunFor(0.5f);
        Press("NewGameButton");
        RunFor(0.3f);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Alerts(), c.alerts);
        // Holds for the tutorial as well, because the result is set before the mode is looked at.
        EXPECT_EQ(game.Result, Core::GameResult::Lost);
        screen->manager->CloseAll();
        RunFor(0.3f);
    }
}

TEST_F(Popups, TheNoMovesPopupClosedInAHighScoreRunShowsTheRunsWinScreenFirst) {
    Make(375, 667);
    for (auto mode : {Core::GameMode::HighScore, Core::GameMode::Random}) {
        SCOPED_TRACE(static_cast<int>(mode));
        info.Mode = mode;
        calls.clear();
        auto* popup = screen->manager->Open<NoMovesVc, std::string>("game_screen", true);
        ASSERT_NE(popup, nullptr);
        RunFor(0.5f);
        // Closes the window from code, with no button pressed, so the win screen must come from
        // the closing itself.
        popup->Close();
        RunFor(0.5f);
        // Looks for this one call among the rest, so other recorded calls do not matter here.
        const bool win = std::find(calls.begin(), calls.end(), "win screen") != calls.end();
        EXPECT_EQ(win, mode == Core::GameMode::HighScore);
        EXPECT_EQ(screen->manager->GetTop(), nullptr);
    }
}

TEST_F(Popups, TheJokerPopupRaisesTheBalanceWhileNoJokerIsInStockAndPutsItBack) {
    Make(375, 667);
    // One entry for each SetBankOnTop call; an empty list means that the balance was never
    // touched.
    std::vector<bool> bank;
    flow.SetBankOnTop = [&](bool top) { bank.push_back(top); };
    Boosters::JokerNoMovesSettings settings;
    settings.OnCreateJoker = [] { return nullptr; };

    // Jokers in stock: the balance stays where it is; once the popup is gone it is not left raised.
    jokers.SetJokersBoosterCount(1);
    screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(settings, true);
    RunFor(0.5f);
    EXPECT_TRUE(bank.empty());
    Press("UseJokerButton");
    RunFor(0.5f);
    EXPECT_EQ(screen->manager->GetTop(), nullptr);
    // Spending the last joker brings the stock to 0 while the popup goes away, so a raise in
    // between is allowed as long as the last call lowers it. The empty check comes first, because
    // back() on an empty vector is undefined.
    EXPECT_TRUE(bank.empty() || !bank.back());
    bank.clear();

    // None in stock: raised while open; the new-game button puts it back.
    jokers.SetJokersBoosterCount(0);
    screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(settings, true);
    RunFor(0.5f);
    // Exactly one entry after 30 steps: the balance is raised on a change, not again in each
    // frame.
    EXPECT_EQ(bank, std::vector<bool>{true});
    Press("NewGameButton");
    RunFor(0.3f);
    // Checked before CloseAll, so it is the button that puts the balance back and not the closing.
    EXPECT_EQ(bank, (std::vector<bool>{true, false}));
    screen->manager->CloseAll();
    RunFor(0.3f);

    // Bought for coins: the popup closes and the balance goes back once.
    bank.clear();
    coins = 200;
    screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(settings, true);
    RunFor(0.5f);
    Press("UseJokerButton");
    RunFor(0.5f);
    EXPECT_EQ(screen->manager->GetTop(), nullptr);
    EXPECT_EQ(bank.front(), true);
    EXPECT_EQ(bank.back(), false);
    // Together with the checks on the first and last entries, this means the button and the
    // closing do not both lower it.
    EXPECT_EQ(std::count(bank.begin(), bank.end(), false), 1);
}

TEST_F(Popups, TheJokerPopupOfAQuestGameNamesTheQuestAndGoesBackToItsEvent) {
    Make(375, 667);
    struct Case {
        Core::GameMode mode;
        const char* title;
        const char* description;
        const char* newGame;
        bool dealLine;
    };
    const Case cases[] = {
        {Core::GameMode::Bramble, "Bramblerun", "Win in a row to stay in the race", "To the event", false},
        {Core::GameMode::Random, "Second chance", "The joker stands in for any card", "New Game", true},
    };
    // One joker serves both rounds, since neither presses the use button.
    jokers.SetJokersBoosterCount(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        info.Mode = c.mode;
        screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(Boosters::JokerNoMovesSettings{}, true);
        RunFor(0.5f);
        EXPECT_EQ(TextOf("Title"), c.title);
        EXPECT_EQ(TextOf("Description"), c.description);
        auto* top = dynamic_cast<Engine::Component*>(screen->manager->GetTop());
        ASSERT_NE(top, nullptr);
        auto* button = Engine::FindPart<Engine::UI::Button>(*top, "NewGameButton");
        ASSERT_NE(button, nullptr);
        // The search starts at the button, so the labels of the popup's other buttons cannot be
        // picked up.
        EXPECT_EQ(Engine::FindPart<Engine::UI::Text>(*button, "Text")->GetText(), c.newGame);
        auto* line = Engine::FindPart<Engine::UI::Text>(*top, "DealLine");
        ASSERT_NE(line, nullptr);
        // The line exists in both modes and is merely switched off for the quest, so its state is
        // checked and not its absence.
        EXPECT_EQ(line->GetGameObject().ActiveInHierarchy(), c.dealLine);
        if (c.mode == Core::GameMode::Bramble) Shoot("JokerNoMovesPopup-quest-phone-portrait", 375, 667);
        screen->manager->CloseAll();
        RunFor(0.3f);
    }
}

TEST_F(Popups, TheJokerPopupPutsTheBalanceBackOnceAJokerIsInStockAgain) {
    Make(375, 667);
    std::vector<bool> bank;
    flow.SetBankOnTop = [&](bool top) { bank.push_back(top); };
    jokers.SetJokersBoosterCount(0);
    screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(Boosters::JokerNoMovesSettings{}, true);
    RunFor(0.5f);
    EXPECT_EQ(bank, std::vector<bool>{true});
    // A joker earned elsewhere while the popup is open (the shop's packs): the stock shows again.
    jokers.SetJokersBoosterCount(1);
    RunFor(0.1f);
    EXPECT_EQ(bank, (std::vector<bool>{true, false}));
    EXPECT_EQ(TextOf("JokerCounter"), "1");
    jokers.SetJokersBoosterCount(0);
    RunFor(0.1f);
    // The popup follows the stock both ways while it stays open: 0 raises, 1 lowers, and 0 raises
    // again.
    EXPECT_EQ(bank, (std::vector<bool>{true, false, true}));
    screen->manager->CloseAll();
    RunFor(0.3f);
    EXPECT_EQ(bank.back(), false);
    // The lambda refers to the local `bank`, while TearDown unloads the windows after this body
    // has returned, so the flow must let go of it here.
    flow.SetBankOnTop = nullptr;
}

TEST_F(Popups, ScreenshotsOnATabletHeldSideways) {
    Make(1024, 768);
    screen->manager->Open<RestartPopupVc, std::string>("restart", true);
    RunFor(0.5f);
    Shoot("RestartPopup-tablet-landscape", 1024, 768);
    // Each popup is closed before the next one opens, so a picture shows a single window.
    screen->manager->CloseAll();
    RunFor(0.3f);
    screen->manager->Open<NoMovesVc, std::string>("game_screen", true);
    RunFor(0.5f);
    Shoot("NoMovesPopup-tablet-landscape", 1024, 768);
    screen->manager->CloseAll();
    RunFor(0.3f);
    jokers.SetJokersBoosterCount(0);
    screen->manager->Open<JokerNoMovesVc, Boosters::JokerNoMovesSettings>(Boosters::JokerNoMovesSettings{}, true);
    RunFor(0.5f);
    Shoot("JokerNoMovesPopup-tablet-landscape", 1024, 768);
    EXPECT_EQ(TextOf("Description"), "The joker stands in for any card");
}

TEST_F(Popups, RestartScreenshotOnAPhone) {
    Make(375, 667);
    screen->manager->Open<RestartPopupVc, std::string>("restart", true);
    RunFor(0.5f);
    // The English title, reached through the template's key "restart_popup_title".
    EXPECT_EQ(TextOf("Title"), "Restart this deal?");
    Shoot("RestartPopup-phone-portrait", 375, 667);
}

}  // namespace
}  // namespace Harrowdeck::GameScreen
