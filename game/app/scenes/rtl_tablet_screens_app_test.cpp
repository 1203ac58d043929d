// The app in Arabic on a tablet, upright and on its side, walked through as a
// player: the table's top panel and bottom bar, its settings and statistics,
// the main menu, the coin shop from the menu's balance, the Me hub with its
// settings.
// Each screen is written out for a person to look at; what a mirrored tablet
// layout gets wrong first is probed: the parts stay on the screen and the
// balance, tabs and back arrow read from the right.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/coins/coins_controller.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "game/screen/game_screen_template.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::UI::TabBarButtonType;

class RtlTabletScreensApp : public Testing::TableApp, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TableApp::SetUp();
        Settings.Config = {{"shop_variant", "1"}};
        UseNewLoopScreen(GetParam(), "ar");
    }
    static Quillfern::UI::IWindowController* MenuTop() {
        auto* scene = MenuSceneContext::Current();
        return scene && scene->MenuWindows() ? scene->MenuWindows()->GetTop() : nullptr;
    }
    static std::string MenuTopId() { return MenuTop() ? MenuTop()->ScreenId() : ""; }
    static float CentreX(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return (c[0].x + c[2].x) / 2;
    }
    // The part lies on the screen (mirrored or not).
    static void ExpectOnScreen(const Engine::UI::RectTransform& part, const std::string& name) {
        const auto c = part.GetWorldCorners();
        const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
        EXPECT_GE(std::min(c[0].x, c[2].x), -0.5f) << name;
        EXPECT_LE(std::max(c[0].x, c[2].x), w + 0.5f) << name;
        EXPECT_GE(std::min(c[0].y, c[2].y), -0.5f) << name;
        EXPECT_LE(std::max(c[0].y, c[2].y), h + 0.5f) << name;
    }
    std::string Shot(const std::string& what) const { return std::string("RtlTablet-") + GetParam() + "-" + what; }
};

TEST_P(RtlTabletScreensApp, EachScreenReadsFromTheRightInsideTheScreen) {
    StartAtMenuPastTheTutorial();
    ASSERT_TRUE(pump.StepUntil(
        [] {
            auto coins = Quillfern::Core::ProjectContext::GetInstance<Coins::CoinsController>();
            return coins && coins->CoinsEnabled();
        },
        600));

    // The table: its top panel and bottom bar.
    NewGameFromTheMenu();
    auto* screen = GameSceneUi::Current() ? GameSceneUi::Current()->GameScreen() : nullptr;
    ASSERT_NE(screen, nullptr);
    pump.StepFor(0.6);
    Shoot(Shot("table"));
    auto* back = Engine::FindDescendant(screen->GetTransform(), "BackButton");
    ASSERT_NE(back, nullptr);
    EXPECT_GT(CentreX(static_cast<Engine::UI::RectTransform&>(*back)), Engine::Screen::Width() / 2.0f)
        << "the back arrow is not on the right";
    for (const char* name : {"BackButton", GameScreen::GameScreenTemplates::SettingsButton}) {
        auto* part = Engine::FindDescendant(screen->GetTransform(), name);
        ASSERT_NE(part, nullptr) << name;
        ExpectOnScreen(static_cast<Engine::UI::RectTransform&>(*part), name);
    }

    // The settings from the table's button, then its statistics.
    TapUi(static_cast<Engine::UI::RectTransform&>(
        *Engine::FindDescendant(screen->GetTransform(), GameScreen::GameScreenTemplates::SettingsButton)));
    auto* ui = GameSceneUi::Current();
    const auto sceneTop = [ui] {
        auto* top = ui && ui->Windows() ? ui->Windows()->GetTop() : nullptr;
        return top ? top->ScreenId() : std::string();
    };
    ASSERT_TRUE(pump.StepUntil([&] { return sceneTop() == "settings"; }, 300)) << "no settings screen";
    pump.StepFor(0.6);
    Shoot(Shot("settings"));
    auto* settings = dynamic_cast<Engine::Component*>(ui->Windows()->GetTop());
    ASSERT_NE(settings, nullptr);
    auto* row = Engine::FindDescendant(settings->GetTransform(), "StatisticsButton");
    ASSERT_NE(row, nullptr) << "the settings show no statistics row";
    TapUi(static_cast<Engine::UI::RectTransform&>(*row));
    ASSERT_TRUE(pump.StepUntil([&] { return sceneTop() != "settings"; }, 300)) << "no statistics";
    pump.StepFor(0.6);
    Shoot(Shot("statistics"));

    // The main menu: the balance on the right, the tabs from the right.
    BackToMenu();
    ASSERT_NE(MainMenu(), nullptr);
    Shoot(Shot("menu"));
    auto* bank = MainMenuPart("CoinsBank");
    ASSERT_NE(bank, nullptr);
    ASSERT_TRUE(bank->GetGameObject().ActiveInHierarchy());
    ExpectOnScreen(*bank, "CoinsBank");
    EXPECT_GT(CentreX(*bank), Engine::Screen::Width() / 2.0f) << "the balance is not on the right";
    Engine::UI::RectTransform *main = nullptr, *me = nullptr;
    for (const auto& tab : MainMenu()->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>()) {
        if (!tab->GetGameObject().ActiveInHierarchy()) continue;
        ExpectOnScreen(tab->RectTransform(), "tab");
        if (tab->Type == TabBarButtonType::Main) main = &tab->RectTransform();
        if (tab->Type == TabBarButtonType::Me) me = &tab->RectTransform();
    }
    ASSERT_TRUE(main && me);
    EXPECT_GT(CentreX(*main), CentreX(*me)) << "the tabs do not read from the right";
    // The lit tab's indicator stands before its label from the reading side, on its right.
    auto* mainTab = main->GetGameObject().GetComponent<Menus::MenuTabBarButton>().get();
    ASSERT_TRUE(mainTab && mainTab->Icon() && mainTab->Text());
    const auto indicator = static_cast<Engine::UI::RectTransform&>(mainTab->Icon()->GetTransform()).GetWorldCorners();
    const auto label = static_cast<Engine::UI::RectTransform&>(mainTab->Text()->GetTransform()).GetWorldCorners();
    EXPECT_GE(std::min(indicator[0].x, indicator[2].x), std::max(label[0].x, label[2].x) - 0.5f)
        << "the tab's indicator is not on its label's right";

    // The coin shop from the balance's plus, and back.
    auto* plus = MainMenuPart("BankPlus");
    ASSERT_NE(plus, nullptr);
    TapUi(*plus);
    ASSERT_TRUE(pump.StepUntil([] { return MenuTopId() == "coin_shop"; }, 300)) << "no coin shop";
    pump.StepFor(0.6);
    Shoot(Shot("coin-shop"));
    PressBackKey();
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr; }, 300)) << "the shop did not give the menu back";
    pump.StepFor(0.6);

    // The Me hub (a tablet opens its settings beside the list).
    TapUi(*me);
    ASSERT_TRUE(pump.StepUntil([] { return MenuTopId() == "me"; }, 300)) << "no Me hub";
    pump.StepFor(0.6);
    Shoot(Shot("me-settings"));
}

INSTANTIATE_TEST_SUITE_P(Tablets, RtlTabletScreensApp, ::testing::Values("tablet-portrait", "tablet-landscape"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
