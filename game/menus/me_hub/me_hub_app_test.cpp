// The running app's Me hub on a landscape tablet, by injected taps: the
// settings pane that opens with the hub has the draw-mode row under its
// switches, which slides the draw-mode panel in; a choice there is stored and
// shown on the row when the panel slides back, and it is still there after the
// window was closed and the app started again; the panel's header stands in
// the page header's place; the Daily tab leaves the hub.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/me_hub/me_hub_panels.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "game/save/player_profile.h"
#include "sdk/core/project_context.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Harrowdeck::App {
namespace {

class MeHubTabletApp : public Testing::TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        // The new loop's main menu carries the tab bar with the Me tab.
        UseNewLoopScreen("tablet-landscape");
    }
    // The hub's settings pane on screen, or null.
    static Menus::SettingsForMeWindow* SettingsPane() {
        for (const auto& pane : Engine::FindObjectsOfType<Menus::SettingsForMeWindow>())
            if (pane->GetGameObject().ActiveInHierarchy()) return pane.get();
        return nullptr;
    }
    static Engine::UI::RectTransform* ActivePart(const Engine::Component& in, const char* name) {
        auto* part = Engine::FindDescendant(in.GetTransform(), name);
        return part && part->GetGameObject().ActiveInHierarchy() ? static_cast<Engine::UI::RectTransform*>(part)
                                                                 : nullptr;
    }
    // Taps the tab of `type` of the tab bar on screen, then lets the screens change.
    void TapTab(Quillfern::UI::TabBarButtonType type) {
        for (const auto& tab : Engine::FindObjectsOfType<Quillfern::UI::TabBarButton>()) {
            if (tab->Type != type || !tab->GetGameObject().ActiveInHierarchy()) continue;
            TapUi(static_cast<Engine::UI::RectTransform&>(tab->GetTransform()));
            pump.StepFor(3.0);
            return;
        }
        FAIL() << "no tab of type " << static_cast<int>(type);
    }
    void OpenMeTab() {
        ASSERT_NE(MainMenu(), nullptr);
        TapTab(Quillfern::UI::TabBarButtonType::Me);
    }
};

TEST_F(MeHubTabletApp, TheDailyTabLeavesTheHubAndItsSettingsPane) {
    StartAtMenuPastTheTutorial();
    OpenMeTab();
    ASSERT_NE(SettingsPane(), nullptr);
    TapTab(Quillfern::UI::TabBarButtonType::DailyChallenge);
    EXPECT_EQ(SettingsPane(), nullptr) << "the settings pane stayed on screen after the Daily tab";
}

TEST_F(MeHubTabletApp, TheSettingsPaneHasTheDrawModeRowWhichOpensItsPanelAndShowsTheChoice) {
    StartAtMenuPastTheTutorial();
    OpenMeTab();
    auto* pane = SettingsPane();
    ASSERT_NE(pane, nullptr) << "a tablet's hub opens on its settings pane";
    auto* row = ActivePart(*pane, "DrawModeButton");
    ASSERT_NE(row, nullptr) << "the settings pane shows no draw-mode row";
    EXPECT_EQ(ActivePart(*pane, "SuitsModeButton"), nullptr) << "the suits-mode row stays hidden";
    // The row lies inside the pane, under the left-hand switch.
    const auto rowCorners = row->GetWorldCorners();
    const auto lastSwitch =
        static_cast<Engine::UI::RectTransform&>(*ActivePart(*pane, "LeftHandCell")).GetWorldCorners();
    EXPECT_LE(rowCorners[2].y, lastSwitch[0].y + 0.01f);
    EXPECT_GT(rowCorners[0].y, 0.0f);
    auto* value = Engine::FindPart<Engine::UI::Text>(*pane, "DrawModeText");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetText(), "Draw 1");
    Shoot("MeHubSettings-tablet-landscape-en");

    TapUi(*row);
    pump.StepFor(0.6);
    Menus::DrawModeForMeWindow* panel = nullptr;
    for (const auto& p : Engine::FindObjectsOfType<Menus::DrawModeForMeWindow>())
        if (p->GetGameObject().ActiveInHierarchy()) panel = p.get();
    ASSERT_NE(panel, nullptr) << "the draw-mode row opens no panel";
    Shoot("MeHubDrawMode-tablet-landscape-en");
    // One way back: the panel's own header lies over the page header and its back button.
    for (const auto& pageBack : Engine::FindObjectsOfType<Engine::UI::Button>()) {
        if (pageBack->GetGameObject().Name() != "ContentBackButton" || !pageBack->GetGameObject().ActiveInHierarchy())
            continue;
        EXPECT_TRUE(IsUnder(FirstHitAt(static_cast<Engine::UI::RectTransform&>(pageBack->GetTransform())), *panel))
            << "the page's back button shows beside the panel's own";
    }
    auto* draw3 = ActivePart(*panel, "Draw3Button");
    ASSERT_NE(draw3, nullptr);
    TapUi(*draw3);
    pump.StepFor(0.3);
    auto profile = Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Settings.CurrentDrawMode(), Core::DrawMode::Draw3);

    auto* back = ActivePart(*panel, "BackButton");
    ASSERT_NE(back, nullptr);
    TapUi(*back);
    pump.StepFor(0.6);
    EXPECT_FALSE(panel->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(value->GetText(), "Draw 3");
}

// The window closed right after the choice, with no other way out of the hub: the app is left as a
// phone app is (it loses the focus first), so the next start deals in draw three and says so.
TEST_F(MeHubTabletApp, ADrawModeChosenInTheHubSurvivesClosingTheWindow) {
    StartAtMenuPastTheTutorial();
    OpenMeTab();
    auto* pane = SettingsPane();
    ASSERT_NE(pane, nullptr);
    TapUi(*ActivePart(*pane, "DrawModeButton"));
    pump.StepFor(0.6);
    Menus::DrawModeForMeWindow* panel = nullptr;
    for (const auto& p : Engine::FindObjectsOfType<Menus::DrawModeForMeWindow>())
        if (p->GetGameObject().ActiveInHierarchy()) panel = p.get();
    ASSERT_NE(panel, nullptr);
    TapUi(*ActivePart(*panel, "Draw3Button"));
    pump.StepFor(0.3);

    window.Inject({Engine::WindowEvent::Kind::CloseRequested});
    pump.Step(Frame);
    ASSERT_TRUE(pump.GetWorld().QuitRequested());
    // The process ends; the next one starts over the same data folder.
    QuitApp();
    StartAtMenu();

    auto profile = Quillfern::Core::ProjectContext::GetInstance<Core::Data::PlayerProfile>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Settings.CurrentDrawMode(), Core::DrawMode::Draw3);
    OpenMeTab();
    pane = SettingsPane();
    ASSERT_NE(pane, nullptr);
    auto* value = Engine::FindPart<Engine::UI::Text>(*pane, "DrawModeText");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->GetText(), "Draw 3");
}

}  // namespace
}  // namespace Harrowdeck::App
