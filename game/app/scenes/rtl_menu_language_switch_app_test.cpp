// The main menu across a language switch made while the player is in the
// settings (opened from the Me hub), without the menu scene loading again:
// back on the menu its tabs read in the new direction (the home tab first
// from the reading side), the home tab is the lit one, each tab sits where a
// tap on it lands, and the coin balance stands on the reading side with its
// coin first and its shop's plus at the far end.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/coins/coins_controller.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/me/me_window_controls.h"
#include "sdk/ui/me/me_window_settings.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::UI::TabBarButtonType;

class RtlMenuLanguageSwitchApp : public Testing::TableApp {
protected:
    static Quillfern::UI::IWindowController* MenuTop() {
        auto* scene = MenuSceneContext::Current();
        return scene && scene->MenuWindows() ? scene->MenuWindows()->GetTop() : nullptr;
    }
    static bool MeHubOnTop() { return MenuTop() && MenuTop()->ScreenId() == "me"; }
    static float CentreX(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return (c[0].x + c[2].x) / 2;
    }
    // The main menu's shown tab buttons by type.
    static std::map<TabBarButtonType, Menus::MenuTabBarButton*> MenuTabs() {
        std::map<TabBarButtonType, Menus::MenuTabBarButton*> tabs;
        if (!MainMenu()) return tabs;
        for (const auto& tab : MainMenu()->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>())
            if (tab->GetGameObject().ActiveInHierarchy()) tabs[tab->Type] = tab.get();
        return tabs;
    }
    // The hub's shown tab button of a type.
    static Quillfern::UI::TabBarButton* HubTab(TabBarButtonType type) {
        auto* view = MenuTop() ? MenuTop()->GetView() : nullptr;
        if (!view) return nullptr;
        for (const auto& tab : view->GetComponentsInChildren<Quillfern::UI::TabBarButton>())
            if (tab->Type == type && tab->GetGameObject().ActiveInHierarchy()) return tab.get();
        return nullptr;
    }
    // The hub's entry whose title has `key`.
    static Quillfern::UI::MeWindowControl* HubEntry(const std::string& key) {
        auto* view = MenuTop() ? MenuTop()->GetView() : nullptr;
        if (!view) return nullptr;
        for (const auto& control : view->GetComponentsInChildren<Quillfern::UI::MeWindowControl>()) {
            auto* model = control->Model();
            if (model && model->Settings && model->Settings->LocalizationKeyTitle == key &&
                control->GetGameObject().ActiveInHierarchy())
                return control.get();
        }
        return nullptr;
    }

    // The menu's tabs read from the reading side (home, daily, Me), the home tab is lit, and a tap
    // on the daily tab's place reaches it (the hub opens from a tap on the Me tab's place).
    void ExpectTabsReadFrom(bool rightToLeft) {
        auto tabs = MenuTabs();
        ASSERT_EQ(tabs.size(), 3u);
        const float main = CentreX(tabs[TabBarButtonType::Main]->RectTransform());
        const float daily = CentreX(tabs[TabBarButtonType::DailyChallenge]->RectTransform());
        const float me = CentreX(tabs[TabBarButtonType::Me]->RectTransform());
        if (rightToLeft) {
            EXPECT_GT(main, daily) << "the tabs do not read from the right";
            EXPECT_GT(daily, me);
        } else {
            EXPECT_LT(main, daily) << "the tabs do not read from the left";
            EXPECT_LT(daily, me);
        }
        for (const auto& [type, tab] : tabs) EXPECT_EQ(tab->State(), type == TabBarButtonType::Main);
        // The lit tab shows its indicator strip along its top edge; the others show the bar there.
        pump.Step(Frame);
        const auto frame = driver->Frames().Capture();
        ASSERT_NE(frame, nullptr);
        const auto pixel = [&frame](float x, float y) {
            return frame->GetPixel(static_cast<int>(x), frame->Height() - 1 - static_cast<int>(y));
        };
        for (const auto& [type, tab] : tabs) {
            const auto c = tab->RectTransform().GetWorldCorners();
            const float x = CentreX(tab->RectTransform()), top = std::max(c[0].y, c[2].y) - 3;
            EXPECT_EQ(pixel(x, top) != pixel(x + 30, top), type == TabBarButtonType::Main)
                << "tab " << static_cast<int>(type) << " at x " << x;
        }
    }

    // The coin balance stands at the reading side of the booster counters.
    static void ExpectBalanceOnTheReadingSide(bool rightToLeft) {
        auto* bank = MainMenuPart("CoinsBank");
        auto* joker = MainMenuPart("JokerBox");
        ASSERT_NE(bank, nullptr);
        ASSERT_NE(joker, nullptr);
        if (!bank->GetGameObject().ActiveInHierarchy()) return;
        const float width = static_cast<float>(Engine::Screen::Width());
        if (rightToLeft)
            EXPECT_GT(CentreX(*bank), width / 2) << "the balance is not on the right in a right-to-left language";
        else
            EXPECT_LT(CentreX(*bank), width / 2) << "the balance is not on the left";
        // Inside it the coin comes first from the reading side and the shop's plus at the far end.
        auto* coin = MainMenuPart("CoinIcon");
        auto* amount = MainMenuPart("Amount");
        auto* plus = MainMenuPart("BankPlus");
        ASSERT_TRUE(coin && amount && plus);
        if (rightToLeft) {
            EXPECT_GT(CentreX(*coin), CentreX(*amount)) << "the balance's coin is not at its right end";
            EXPECT_GT(CentreX(*amount), CentreX(*plus)) << "the balance's plus is not at its left end";
        } else {
            EXPECT_LT(CentreX(*coin), CentreX(*amount));
            EXPECT_LT(CentreX(*amount), CentreX(*plus));
        }
        if (joker->GetGameObject().ActiveInHierarchy()) {
            if (rightToLeft)
                EXPECT_GT(CentreX(*bank), CentreX(*joker));
            else
                EXPECT_LT(CentreX(*bank), CentreX(*joker));
        }
    }

    // From the menu: the Me tab, the hub's settings entry, the language switch there, then the hub's
    // home tab back to the menu.
    void SwitchLanguageInTheSettings(const std::string& code) {
        auto tabs = MenuTabs();
        ASSERT_NE(tabs[TabBarButtonType::Me], nullptr);
        TapUi(tabs[TabBarButtonType::Me]->RectTransform());
        ASSERT_TRUE(pump.StepUntil([] { return MeHubOnTop(); }, 300)) << "no Me hub";
        pump.StepFor(0.6);
        auto* settings = HubEntry("settings_title");
        ASSERT_NE(settings, nullptr) << "the hub shows no settings entry";
        TapUi(settings->Rect());
        pump.StepFor(0.6);
        Shoot("RtlMenuLanguage-settings-before-" + code);
        auto texts = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::ILocalizationController>();
        ASSERT_NE(texts, nullptr);
        texts->SetLanguage(code);
        ASSERT_EQ(texts->IsArabic(), code == "ar");
        pump.StepFor(0.3);
        Shoot("RtlMenuLanguage-settings-after-" + code);
        // Back out of the settings page to the hub's list, then home.
        PressBackKey();
        pump.StepFor(0.6);
        auto* home = HubTab(TabBarButtonType::Main);
        if (!home) {
            PressBackKey();
            pump.StepFor(0.6);
            home = HubTab(TabBarButtonType::Main);
        }
        ASSERT_NE(home, nullptr) << "the hub shows no home tab";
        TapUi(home->RectTransform());
        ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr && !MeHubOnTop(); }, 300))
            << "the hub's home tab does not lead to the main menu";
        pump.StepFor(0.6);
    }
};

TEST_F(RtlMenuLanguageSwitchApp, TheMenusTabsAndBalanceFollowASwitchBothWays) {
    Settings.Config = {{"shop_variant", "1"}};
    UseNewLoopScreen("phone-portrait", "ar");
    StartAtMenuPastTheTutorial();
    // Coins follow the remote config, which arrives after the first menu: the next visit shows them.
    ASSERT_TRUE(pump.StepUntil(
        [] {
            auto coins = Quillfern::Core::ProjectContext::GetInstance<Coins::CoinsController>();
            return coins && coins->CoinsEnabled();
        },
        600));
    NewGameFromTheMenu();
    BackToMenu();
    ASSERT_NE(MainMenu(), nullptr);
    Shoot("RtlMenuLanguage-phone-ar");
    ASSERT_NO_FATAL_FAILURE(ExpectTabsReadFrom(true));
    ASSERT_NO_FATAL_FAILURE(ExpectBalanceOnTheReadingSide(true));

    ASSERT_NO_FATAL_FAILURE(SwitchLanguageInTheSettings("en"));
    Shoot("RtlMenuLanguage-phone-ar-to-en");
    ASSERT_NO_FATAL_FAILURE(ExpectTabsReadFrom(false));
    ASSERT_NO_FATAL_FAILURE(ExpectBalanceOnTheReadingSide(false));

    ASSERT_NO_FATAL_FAILURE(SwitchLanguageInTheSettings("ar"));
    Shoot("RtlMenuLanguage-phone-en-to-ar");
    ASSERT_NO_FATAL_FAILURE(ExpectTabsReadFrom(true));
    ASSERT_NO_FATAL_FAILURE(ExpectBalanceOnTheReadingSide(true));

    // The tabs answer taps where they are drawn: the Me tab's place opens the hub.
    auto tabs = MenuTabs();
    TapUi(tabs[TabBarButtonType::Me]->RectTransform());
    EXPECT_TRUE(pump.StepUntil([] { return MeHubOnTop(); }, 300)) << "a tap on the Me tab opened no hub";
}

}  // namespace
}  // namespace Harrowdeck::App
