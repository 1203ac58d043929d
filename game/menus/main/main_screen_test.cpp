// The main menu window on a test screen with the game's texts: what it
// shows for each default mode, save and score, that its buttons start and
// continue games through the menu scene only after the click sound, the
// tab bar's navigation, the back key, and screenshots in English and Arabic.

#include "game/menus/main/main_screen_vc.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/menus/main/loading_screen_vc.h"
#include "game/menus/main/main_screen_currency.h"
#include "game/menus/main/main_screen_template.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/menus/testing/main_screen_services.h"
#include "game/menus/testing/menu_screen.h"
#include "game/rules/model/input_locker.h"
#include "game/save/save_validator.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/testing/app_stores.h"
#include "game/shop/store/testing/store_world.h"
#include "game/shop/ui/coins_bank_view.h"
#include "game/shop/ui/currency_shop_item.h"

namespace Harrowdeck::Menus {
namespace {

using Quillfern::UI::TabBarButtonType;

// Records what the window asks of the menu scene; the fade completes at once.
class RecordingScene final : public IMenuScene {
public:
    // The text joins "new " and the placement, so a tap on the new-game button is seen as "new
    // main_screen_new_game".
    void StartNewDefaultModeGame(const std::string& placement) override { Calls.push_back("new " + placement); }
    bool ContinueGame() override {
        Calls.push_back("continue");
        return true;
    }
    // Running the callback inside the call puts everything done behind the fade between "fade in"
    // and "fade out" in Calls, so a test can check the order without stepping frames.
    void FadeIn(std::function<void()> onFaded) override {
        Calls.push_back("fade in");
        if (onFaded) onFaded();
    }
    void FadeOut() override { Calls.push_back("fade out"); }
    // Left out of Calls on purpose of the exact comparisons below: a recorded cancel would show up
    // in lists that are compared whole.
    void CancelDelayedShowCrossPromo() override {}
    // The end of each run of the forced-popup chain.
    void DelayedTryShowCrossPromo(bool) override { ++popupChainsEnded; }
    // Kept as a count apart from Calls, so that popup runs, which depend on time, do not disturb
    // the exact lists of calls.
    int popupChainsEnded = 0;
    bool OpenCalendar() override {
        Calls.push_back("calendar");
        return true;
    }
    void OpenMe() override { Calls.push_back("me"); }
    void GoToBackground() override { Calls.push_back("background"); }
    // Answers with a field the test can set, so a window can be opened as if the player came from
    // another screen.
    [[nodiscard]] std::string CurrentUIPlacement() const override { return placement; }
    std::string placement = "main_screen";
    void OpenSettings() override { Calls.push_back("settings"); }
    void OpenAwards() override { Calls.push_back("awards"); }
    // The parameter hides the member of the same name, so the recorded text holds the placement
    // passed by the caller.
    bool OpenCoinShop(const std::string& placement, std::function<void()> onClose) override {
        Calls.push_back("coin shop " + placement);
        // The close callback is kept, not run, so the shop counts as open until the test calls
        // closeShop itself.
        closeShop = std::move(onClose);
        return true;
    }
    std::function<void()> closeShop;
    std::vector<std::string> Calls;
};

// A menu screen with the main window's services behind it. The constructor prepares stores,
// providers and the template; the test then sets saveValid, the score or extra services, and Open
// reads them. Settings made after Open come too late for the save check.
struct MainScreen : Testing::MenuScreen {
    Session::Testing::AppStores stores;
    // Declared before modes, whose initialiser uses it, since members are built in the order they
    // are declared.
    Session::Testing::FixedAbTests ab;
    std::shared_ptr<RecordingScene> scene = std::make_shared<RecordingScene>();
    std::unique_ptr<Session::HighScoresGameSession> session;
    std::shared_ptr<Session::HighScoreProvider> highScores;
    std::shared_ptr<Session::GameModeProvider> modes = std::make_shared<Session::GameModeProvider>(ab);
    // Read through the lambdas given to the validator, so a test may change it after construction,
    // as long as it does so before Open.
    bool saveValid = false;
    std::shared_ptr<Utils::SaveValidator> validator;
    std::shared_ptr<Engine::GameObject> windowTemplate;

    explicit MainScreen(bool newLoop = false, int w = 375, int h = 812, const std::string& language = "en",
                        bool tablet = false)
        : MenuScreen(w, h, language) {
        Engine::Screen::SetSize(w, h);
        // The new-loop group is what the cases below use to move between random mode and
        // high-score mode, and the window also needs it on to show a score.
        ab.Group = newLoop ? Session::NewLoopGroup::ab_newloop_on : Session::NewLoopGroup::ab_newloop_off;
        session = std::make_unique<Session::HighScoresGameSession>(stores.sessionStore, stores.values, stores.settings);
        highScores =
            std::make_shared<Session::HighScoreProvider>(*session, stores.recordStore, stores.values, stores.clock);
        highScores->InitInternal(nullptr);
        Utils::SaveValidator::Sources sources;
        // The sources are lambdas on this fixture, asked when the validator runs; they see the
        // mode and saveValid as they are then. The fixture must therefore stay in place while the
        // validator lives.
        sources.DefaultGameMode = [this] { return modes->DefaultGameMode(); };
        sources.HighScoreCurrentStage = [] { return 2; };
        // A finished run has nothing to continue, so this is the reverse of saveValid and agrees
        // with GetSave, which then returns no save.
        sources.HighScoreFinished = [this] { return !saveValid; };
        sources.GetRandomSaveKey = [] { return std::string("random"); };
        sources.GetSave = [this](const std::string&) -> std::optional<Core::Data::GameSave> {
            if (!saveValid) return std::nullopt;
            // A save worth continuing here is one that was started, has no result yet and belongs
            // to the current default mode; the mode is taken from the provider so it matches in
            // both groups.
            Core::Data::GameSave save;
            save.GameWasStarted = true;
            save.GameModeInt = static_cast<std::int32_t>(modes->DefaultGameMode());
            save.ResultInt = static_cast<std::int32_t>(Core::GameResult::NoResult);
            return save;
        };
        validator = std::make_shared<Utils::SaveValidator>(std::move(sources));
        data.more.push_back([this](Testing::MenuTestRoot& root) {
            // The same objects the fixture holds are bound, so a test that changes the score or
            // reads Calls works on what the window uses.
            root.Add<IMenuScene>(scene);
            root.Add<Session::GameModeProvider>(modes);
            root.Add<Session::HighScoreProvider>(highScores);
            root.Add<Utils::SaveValidator>(validator);
            // The aliasing constructor with an empty owner gives a pointer that never deletes: ab
            // is a member of this fixture and is destroyed with it.
            root.Add<Session::IAbTests>(std::shared_ptr<Session::IAbTests>(std::shared_ptr<void>(), &ab));
        });
        windowTemplate = MakeMainScreenTemplate(tablet);
        auto vc = windowTemplate->GetComponent<MainScreenViewController>();
        // The manager opens windows from its settings' list of templates, so the main window's
        // template has to be put there before OpenIn asks for it.
        settings->phone.ViewControllers.insert(settings->phone.ViewControllers.begin(), vc);
        templates.push_back(windowTemplate);
    }

    // Validation comes first because the window asks the validator about the save while it is
    // being shown. The services are then bound to the template, since the window is a copy and
    // takes its Services from there. The two steps use up the two frames for which the back key is
    // ignored.
    MainScreenViewController* Open() {
        validator->Validate();
        Testing::UseBoundServices(*windowTemplate);
        auto* window = MainScreenViewController::OpenIn(*manager, {windowTemplate});
        Step();
        Step();
        return window;
    }
    // Looks through the whole tree under the window by name. The cast relies on the named object
    // being a UI part, whose transform is a RectTransform.
    [[nodiscard]] Engine::UI::RectTransform& Part(MainScreenViewController& window, const char* name) const {
        auto* part = Engine::FindDescendant(window.GetTransform(), name);
        EXPECT_NE(part, nullptr) << name;
        return static_cast<Engine::UI::RectTransform&>(*part);
    }
    // An object without a Text component gives an empty string, so a comparison with expected
    // words fails with a readable message.
    [[nodiscard]] std::string TextOf(MainScreenViewController& window, const char* name) const {
        auto text = Part(window, name).GetGameObject().GetComponent<Engine::UI::Text>();
        return text ? text->GetText() : std::string();
    }
    // The middle of two opposite corners is the centre, whichever way the part is mirrored:
    // corners at (10, 20) and (110, 60) give a tap at (60, 40).
    void Tap(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
};

// The app's coins, boosters and store (the stand-in's) for a main window; made before the
// screen, as the app's services outlive its windows.
struct WithCoins {
    // The process id and the test's name keep tests that run at the same time in folders of their
    // own. Within one test the name stays the same, so loops that make several of these reuse the
    // folder one after another.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("hd_menu_coins_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<Shop::Testing::StoreWorld> world;

    WithCoins() {
        // Clears what an earlier run may have left behind, so that the amounts below are the true
        // start.
        std::filesystem::remove_all(folder);
        world = std::make_unique<Shop::Testing::StoreWorld>(folder);
        // The later checks count from these amounts: 1,500 coins, one joker and three undos.
        world->coins->SetCoins(1500);
        world->jokers->SetJokersBoosterCount(1);
        world->undos->SetUndoCount(3);
    }
    // Called before Open in these tests, so the window finds the coin services when it is built.
    // Without this call it runs as a menu with coins off.
    void BindInto(Testing::MenuScreen& screen) const {
        auto* w = world.get();
        screen.data.more.push_back([w](Testing::MenuTestRoot& root) {
            // Makes a shared pointer with no owner: the store world keeps the objects, and
            // releasing the binding deletes nothing. The world must outlive the screen for that
            // reason.
            const auto borrowed = [](auto* p) {
                return std::shared_ptr<std::remove_pointer_t<decltype(p)>>(std::shared_ptr<void>(), p);
            };
            root.Add<Coins::CoinsController>(borrowed(w->coins.get()));
            root.Add<Shop::HarrowdeckStoreController>(borrowed(w->store.get()));
            root.Add<Boosters::JokersCountProvider>(borrowed(w->jokers.get()));
            root.Add<Boosters::HintCountProvider>(borrowed(w->hints.get()));
            root.Add<Boosters::UndoCountProvider>(borrowed(w->undos.get()));
        });
    }
    // The world goes first so that its stores are gone before their folder is removed.
    ~WithCoins() {
        world.reset();
        std::filesystem::remove_all(folder);
    }
    // What the store does when the starter pack is bought: the rewards credited, then the notice.
    void BuyStarterPack() const {
        // From the starting amounts this makes 3,500 coins, 3 jokers and 7 undos. Crediting before
        // the notice matters: the window then has to hold the new amounts back until the rewards
        // have landed.
        world->coins->SetCoins(world->coins->Coins() + 2000);
        world->jokers->SetJokersBoosterCount(world->jokers->JokersBoosterCount() + 2);
        world->undos->SetUndoCount(world->undos->UndoCount() + 4);
        Notice("starter_1");
    }
    // Raises the purchase event alone and credits nothing, so a test can send a product that is no
    // starter pack, or repeat a notice, without changing the balance.
    void Notice(const std::string& productId) const {
        auto product = std::make_shared<Quillfern::Store::ProductInfo>();
        product->ProductId = productId;
        world->store->PurchaseComplete.Raise({product});
    }
};

// Walks the window through UpdateContinue and UpdateHighscore. The continue button follows the
// save in both modes, while the score needs the new loop and a value above zero: 1,200 points stay
// hidden in random mode and read "1,200" in high-score mode.
TEST(MainScreenWindow, ShowsContinueAndTheHighScoreByModeSaveAndScore) {
    struct Case {
        const char* what;
        bool newLoop;
        bool saveValid;
        int totalScore;
        bool continueShown;
        bool panelShown;
        bool captionShown;
        std::string score;
    };
    const Case cases[] = {
        {"random mode without a save", false, false, 0, false, false, false, ""},
        {"random mode with a valid save", false, true, 0, true, false, false, ""},
        {"new loop off hides the score whatever it is", false, false, 1200, false, false, false, ""},
        {"high-score mode with no score yet", true, false, 0, false, false, false, ""},
        {"high-score mode with a run to go on", true, true, 1200, true, true, true, "1,200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MainScreen screen(c.newLoop);
        // Set before Open, which runs the validator; the score is set before it too, because the
        // window reads it while showing.
        screen.saveValid = c.saveValid;
        screen.highScores->LoadHighScore();
        // The window loads the high score again and takes the larger of it and this total, so a
        // total of 1,200 is enough to show the panel.
        screen.highScores->SetTotalScore(c.totalScore);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(screen.TextOf(*window, "Title"), "Solitaire");
        EXPECT_EQ(window->ContinueVisible(), c.continueShown);
        EXPECT_EQ(window->HighscoreVisible(), c.panelShown);
        // The caption is checked apart from the panel because the window switches them separately:
        // the panel also needs high-score mode, the caption just a score to show.
        EXPECT_EQ(screen.Part(*window, "AllTimeScore").GetGameObject().ActiveSelf(), c.captionShown);
        EXPECT_EQ(window->HighscoreText(), c.score);
        // The label is written only when there is a score; in the other cases it may still hold
        // the template's text, so it is not compared.
        if (c.panelShown) {
            EXPECT_EQ(screen.TextOf(*window, "HighscoreText"), c.score);
        }
        // The new-game button stands alone in its single colours, else in its normal ones.
        const auto back = screen.Part(*window, "NewGameButton")
                              .GetGameObject()
                              .GetComponent<MainScreenBigButton>()
                              ->_colorSettings[c.continueShown ? 0 : 1]
                              .backColor;
        auto* image = Engine::FindPart<Engine::UI::Image>(
            *screen.Part(*window, "NewGameButton").GetGameObject().GetComponent<MainScreenBigButton>(), "Back");
        ASSERT_NE(image, nullptr);
        // Compares with the colour on the image itself, which proves that the settings were
        // applied and not just chosen.
        EXPECT_EQ(image->GetColor(), back);
    }
}

// The main menu's openings are counted by its scene, which holds the report back while a tablet comes back
// to the settings under it: the window itself reports no display, whatever placement it comes from.
TEST(MainScreenWindow, ShowingReportsNoScreenDisplayOfItsOwn) {
    for (const char* from : {"game_screen", "settings", "main_screen"}) {
        SCOPED_TRACE(from);
        MainScreen screen;
        screen.scene->placement = from;
        ASSERT_NE(screen.Open(), nullptr);
        for (const auto& shown : screen.data.Sent("g_screen", "screen")) EXPECT_NE(shown, "main_screen");
    }
}

// Covers the delay in StartGame: a tap plays the sound at once, but the scene hears of it when the
// playback ends. The test's playback does not end by itself, so both moments can be checked.
TEST(MainScreenWindow, NewGameAndContinueStartOnlyOnceTheClickSoundHasEnded) {
    MainScreen screen;
    // Without a valid save the continue button would be hidden and the second tap would hit
    // nothing.
    screen.saveValid = true;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    screen.Tap(screen.Part(*window, "NewGameButton"));
    EXPECT_TRUE(screen.scene->Calls.empty()) << "started before the click sound ended";
    EXPECT_EQ(screen.data.playback.Played.size(), 1u);
    // Ends the click sound, which runs the waiting start. This has to come before the second tap
    // so that each game start is complete on its own.
    screen.data.playback.FinishAll();
    screen.Tap(screen.Part(*window, "ContinueButton"));
    screen.data.playback.FinishAll();
    // The scene gets the placement "main_screen_new_game", while the reported actions and the
    // navigator use plain "main_screen".
    EXPECT_EQ(screen.scene->Calls, (std::vector<std::string>{"new main_screen_new_game", "continue"}));
    EXPECT_EQ(screen.data.Actions(), (std::vector<std::pair<std::string, std::string>>{
                                         {"new_game", "main_screen"}, {"continue_game", "main_screen"}}));
    EXPECT_EQ(screen.data.navigator->Placement, "main_screen");
}

// Calls the handler directly instead of tapping the bar, so the test covers what a tab does and
// not where its button lies.
TEST(MainScreenWindow, TheTabBarLeavesForTheOtherTabsBehindTheFade) {
    MainScreen screen;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    // The tab that is already open returns before the click sound, hence no call and nothing
    // played.
    window->OnTabBarButtonClick(TabBarButtonType::Main);
    EXPECT_TRUE(screen.scene->Calls.empty());
    EXPECT_TRUE(screen.data.playback.Played.empty());

    window->OnTabBarButtonClick(TabBarButtonType::DailyChallenge);
    // The window has to be hidden by the time the calendar is open, since the calendar takes its
    // place.
    EXPECT_FALSE(window->IsShown());
    // The calendar is opened between the two fades, so the change of screens happens while the
    // menu is covered.
    EXPECT_EQ(screen.scene->Calls, (std::vector<std::string>{"fade in", "calendar", "fade out"}));
    EXPECT_EQ(screen.data.Actions().back(), (std::pair<std::string, std::string>{"dc_tab", "main_screen"}));
    EXPECT_EQ(screen.data.navigator->Placement, "daily_challenge");
}

// Opens the window by hand and not through Open, whose two steps would use up the very wait under
// test.
TEST(MainScreenWindow, TheBackKeyWaitsTwoFramesAndTheAwardsBlocker) {
    MainScreen screen;
    Testing::UseBoundServices(*screen.windowTemplate);
    auto* window = MainScreenViewController::OpenIn(*screen.manager, {screen.windowTemplate});
    ASSERT_NE(window, nullptr);
    window->GoToBackground();
    EXPECT_TRUE(screen.scene->Calls.empty()) << "the back key counted right after the window was enabled";
    // Two frames bring the window's counter from 2 to 0, after which the back key counts.
    screen.Step();
    screen.Step();
    // Stands for the moment after the awards button was tapped, when the window puts its blocker
    // up.
    window->SetTouchBlockerActive(true);
    window->GoToBackground();
    EXPECT_TRUE(screen.scene->Calls.empty()) << "the back key counted under the awards blocker";
    window->SetTouchBlockerActive(false);
    window->GoToBackground();
    // One entry after three presses: the first two were dropped, not saved up for later.
    EXPECT_EQ(screen.scene->Calls, (std::vector<std::string>{"background"}));
}

// The window shown is a copy of the template, so a picture set on the template's field has to
// reach the copy's own image part.
TEST(MainScreenWindow, TheMenusLoadingWindowShowsItsPictureFromTheStart) {
    Testing::MenuScreen screen(375, 812);
    auto [loading, object] = screen.Template<LoadingScreenVc>("LoadingScreen");
    // The image must carry the name "LoadingImage" and sit under the template before opening,
    // because the test looks for it by that name in the copy.
    auto picture = Testing::MenuScreen::MakeTarget<Engine::UI::Image>("LoadingImage", *object, {0, 0}, {64, 64});
    auto texture = Engine::Texture::Create(4, 4, "loading");
    // Set on the template before Open; a picture set afterwards would not show whether the copy
    // takes it over.
    loading->_loadingSprite = Engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4, {}, "loading");
    auto* window = screen.manager->Open<LoadingScreenVc>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ScreenId(), "loading_screen");
    auto* image = Engine::FindPart<Engine::UI::Image>(*window, "LoadingImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Sprite(), loading->_loadingSprite) << "the copy shows the template's picture";
}

// Opens the same high-score menu with and without the coin services. The first pass proves that
// the coin parts are hidden, not just left empty, when no service is bound.
TEST(MainScreenWindow, TheBalanceShowsOnlyWhileCoinsAreOn) {
    for (const bool coins : {false, true}) {
        SCOPED_TRACE(coins ? "coins on" : "no coins");
        // Declared before the screen, so it is destroyed after it; the window may still use the
        // borrowed services while it closes.
        WithCoins bank;
        MainScreen screen(true);
        if (coins) bank.BindInto(screen);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(screen.Part(*window, "CurrencyRoot").GetGameObject().ActiveInHierarchy(), coins);
        EXPECT_EQ(screen.Part(*window, "CurrencyAnimation").GetGameObject().ActiveInHierarchy(), coins)
            << "no dim backdrop without coins";
        // The checks that follow need a bank view, which belongs to the pass with coins.
        if (!coins) continue;
        auto* view = window->Currency()->BankView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->AmountText(), "1,500");
        // The coins service must point at this window's view, so that a change of the balance
        // reaches the text on screen.
        EXPECT_EQ(bank.world->coins->BankView(), view) << "the balance service knows its bank view";
        // The booster counters wait hidden for a reward.
        auto group = screen.Part(*window, "JokerBox").GetGameObject().GetComponent<Engine::UI::CanvasGroup>();
        // Hidden by alpha: the box can stay active in the layout and be faded in when a reward
        // flies to it.
        EXPECT_FLOAT_EQ(group->alpha, 0);
    }
}

// Taps the plus button three times: the first opens the shop, the second falls while it is open,
// the third comes after its close callback.
TEST(MainScreenWindow, TheBalancesPlusButtonOpensTheCoinShopOnceUntilItCloses) {
    WithCoins bank;
    MainScreen screen(true);
    bank.BindInto(screen);
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    screen.Tap(screen.Part(*window, "BankPlus"));
    screen.Step();
    EXPECT_EQ(screen.scene->Calls, (std::vector<std::string>{"coin shop main_screen"}));
    const auto sent = screen.data.Sent("g_screen_action", "action");
    ASSERT_FALSE(sent.empty());
    // The tap is reported under the action name "coin_balance"; the last event is taken because
    // others may have been sent before.
    EXPECT_EQ(sent.back(), "coin_balance");
    // A second tap while the shop is up does nothing; once it has closed the button listens again.
    screen.Tap(screen.Part(*window, "BankPlus"));
    screen.Step();
    EXPECT_EQ(screen.scene->Calls.size(), 1u);
    // Checked first because calling an empty std::function throws, which would hide the real
    // cause.
    ASSERT_TRUE(screen.scene->closeShop);
    // Plays the part of the shop closing, which is what makes the button listen again.
    screen.scene->closeShop();
    screen.Tap(screen.Part(*window, "BankPlus"));
    screen.Step();
    EXPECT_EQ(screen.scene->Calls.size(), 2u);
}

// Follows the amounts through a whole purchase. The services already hold the new totals, while
// the window shows the old ones until the flight ends, and the forced popups wait for it. The
// count of ended popup chains goes from 1 to 2 with the ordinary product and to 3 after the
// rewards.
TEST(MainScreenWindow, ABoughtStarterPackFliesItsRewardsToTheirCountersUnderALock) {
    WithCoins bank;
    MainScreen screen(true);
    bank.BindInto(screen);
    // Made before the window, so that a locker exists when the window's code looks for one and the
    // test can ask it directly.
    Core::InputLocker locker;
    auto* window = screen.Open();
    ASSERT_NE(window, nullptr);
    auto* currency = window->Currency();
    auto* view = currency->BankView();
    ASSERT_NE(view, nullptr);
    // Longer than the one second StartPopups waits, so the first chain has run and ended.
    screen.RunFor(1.5f);
    ASSERT_EQ(screen.scene->popupChainsEnded, 1) << "the popups ran once after the window showed";

    // A product that is no starter pack plays nothing (the popups run again).
    bank.Notice("coins_1");
    // The notice of "coins_1" is heard, as the second popup chain shows, but it starts no flight
    // and takes no lock.
    EXPECT_FALSE(window->IsCurrencyAnimPlaying);
    EXPECT_FALSE(locker.IsLocked());
    screen.RunFor(1.5f);
    ASSERT_EQ(screen.scene->popupChainsEnded, 2);

    bank.BuyStarterPack();
    ASSERT_TRUE(window->IsCurrencyAnimPlaying);
    EXPECT_TRUE(locker.IsGamePlayInputLocked()) << "card play is locked while rewards fly";
    // The balance and counters hold back what is still flying.
    EXPECT_EQ(view->AmountText(), "1,500");
    // The coins service holds 3,500 and 2,000 of them are marked as still on their way, which
    // leaves the 1,500 on screen.
    EXPECT_EQ(bank.world->coins->TemporaryChangeCoins(), 2000);
    // The counters work the same way: 3 jokers less the 2 flying show 1, and 7 undos less the 4
    // flying show 3.
    EXPECT_EQ(currency->Counter(Shop::BundleRewardType::Joker)->Amount(), 1);
    EXPECT_EQ(currency->Counter(Shop::BundleRewardType::Undo)->Amount(), 3);
    screen.RunFor(1.0f);
    // A second notice while they fly changes nothing.
    bank.Notice("starter_1");
    // A second start would count the reward twice and give 4,000 here.
    EXPECT_EQ(bank.world->coins->TemporaryChangeCoins(), 2000);
    EXPECT_EQ(screen.scene->popupChainsEnded, 2) << "no popups while rewards fly";

    // Long enough for the rewards to land and for the popups' one-second wait after them.
    screen.RunFor(8.0f);
    EXPECT_FALSE(window->IsCurrencyAnimPlaying);
    EXPECT_FALSE(locker.IsLocked());
    // Nothing is held back any more, so the shown amounts meet the real ones: 1,500 + 2,000 coins,
    // 1 + 2 jokers and 3 + 4 undos.
    EXPECT_EQ(bank.world->coins->TemporaryChangeCoins(), 0);
    EXPECT_EQ(view->AmountText(), "3,500");
    EXPECT_EQ(currency->Counter(Shop::BundleRewardType::Joker)->Amount(), 3);
    EXPECT_EQ(currency->Counter(Shop::BundleRewardType::Undo)->Amount(), 7);
    EXPECT_EQ(screen.scene->popupChainsEnded, 3) << "the popups start once the rewards landed";
}

// Screenshots for looking at: phone portrait (with the Me tab) and tablet landscape (with the
// navigation bar), English and Arabic (mirrored), with the coin balance; and the phone while a
// starter pack's rewards fly in.
TEST(MainScreenWindow, IsDrawnOnPhonesAndTabletsInEnglishAndArabic) {
    struct Shot {
        const char* name;
        int width, height;
        bool tablet;
        const char* language;
        bool reward;
    };
    const Shot shots[] = {{"MainMenu-phone-en", 375, 812, false, "en", false},
                          {"MainMenu-phone-ar", 375, 812, false, "ar", false},
                          {"MainMenu-tablet-en", 1082, 812, true, "en", false},
                          {"MainMenu-tablet-ar", 1082, 812, true, "ar", false},
                          {"MainMenu-phone-en-reward", 375, 812, false, "en", true}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        WithCoins bank;
        MainScreen screen(true, s.width, s.height, s.language, s.tablet);
        bank.BindInto(screen);
        // With the Me button on, the window adds no navigation bar and its tab takes over; the
        // tablet shots bind no provider and so get the bar.
        if (!s.tablet) {
            auto me = std::make_shared<MeButtonProvider>();
            me->Init(true);
            screen.data.more.push_back([me](Testing::MenuTestRoot& root) { root.Add<MeButtonProvider>(me); });
        }
        // A valid save and a score bring the continue button and the high-score panel into the
        // pictures.
        screen.saveValid = true;
        screen.highScores->LoadHighScore();
        screen.highScores->SetTotalScore(12480);
        auto* window = screen.Open();
        ASSERT_NE(window, nullptr);
        // Shorter than the one second before the popups start, so none can cover the plain shots.
        screen.RunFor(0.3f);
        if (s.reward) {
            bank.BuyStarterPack();
            // Stops part of the way through the flight, so the picture shows rewards in the air.
            screen.RunFor(1.6f);
        }
        // Arabic mirrors the navigation bar (awards on the right) and the tabs (home on the right).
        const char* first = s.tablet ? "AwardsButton" : "tab_bar_main(Clone)";
        auto* part = Engine::FindDescendant(window->GetTransform(), first);
        ASSERT_NE(part, nullptr) << first;
        const auto corners = static_cast<Engine::UI::RectTransform*>(part)->GetWorldCorners();
        // Corner 0 gives the left edge. On a phone 375 wide the part must begin beyond 187.5 to
        // count as on the right, on a tablet 1,082 wide beyond 541.
        const bool onTheRight = corners[0].x > static_cast<float>(s.width) / 2;
        EXPECT_EQ(onTheRight, std::string(s.language) == "ar");
        auto shot = Engine::UI::Testing::CaptureCanvases(s.width, s.height);
        ASSERT_TRUE(shot);
        std::string error;
        ASSERT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, s.name, error)) << error;
    }
}

}  // namespace
}  // namespace Harrowdeck::Menus
