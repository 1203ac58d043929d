// The Me hub opened from the main menu's tab bar, in a left-to-right and a
// right-to-left language: its tab bar carries the menus' labels in the app's
// language, reads from the right in Arabic like the main menu's, and its tabs
// answer a tap. Each hub is written out for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "sdk/core/project_context.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::UI::TabBarButtonType;

// One run of the test. The expected reading direction is stated here beside the code, not asked of
// the app, so the layout is checked against an independent value.
struct Language {
    const char* code;
    bool rightToLeft;
};

class MeHubLanguageApp : public Testing::TableApp, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        TableApp::SetUp();
        UseNewLoopScreen("phone-portrait", GetParam().code);
    }
    // Falls back to the key itself when there is no localization controller; the test's check that
    // a text differs from its key then fails instead of a null being dereferenced.
    static std::string Text(const std::string& key) {
        auto texts = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::ILocalizationController>();
        return texts ? texts->GetValueByKey(key) : key;
    }
    // Looked up afresh on each call and null while there is no menu scene or no window manager, so
    // the waits below can poll it across a scene change.
    static Quillfern::UI::IWindowController* MenuTop() {
        auto* scene = MenuSceneContext::Current();
        return scene && scene->MenuWindows() ? scene->MenuWindows()->GetTop() : nullptr;
    }
    static bool MeHubOnTop() { return MenuTop() && MenuTop()->ScreenId() == "me"; }
    // The hub's shown tab buttons by type.
    static std::map<TabBarButtonType, Quillfern::UI::TabBarButton*> HubTabs() {
        // Keyed by type, so two active buttons of one type would count once, the later one
        // winning. The pointers are borrowed from the hub's view; with no window on top the map is
        // empty.
        std::map<TabBarButtonType, Quillfern::UI::TabBarButton*> tabs;
        auto* view = MenuTop() ? MenuTop()->GetView() : nullptr;
        if (!view) return tabs;
        for (const auto& tab : view->GetComponentsInChildren<Quillfern::UI::TabBarButton>())
            if (tab->GetGameObject().ActiveInHierarchy()) tabs[tab->Type] = tab.get();
        return tabs;
    }
    static float CentreX(Quillfern::UI::TabBarButton& tab) {
        // The mean of two opposite corners is the same whichever of them is on the left: 40 and
        // 100 give 70, and so do 100 and 40.
        const auto c = tab.RectTransform().GetWorldCorners();
        return (c[0].x + c[2].x) / 2;
    }
    // A fatal assertion in here leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void OpenTheHub() {
        StartAtMenuPastTheTutorial();
        ASSERT_NE(MainMenu(), nullptr);
        pump.StepFor(0.6);
        Engine::UI::RectTransform* me = nullptr;
        for (const auto& tab : MainMenu()->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>())
            if (tab->Type == TabBarButtonType::Me && tab->GetGameObject().ActiveInHierarchy())
                me = &tab->RectTransform();
        ASSERT_NE(me, nullptr);
        TapUi(*me);
        ASSERT_TRUE(pump.StepUntil([] { return MeHubOnTop(); }, 300)) << "no Me hub";
        pump.StepFor(0.6);
    }
};

TEST_P(MeHubLanguageApp, TheHubsTabBarSpeaksTheLanguageAndTakesTaps) {
    ASSERT_NO_FATAL_FAILURE(OpenTheHub());
    // Taken before the checks, so the picture is there even when one of them fails.
    Shoot(std::string("MeHub-phone-") + GetParam().code);

    auto tabs = HubTabs();
    // Fatal because operator[] below would insert a null for a missing type, which is then
    // dereferenced.
    ASSERT_EQ(tabs.size(), 3u);
    const std::pair<TabBarButtonType, const char*> labels[] = {{TabBarButtonType::Main, "tab_bar_main"},
                                                               {TabBarButtonType::DailyChallenge, "tab_bar_daily"},
                                                               {TabBarButtonType::Me, "tab_bar_me"}};
    for (const auto& [type, key] : labels) {
        SCOPED_TRACE(key);
        ASSERT_NE(tabs[type]->Text(), nullptr);
        // Without this, a label showing its raw key could match a lookup that also gave back the
        // key.
        EXPECT_NE(Text(key), key) << "no text for the key in this language";
        EXPECT_EQ(tabs[type]->Text()->GetText(), Text(key));
    }
    const float main = CentreX(*tabs[TabBarButtonType::Main]), daily = CentreX(*tabs[TabBarButtonType::DailyChallenge]),
                me = CentreX(*tabs[TabBarButtonType::Me]);
    if (GetParam().rightToLeft) {
        EXPECT_GT(main, daily) << "the hub's tabs do not read from the right";
        EXPECT_GT(daily, me);
    } else {
        EXPECT_LT(main, daily);
        EXPECT_LT(daily, me);
    }
    EXPECT_EQ(tabs[TabBarButtonType::Me]->State(), true) << "the hub's own tab is not the lit one";

    // The hub's content header, with its back sign, shows only over an open page.
    auto* view = MenuTop()->GetView();
    ASSERT_NE(view, nullptr);
    auto* back = Engine::FindDescendant(view->GetTransform(), "ContentBackButton");
    ASSERT_NE(back, nullptr);
    // An active header still passes if it lies wholly past one side: on a 1080 wide screen
    // 1080..1160 is accepted, 1070..1150 is not.
    if (back->GetGameObject().ActiveInHierarchy()) {
        const auto c = static_cast<Engine::UI::RectTransform*>(back)->GetWorldCorners();
        const float width = static_cast<float>(Engine::Screen::Width());
        EXPECT_TRUE(std::max(c[0].x, c[2].x) <= 0 || std::min(c[0].x, c[2].x) >= width)
            << "the back sign shows on the screen without an open page, at " << c[0].x << ".." << c[2].x;
    }

    // Nor does its sign stray into the screen's top corner, where the hub shows only its background.
    pump.Step(Frame);
    const auto frame = driver->Frames().Capture();
    ASSERT_NE(frame, nullptr);
    // The reference colour for both corners; rows count from the top of the frame here.
    const auto background = frame->GetPixel(2, 30);
    for (int x = 2; x <= 22; x += 2)
        for (int y = 30; y <= 60; y += 2) {
            // Fatal, so a stray mark is reported once, at its first differing sample, not for
            // every pixel it covers.
            ASSERT_EQ(frame->GetPixel(x, y), background) << "a mark in the top corner at " << x << "," << y;
            // The same column counted from the right edge: in a 1080 wide frame x = 2 is compared
            // at 1077.
            ASSERT_EQ(frame->GetPixel(frame->Width() - 1 - x, y), background)
                << "a mark in the top corner at " << frame->Width() - 1 - x << "," << y;
        }

    // A tap on the hub's Main tab goes back to the main menu.
    TapUi(tabs[TabBarButtonType::Main]->RectTransform());
    ASSERT_TRUE(pump.StepUntil([] { return MainMenu() != nullptr && !MeHubOnTop(); }, 300))
        << "the hub's Main tab does not lead to the main menu";
}

INSTANTIATE_TEST_SUITE_P(Languages, MeHubLanguageApp,
                         ::testing::Values(Language{"en", false}, Language{"de", false}, Language{"ar", true}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace Harrowdeck::App
