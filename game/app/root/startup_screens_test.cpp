// The started app's menu as drawn, in the languages with their own font
// sets and on a phone and a tablet: the tab bar's colours come from the
// packaged theme, opaque, and every screen is written out for a person to
// look at.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "sdk/core/project_context.h"
#include "sdk/services/themes/theme_manager.h"

namespace Harrowdeck::App {
namespace {

struct Screen {
    const char* profile;
    const char* language;
};

class MenuScreensApp : public Testing::TableApp, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        TableApp::SetUp();
        // The new loop's main menu carries the tab bar.
        UseNewLoopScreen(GetParam().profile, GetParam().language);
    }
    static Engine::Color ThemeColour(const char* key) {
        Quillfern::Themes::Color c;
        EXPECT_TRUE(Quillfern::Themes::ThemeManager::GetColorStatic(key, c)) << key;
        return {c.r, c.g, c.b, c.a};
    }
};

TEST_P(MenuScreensApp, TheTabBarIsDrawnInThePackagedThemesOpaqueColours) {
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    pump.StepFor(0.6);
    const std::string name = std::string("Menu-") + GetParam().profile + "-" + GetParam().language;
    Shoot(name);
    auto frame = driver->Frames().Capture();
    ASSERT_NE(frame, nullptr);

    auto tabs = MainMenu()->GetGameObject().GetComponentsInChildren<Menus::MenuTabBarButton>();
    ASSERT_FALSE(tabs.empty()) << "the main menu has no tab bar";
    int active = 0;
    for (const auto& tab : tabs) {
        if (!tab->GetGameObject().ActiveInHierarchy() || !tab->Text()) continue;
        const bool selected = tab->State();
        active += selected ? 1 : 0;
        const Engine::Color want = ThemeColour(selected ? "tab_bar_enable" : "tab_bar_disable");
        const Engine::Color label = tab->Text()->GetColor();
        SCOPED_TRACE(tab->Text()->GetText());
        EXPECT_EQ(label.a, 1.0f);
        EXPECT_NEAR(label.r, want.r, 1e-3);
        EXPECT_NEAR(label.g, want.g, 1e-3);
        EXPECT_NEAR(label.b, want.b, 1e-3);
        // On phones the icon is the strip over the selected tab only; on tablets every tab shows its
        // picture, in its state's colour.
        EXPECT_EQ(tab->Icon() && tab->Icon()->GetGameObject().ActiveInHierarchy(),
                  selected || !tab->IconMarksActiveTab);
        if (selected && tab->IconMarksActiveTab) {
            // The drawn indicator strip has the theme's colour, opaque.
            const auto corners = static_cast<Engine::UI::RectTransform&>(tab->Icon()->GetTransform()).GetWorldCorners();
            const int x = static_cast<int>((corners[0].x + corners[2].x) / 2);
            const int y = static_cast<int>((corners[0].y + corners[2].y) / 2);
            const auto drawn = frame->GetPixel(x, frame->Height() - 1 - y);
            EXPECT_EQ(drawn.a, 255);
            EXPECT_NEAR(drawn.r, want.r * 255, 2);
            EXPECT_NEAR(drawn.g, want.g * 255, 2);
            EXPECT_NEAR(drawn.b, want.b * 255, 2);
        }
    }
    EXPECT_EQ(active, 1) << "one tab is the selected one";

    // The Me tab opens the Me hub with the kit's own tab bar.
    for (const auto& tab : tabs) {
        if (tab->Type == Quillfern::UI::TabBarButtonType::Me && tab->GetGameObject().ActiveInHierarchy()) {
            TapUi(tab->RectTransform());
            pump.StepFor(3.0);
            Shoot(std::string("MeHub-") + GetParam().profile + "-" + GetParam().language);
            // The hub's tab bar sits on the bottom edge, also after the first launch's tutorial table.
            bool found = false;
            for (const auto& rect : Engine::FindObjectsOfType<Engine::UI::RectTransform>()) {
                if (rect->GetGameObject().Name() != "TabBarContainer" || !rect->GetGameObject().ActiveInHierarchy())
                    continue;
                found = true;
                EXPECT_LT(rect->GetWorldCorners()[0].y, 0.05f * static_cast<float>(Engine::Screen::Height()))
                    << "the Me hub's tab bar floats above the bottom edge";
            }
            EXPECT_TRUE(found) << "the Me hub has no tab bar";
            return;
        }
    }
    ADD_FAILURE() << "no Me tab";
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuScreensApp,
                         ::testing::Values(Screen{"phone-portrait", "en"}, Screen{"phone-portrait", "ar"},
                                           Screen{"tablet-landscape", "ar"}, Screen{"phone-portrait", "ru"},
                                           Screen{"phone-portrait", "ja"}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             std::string name = std::string(info.param.profile) + "_" + info.param.language;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace Harrowdeck::App
