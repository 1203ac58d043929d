// The app started in Arabic, walked through as a player: the main menu, the
// Me hub, and from the table the settings screen and its statistics window.
// Each screen is written out for a person to look at; the statistics rows are
// probed where a mirrored layout goes wrong first, at their edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/coins/coins_controller.h"
#include "game/menus/statistics/statistics_vc.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "game/screen/game_screen_template.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

class RtlMenusApp : public Testing::TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        UseNewLoopScreen("phone-portrait", "ar");
    }
    static Quillfern::UI::IWindowController* SceneTop() {
        auto* ui = GameSceneUi::Current();
        return ui && ui->Windows() ? ui->Windows()->GetTop() : nullptr;
    }
    static std::string SceneTopId() {
        auto* top = SceneTop();
        return top ? top->ScreenId() : "";
    }
    static Engine::UI::RectTransform* PartIn(Quillfern::UI::IWindowController* window, const std::string& name) {
        auto* owner = dynamic_cast<Engine::Component*>(window);
        auto* part = owner ? Engine::FindDescendant(owner->GetTransform(), name) : nullptr;
        return part && part->GetGameObject().ActiveInHierarchy() ? static_cast<Engine::UI::RectTransform*>(part)
                                                                 : nullptr;
    }
    static Engine::UI::RectTransform* MainMenuTab(Quillfern::UI::TabBarButtonType type) {
        auto* menu = MainMenu();
        if (!menu) return nullptr;
        for (const auto& tab : menu->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>()) {
            if (tab->Type == type && tab->GetGameObject().ActiveInHierarchy()) return &tab->RectTransform();
        }
        return nullptr;
    }
    // Left, right, bottom and top of a part on the screen, mirrored or not.
    static std::array<float, 4> Edges(const Engine::UI::RectTransform& part) {
        const auto c = part.GetWorldCorners();
        return {std::min(c[0].x, c[2].x), std::max(c[0].x, c[2].x), c[0].y, c[2].y};
    }
    Engine::Color32 Pixel(const std::shared_ptr<Engine::Texture>& frame, float x, float y) const {
        return frame->GetPixel(static_cast<int>(x), frame->Height() - 1 - static_cast<int>(y));
    }
};

TEST_F(RtlMenusApp, TheMenusAndTheStatisticsReadFromTheRight) {
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    pump.StepFor(0.6);
    Shoot("RtlMenus-phone-ar-menu");

    auto* me = MainMenuTab(Quillfern::UI::TabBarButtonType::Me);
    ASSERT_NE(me, nullptr);
    TapUi(*me);
    auto* menuScene = MenuSceneContext::Current();
    ASSERT_NE(menuScene, nullptr);
    ASSERT_TRUE(pump.StepUntil(
        [&] { return menuScene->MenuWindows()->GetTop() && menuScene->MenuWindows()->GetTop()->ScreenId() == "me"; },
        300));
    pump.StepFor(0.6);
    Shoot("RtlMenus-phone-ar-me");
    Engine::UI::RectTransform* mainTab = nullptr;
    if (auto* hub = menuScene->MenuWindows()->GetTop()->GetView()) {
        for (const auto& tab : hub->GetComponentsInChildren<Quillfern::UI::TabBarButton>()) {
            if (tab->Type == Quillfern::UI::TabBarButtonType::Main && tab->GetGameObject().ActiveInHierarchy())
                mainTab = &tab->RectTransform();
        }
    }
    ASSERT_NE(mainTab, nullptr);
    TapUi(*mainTab);
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300));
    pump.StepFor(0.6);

    // From the table: its settings button, then the settings screen's statistics row.
    NewGameFromTheMenu();
    auto* screen = GameSceneUi::Current() ? GameSceneUi::Current()->GameScreen() : nullptr;
    ASSERT_NE(screen, nullptr);
    auto* settingsButton =
        Engine::FindDescendant(screen->GetTransform(), GameScreen::GameScreenTemplates::SettingsButton);
    ASSERT_NE(settingsButton, nullptr);
    TapUi(static_cast<Engine::UI::RectTransform&>(*settingsButton));
    ASSERT_TRUE(pump.StepUntil([] { return SceneTopId() == "settings"; }, 300)) << "no settings screen";
    pump.StepFor(0.6);
    Shoot("RtlMenus-phone-ar-settings");
    auto* row = PartIn(SceneTop(), "StatisticsButton");
    ASSERT_NE(row, nullptr);
    TapUi(*row);
    ASSERT_TRUE(pump.StepUntil([] { return SceneTopId() == Menus::StatisticsVc::ScreenName; }, 300));
    pump.StepFor(0.6);
    Shoot("RtlMenus-phone-ar-statistics");

    // Every row's white reaches both edges of the page tabs above them; the last row's foot, the block's
    // edge, is white from end to end (the lines between rows are inset on the reading side).
    auto* tabs = PartIn(SceneTop(), "Tabs");
    ASSERT_NE(tabs, nullptr);
    const auto bounds = Edges(*tabs);
    pump.Step(Frame);
    const auto frame = driver->Frames().Capture();
    ASSERT_NE(frame, nullptr);
    const auto page = Pixel(frame, (bounds[0] + bounds[1]) / 2, bounds[2] - 4);  // between the tabs and the rows
    for (const char* name : {"TotalGamesValueRow", "FewestMovesValueRow", "LongestStreakValueRow"}) {
        SCOPED_TRACE(name);
        auto* statRow = PartIn(SceneTop(), name);
        ASSERT_NE(statRow, nullptr);
        const auto edges = Edges(*statRow);
        EXPECT_FLOAT_EQ(edges[0], bounds[0]);
        EXPECT_FLOAT_EQ(edges[1], bounds[1]);
        const float middle = (edges[2] + edges[3]) / 2;
        const auto white = Pixel(frame, edges[0] + 2, middle);
        EXPECT_NE(white, page);
        EXPECT_EQ(Pixel(frame, edges[1] - 2, middle), white) << "the row's right end shows no white";
    }
    const auto last = Edges(*PartIn(SceneTop(), "LongestStreakValueRow"));
    for (const float x : {last[0] + 2, (last[0] + last[1]) / 2, last[1] - 2}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(Pixel(frame, x, last[2] + 0.5f), Pixel(frame, last[0] + 2, (last[2] + last[3]) / 2));
    }
}

// With coins on (a shop variant), the main menu's balance opens the coin shop.
TEST_F(RtlMenusApp, TheCoinShopOpenedFromTheMenusBalance) {
    Settings.Config = {{"shop_variant", "1"}};
    StartAtMenuPastTheTutorial();
    // The coin switch follows the remote config, which arrives after the first menu: the next visit shows it.
    ASSERT_TRUE(pump.StepUntil(
        [] {
            auto coins = Quillfern::Core::ProjectContext::GetInstance<Coins::CoinsController>();
            return coins && coins->CoinsEnabled();
        },
        600));
    NewGameFromTheMenu();
    BackToMenu();
    ASSERT_NE(MainMenu(), nullptr);
    auto* plus = MainMenuPart("BankPlus");
    ASSERT_NE(plus, nullptr);
    Shoot("RtlMenus-phone-ar-menu-coins");
    TapUi(*plus);
    auto* menuScene = MenuSceneContext::Current();
    ASSERT_NE(menuScene, nullptr);
    ASSERT_TRUE(pump.StepUntil(
        [&] {
            auto* top = menuScene->MenuWindows()->GetTop();
            return top && top->ScreenId() == "coin_shop";
        },
        300));
    pump.StepFor(0.6);
    Shoot("RtlMenus-phone-ar-coin-shop");
}

}  // namespace
}  // namespace Harrowdeck::App
