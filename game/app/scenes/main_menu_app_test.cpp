// The main menu in the whole app, driven by injected pointer events: the
// menu scene opens the main menu, its new-game button deals a table in the
// game scene, and the way back (what the game screen's back button calls)
// lands on the main menu again. Its settings button and Me tab open the
// settings screen and the Me hub over it; closing them gives the main menu
// its input back. Each window shown is the screen the native modules are told.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_tutorial.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/coins/coins_controller.h"
#include "game/menus/main/main_screen_currency.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/menus/me_hub/menu_windows.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/tutorial/tutorial_vc.h"
#include "game/session/app/session_root.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/shop/store/starter_pack_controller.h"
#include "game/shop/ui/shop_screen.h"
#include "game/shop/ui/starter_pack_offer_popup.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Core::ProjectContext;

class MainMenuAppTest : public Testing::TableApp {
protected:
    // Starts the app and, past a first launch's tutorial, waits for the main menu.
    void AtTheMainMenu() {
        StartAtMenuPastTheTutorial();
        ASSERT_NE(MainMenu(), nullptr);
    }
    // The windows over the menu (settings, Me hub) and the screen id of their top window.
    static Quillfern::UI::WindowsManager& Over() { return *MenuSceneContext::Current()->MenuWindows(); }
    static std::string OverTop() {
        auto* menu = MenuSceneContext::Current();
        auto* top = menu ? menu->MenuWindows()->GetTop() : nullptr;
        return top ? top->ScreenId() : "";
    }
    static Engine::UI::RectTransform* OverPart(const std::string& name) {
        auto* top = dynamic_cast<Engine::Component*>(Over().GetTop());
        auto* part = top ? Engine::FindDescendant(top->GetTransform(), name) : nullptr;
        return part && part->GetGameObject().ActiveInHierarchy() ? static_cast<Engine::UI::RectTransform*>(part)
                                                                 : nullptr;
    }
    // The last screen the native ads module was told the app shows.
    [[nodiscard]] std::string ScreenTold() {
        Sdk->WaitIdle();
        const auto calls = Sdk->Recorder().CallsTo("com.quillfern.ads.engine.AdsPlugin", "SetAppScreen");
        return calls.empty() || calls.back().Args.empty() ? "" : calls.back().Args.back();
    }
    [[nodiscard]] bool OpensOver(const std::string& screen) {
        return pump.StepUntil([&] { return OverTop() == screen; }, 300);
    }
    // The menu windows closed, the main menu is shown and subscribed again.
    [[nodiscard]] bool BackAtTheMainMenu() {
        return pump.StepUntil([] { return OverTop().empty() && MainMenu() != nullptr; }, 300);
    }
    // The main menu's tab of `type` (its tab bar is filled when it shows).
    static Engine::UI::RectTransform* MainMenuTab(Quillfern::UI::TabBarButtonType type) {
        auto* menu = MainMenu();
        if (!menu) return nullptr;
        for (const auto& tab : menu->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>()) {
            if (tab->Type == type && tab->GetGameObject().ActiveInHierarchy()) return &tab->RectTransform();
        }
        return nullptr;
    }
};

TEST_F(MainMenuAppTest, StartsAtTheMenuDealsANewGameByATapAndComesBack) {
    // The first launch plays the tutorial; once it is done, the menu is where the app goes.
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    EXPECT_TRUE(HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene));
    auto* title = Engine::FindPart<Engine::UI::Text>(*MainMenu(), "Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Solitaire");

    NewGameFromTheMenu();
    EXPECT_TRUE(Scene()->Error().empty()) << Scene()->Error();
    EXPECT_EQ(Table().Table().Cards().size(), 52u);
    ExpectViewsAgreeWithModel();

    BackToMenu();
    EXPECT_TRUE(HarrowdeckSceneManager::IsCurrentScene(HarrowdeckSceneManager::MenuScene));
    EXPECT_EQ(ProjectContextHarrowdeck::Instance()->CurrentUIPlacement, "game_screen");
}

TEST_F(MainMenuAppTest, TheSettingsButtonOpensTheSettingsScreenAndClosingItGivesTheMenuBack) {
    // The navigation bar with the settings button shows while the Me tab is off.
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    AtTheMainMenu();
    auto* main = MainMenu();
    // Both ways out: the screen's close button and the back key (which must
    // not also close the main menu below it).
    struct Way {
        const char* name;
        bool backKey;
    };
    for (const Way& way : {Way{"close button", false}, Way{"back key", true}}) {
        SCOPED_TRACE(way.name);
        auto* settings = MainMenuPart("SettingsButton");
        ASSERT_NE(settings, nullptr) << "the navigation bar shows while the Me tab is off";
        TapUi(*settings);
        ASSERT_TRUE(OpensOver("settings")) << "the settings button did not open the settings screen";
        pump.StepFor(0.6);
        EXPECT_EQ(MainMenu(), nullptr) << "the main menu keeps its input under the settings screen";
        // The settings button reports the screen it was pressed on; closing reports the settings.
        EXPECT_EQ(ProjectContextHarrowdeck::Instance()->CurrentUIPlacement, "main_screen");
        if (way.backKey) {
            PressBackKey();
        } else {
            auto* close = OverPart("CloseButton");
            ASSERT_NE(close, nullptr);
            TapUi(*close);
        }
        ASSERT_TRUE(BackAtTheMainMenu()) << "the main menu did not come back";
        EXPECT_EQ(MainMenu(), main) << "the same main window is shown again";
        EXPECT_EQ(ProjectContextHarrowdeck::Instance()->CurrentUIPlacement, "settings");
        pump.StepFor(0.6);
    }
    // The main menu takes taps again: its new-game button deals a table.
    TapUi(*MainMenuPart("NewGameButton"));
    EXPECT_TRUE(pump.StepUntil([] { return GameSceneContext::Current() != nullptr; }, 600));
}

TEST_F(MainMenuAppTest, EachWindowOfTheSettingsIsTheScreenToldAndClosingTellsTheOneUnder) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    AtTheMainMenu();
    EXPECT_EQ(ScreenTold(), "main_screen");
    TapUi(*MainMenuPart("SettingsButton"));
    // The settings, a sub-window and the way back from it: each tap shows the next screen, which is told.
    struct Step {
        const char* tap;
        const char* shown;
    };
    for (const Step& step :
         {Step{nullptr, "settings"}, Step{"DrawModeButton", "draw_mode_screen"}, Step{"BackButton", "settings"}}) {
        SCOPED_TRACE(step.shown);
        if (step.tap) {
            auto* part = OverPart(step.tap);
            ASSERT_NE(part, nullptr);
            TapUi(*part);
        }
        ASSERT_TRUE(OpensOver(step.shown));
        pump.StepFor(0.6);
        EXPECT_EQ(ScreenTold(), step.shown);
    }
    TapUi(*OverPart("CloseButton"));
    ASSERT_TRUE(BackAtTheMainMenu());
    pump.StepFor(0.6);
    EXPECT_EQ(ScreenTold(), "main_screen");
}

// How to play in the menu's settings starts the tutorial; its done button leads back to the settings.
TEST_F(MainMenuAppTest, HowToPlayInTheMenusSettingsPlaysTheTutorialAndLeadsBackToTheSettings) {
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    AtTheMainMenu();
    TapUi(*MainMenuPart("SettingsButton"));
    ASSERT_TRUE(OpensOver("settings"));
    pump.StepFor(0.6);
    auto* howToPlay = OverPart("HowToPlayButton");
    ASSERT_NE(howToPlay, nullptr);
    TapUi(*howToPlay);
    ASSERT_TRUE(pump.StepUntil(
        [] {
            auto* scene = GameSceneContext::Current();
            return scene && scene->Game() && scene->Game()->Mode() == Core::GameMode::Tutorial &&
                   GameSceneUi::Current() && GameSceneUi::Current()->Tutorial();
        },
        600))
        << "the how-to-play button started no tutorial";
    const auto* game = GameSceneContext::Current()->Game();
    EXPECT_EQ(game->GameStartPlacement, "main_screen_new_game");
    ASSERT_TRUE(game->SessionSettings.has_value());
    EXPECT_EQ(game->SessionSettings->OpenScreen, Session::TutorialExit::SettingsScreen);
    Settle();

    auto* overlay = GameSceneUi::Current()->Tutorial()->Overlay();
    TapUi(static_cast<const Engine::UI::RectTransform&>(overlay->SkipButton->GetTransform()));
    ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() != nullptr; }, 600));
    EXPECT_TRUE(OpensOver("settings")) << "the tutorial did not lead back to the settings";
}

TEST_F(MainMenuAppTest, TheTableCanSendThePlayerToTheSettingsScreenWhichLeavesForTheMainMenu) {
    // While the Me tab is on the same request opens the Me hub.
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    AtTheMainMenu();
    TapUi(*MainMenuPart("NewGameButton"));
    ASSERT_TRUE(pump.StepUntil([] { return GameSceneContext::Current() != nullptr; }, 600));
    Settle();
    ProjectContext::GetInstance<Session::IMenuNavigator>()->GoToMenu(static_cast<int>(ScreenType::Settings),
                                                                     "game_screen");
    ASSERT_TRUE(pump.StepUntil([] { return MenuSceneContext::Current() != nullptr; }, 600));
    ASSERT_TRUE(OpensOver("settings"));
    pump.StepFor(0.6);
    // A phone opens the settings screen alone; the main menu comes when it closes.
    EXPECT_EQ(MainMenu(), nullptr);
    TapUi(*OverPart("CloseButton"));
    ASSERT_TRUE(BackAtTheMainMenu());
    EXPECT_EQ(HarrowdeckSceneManager::DefaultScreenType, ScreenType::Main);
}

TEST_F(MainMenuAppTest, InArabicTheSettingsScreenOpenedFromTheMainMenuIsMirrored) {
    Language = "ar";
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    AtTheMainMenu();
    auto* settings = MainMenuPart("SettingsButton");
    ASSERT_NE(settings, nullptr);
    TapUi(*settings);
    ASSERT_TRUE(OpensOver("settings"));
    pump.StepFor(0.6);
    auto* view = Over().GetTop()->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_LT(view->GetTransform().LocalScale().x, 0) << "the settings screen reads from the right in Arabic";
    Shoot("MenuSettings-phone-ar");
}

class MainMenuMeTabAppTest : public MainMenuAppTest {
protected:
    void SetUp() override {
        MainMenuAppTest::SetUp();
        // The Me tab replaces the navigation bar in the new loop.
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    }
};

TEST_F(MainMenuMeTabAppTest, TheMeTabOpensTheMeHubAndItsMainTabComesBack) {
    AtTheMainMenu();
    // The root made the hub's holder once, after the profile was saved.
    auto wrapper = MenuSceneContext::AppServices().MeHub();
    ASSERT_NE(wrapper, nullptr) << "the root makes no Me hub holder while the Me tab is on";
    const auto& steps = ProjectContextHarrowdeck::Instance()->Steps();
    const auto saved = std::find(steps.begin(), steps.end(), "PlayerProfile.SaveAll");
    ASSERT_NE(saved, steps.end());
    EXPECT_EQ(std::vector<std::string>(saved + 1, std::min(saved + 3, steps.end())),
              (std::vector<std::string>{"make UiElementsWrapper", "InitUiElementsWrapper"}));
    EXPECT_EQ(MainMenuPart("SettingsButton"), nullptr) << "no navigation bar beside the Me tab";
    auto* me = MainMenuTab(Quillfern::UI::TabBarButtonType::Me);
    ASSERT_NE(me, nullptr);
    TapUi(*me);
    ASSERT_TRUE(OpensOver("me")) << "the Me tab did not open the Me hub";
    pump.StepFor(0.6);
    EXPECT_EQ(MainMenu(), nullptr);
    ASSERT_NE(Menus::MeHubOf(Over()), nullptr);
    EXPECT_EQ(Menus::MeHubOf(Over())->wrapper, wrapper) << "the menu opens the hub through the root's holder";
    Shoot("MenuMeHub-phone-en");

    // The hub's own main tab leaves it for the main menu.
    // The hub is a controller over a view object.
    auto* hub = Over().GetTop() ? Over().GetTop()->GetView() : nullptr;
    ASSERT_NE(hub, nullptr);
    Engine::UI::RectTransform* mainTab = nullptr;
    for (const auto& tab : hub->GetComponentsInChildren<Quillfern::UI::TabBarButton>()) {
        if (tab->Type == Quillfern::UI::TabBarButtonType::Main && tab->GetGameObject().ActiveInHierarchy())
            mainTab = &tab->RectTransform();
    }
    ASSERT_NE(mainTab, nullptr) << "the hub shows its tab bar";
    EXPECT_EQ(ScreenTold(), "me");
    TapUi(*mainTab);
    ASSERT_TRUE(BackAtTheMainMenu());
    EXPECT_NE(MainMenuTab(Quillfern::UI::TabBarButtonType::Me), nullptr);
    pump.StepFor(0.6);
    EXPECT_EQ(ScreenTold(), "main_screen");
}

// Coins are on in the new loop with a shop variant: the main menu shows the balance.
class MainMenuCoinsAppTest : public MainMenuAppTest {
protected:
    void SetUp() override {
        MainMenuAppTest::SetUp();
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
        Settings.Config = {{"shop_variant", "1"}};
    }
    // The main menu with the balance: the coin switch follows the remote config, which arrives after
    // the first menu has opened, so the next visit of the menu shows the coins.
    void AtTheMainMenuWithCoins() {
        AtTheMainMenu();
        ASSERT_TRUE(pump.StepUntil(
            [] {
                auto coins = ProjectContext::GetInstance<Coins::CoinsController>();
                return coins && coins->CoinsEnabled();
            },
            600))
            << "coins did not come on";
        NewGameFromTheMenu();
        BackToMenu();
        ASSERT_NE(MainMenu(), nullptr);
        ASSERT_TRUE(MainMenu()->Currency()->CoinsOn());
    }
    static Engine::UI::RectTransform& RectOf(const Engine::Component& part) {
        return static_cast<Engine::UI::RectTransform&>(part.GetTransform());
    }
    // The menu scene's own top window (the main menu, or a popup over it).
    static std::string MenuTop() {
        auto* menu = MenuSceneContext::Current();
        auto* top = menu && menu->Windows() ? menu->Windows()->GetTop() : nullptr;
        return top ? top->ScreenId() : "";
    }
};

TEST_F(MainMenuCoinsAppTest, TheBalancesPlusButtonOpensTheCoinShopAndItsDoneGivesTheMenuBack) {
    AtTheMainMenuWithCoins();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first opening" : "the plus button listens again after the shop closed");
        auto* plus = MainMenuPart("BankPlus");
        ASSERT_NE(plus, nullptr);
        ASSERT_TRUE(plus->GetGameObject().ActiveInHierarchy()) << "the balance shows while coins are on";
        TapUi(*plus);
        ASSERT_TRUE(OpensOver("coin_shop")) << "the plus button did not open the coin shop";
        pump.StepFor(0.6);
        EXPECT_EQ(MainMenu(), nullptr) << "the main menu keeps its input under the shop";
        if (round == 0) Shoot("MenuCoinShop-phone-en");
        EXPECT_EQ(ScreenTold(), "coin_shop");
        auto* shop = dynamic_cast<Shop::ShopScreen*>(Over().GetTop());
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->DoneButton(), nullptr);
        TapUi(RectOf(*shop->DoneButton()));
        ASSERT_TRUE(BackAtTheMainMenu()) << "the shop's Done did not give the main menu back";
        pump.StepFor(0.6);
        EXPECT_EQ(ScreenTold(), "main_screen");
    }
}

TEST_F(MainMenuCoinsAppTest, TheSecondWonGameUnlocksTheStarterPackWhichTheMainMenuOffersOnceADay) {
    AtTheMainMenuWithCoins();
    auto offers = ProjectContext::GetInstance<Shop::StarterPackController>();
    ASSERT_NE(offers, nullptr) << "the app binds no starter-pack offer";
    EXPECT_EQ(offers->CurrentOffer(), nullptr) << "locked before the second won game";
    auto& wins = ProjectContextHarrowdeck::Instance()->SessionServices()->WinCount;
    while (wins.WinCount() < 2) wins.IncreaseWinCount();
    ASSERT_NE(offers->CurrentOffer(), nullptr) << "the second won game unlocks the day-0 offer";
    EXPECT_EQ(offers->CurrentOffer()->Day(), 0);

    // The next visit of the main menu offers it once.
    NewGameFromTheMenu();
    ProjectContext::GetInstance<Session::IMenuNavigator>()->GoToMenu(std::nullopt, "game_screen");
    ASSERT_TRUE(pump.StepUntil([] { return MenuTop() == "special_offer_popup"; }, 600))
        << "the main menu did not offer the starter pack";
    pump.StepFor(0.6);
    auto* popup = dynamic_cast<Shop::StarterPackOfferPopup*>(MenuSceneContext::Current()->Windows()->GetTop());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(offers->CurrentOffer()->Shown());
    ASSERT_NE(popup->CloseButton(), nullptr);
    TapUi(RectOf(*popup->CloseButton()));
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300)) << "closing the offer gave no main menu";

    // Later visits that day show the main menu alone.
    NewGameFromTheMenu();
    BackToMenu();
    pump.StepFor(1.5);
    EXPECT_EQ(MenuTop(), "main_screen");
}

}  // namespace
}  // namespace Harrowdeck::App
