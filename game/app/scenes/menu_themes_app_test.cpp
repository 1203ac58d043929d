// The menus in the packaged themes, in the whole app: the main screen's
// backdrop and the settings page follow a change of the theme at once, and
// the theme chosen is the one the app starts in next time. Screenshots of
// both themes go to build/<config>/game/app/screenshots/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/template_parts.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

using Quillfern::Themes::ThemeManager;

// The packaged themes by index.
constexpr int Default = 0;
constexpr int Midnight = 1;

struct Rgb {
    int r, g, b;
};

class MenuThemesAppTest : public Testing::TableApp {
protected:
    void SetUp() override {
        TableApp::SetUp();
        // The navigation bar with the settings button shows while the Me tab is off.
        Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    }

    // The frame as drawn, written as "<shot>.png" in the build's screenshots folder.
    std::shared_ptr<Engine::Texture> Shot(const std::string& shot) {
        pump.StepFrames(3, Frame);
        Shoot(shot);
        auto frame = driver->Frames().Capture();
        EXPECT_NE(frame, nullptr);
        return frame;
    }
    // The mean colour of a square of the frame around a screen point (y up).
    static Rgb MeanAround(const Engine::Texture& frame, Engine::Vector2 at, int half = 24) {
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = int(at.y) - half; y <= int(at.y) + half; ++y)
            for (int x = int(at.x) - half; x <= int(at.x) + half; ++x) {
                if (x < 0 || y < 0 || x >= frame.Width() || y >= frame.Height()) continue;
                const auto c = frame.GetPixel(x, frame.Height() - 1 - y);
                r += c.r, g += c.g, b += c.b, ++n;
            }
        return n ? Rgb{int(r / n), int(g / n), int(b / n)} : Rgb{};
    }
    // How many pixels of the square differ from their neighbour to the right: the grain of a backdrop.
    static int EdgesAround(const Engine::Texture& frame, Engine::Vector2 at, int half = 24) {
        int edges = 0;
        for (int y = int(at.y) - half; y <= int(at.y) + half; ++y)
            for (int x = int(at.x) - half; x < int(at.x) + half; ++x) {
                const auto a = frame.GetPixel(x, frame.Height() - 1 - y);
                const auto b = frame.GetPixel(x + 1, frame.Height() - 1 - y);
                edges += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 2 ? 1 : 0;
            }
        return edges;
    }
    static Engine::Vector2 Centre(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // A bare stretch of the main screen's backdrop: beside the high-score panel, near the left edge.
    Engine::Vector2 BackdropSpot() {
        auto* panel = MainMenuPart("HighscoreRoot");
        EXPECT_NE(panel, nullptr);
        return panel ? Engine::Vector2{40, Centre(*panel).y} : Engine::Vector2{40, 40};
    }
    // A bare stretch of the settings page: between the header and the first row, by the left edge.
    Engine::Vector2 SettingsPageSpot() {
        auto* menu = MenuSceneContext::Current();
        auto* top = menu ? dynamic_cast<Engine::Component*>(menu->MenuWindows()->GetTop()) : nullptr;
        auto* header = top ? Engine::FindDescendant(top->GetTransform(), "Header") : nullptr;
        EXPECT_NE(header, nullptr);
        if (!header) return {4, 4};
        const auto c = static_cast<Engine::UI::RectTransform*>(header)->GetWorldCorners();
        return {c[0].x + 6, c[0].y - 8};
    }
    bool OpenSettings() {
        auto* settings = MainMenuPart("SettingsButton");
        if (!settings) return false;
        TapUi(*settings);
        const bool opened = pump.StepUntil(
            [] {
                auto* menu = MenuSceneContext::Current();
                auto* top = menu ? menu->MenuWindows()->GetTop() : nullptr;
                return top && top->ScreenId() == "settings";
            },
            300);
        pump.StepFor(0.6);
        return opened;
    }
};

void ExpectNear(Rgb seen, Rgb expected, int tolerance, const char* what) {
    EXPECT_NEAR(seen.r, expected.r, tolerance) << what;
    EXPECT_NEAR(seen.g, expected.g, tolerance) << what;
    EXPECT_NEAR(seen.b, expected.b, tolerance) << what;
}

TEST_F(MenuThemesAppTest, AThemeChangeRepaintsTheMainScreenBackdropAndTheSettingsPageAndIsKept) {
    StartAtMenuPastTheTutorial();
    ASSERT_NE(MainMenu(), nullptr);
    ASSERT_EQ(ThemeManager::ThemeStatic(), Default) << "a fresh install starts in the first theme";

    auto felt = Shot("MenuTheme-main-default");
    ASSERT_NE(felt, nullptr);
    const auto spot = BackdropSpot();
    const Rgb feltColour = MeanAround(*felt, spot);
    EXPECT_GT(feltColour.g, feltColour.r + 30) << "the default backdrop is green felt";
    EXPECT_GT(feltColour.g, feltColour.b + 10) << "the default backdrop is green felt";
    EXPECT_GT(EdgesAround(*felt, spot), 20) << "the backdrop is the felt tile, not a flat colour";

    ThemeManager::SetThemeStatic(Midnight);
    auto night = Shot("MenuTheme-main-midnight");
    ASSERT_NE(night, nullptr);
    const Rgb nightColour = MeanAround(*night, spot);
    EXPECT_GT(nightColour.b, nightColour.g + 20) << "the midnight backdrop is blue";
    EXPECT_GT(nightColour.b, nightColour.r + 30) << "the midnight backdrop is blue";

    // The settings page opens in the current theme and follows a change while it is open.
    ASSERT_TRUE(OpenSettings());
    const auto page = SettingsPageSpot();
    auto settingsNight = Shot("MenuTheme-settings-midnight");
    ASSERT_NE(settingsNight, nullptr);
    ExpectNear(MeanAround(*settingsNight, page, 3), {0xD5, 0xDC, 0xE8}, 3, "the midnight settings page");
    ThemeManager::SetThemeStatic(Default);
    auto settingsDefault = Shot("MenuTheme-settings-default");
    ASSERT_NE(settingsDefault, nullptr);
    ExpectNear(MeanAround(*settingsDefault, page, 3), {0xF0, 0xF2, 0xF7}, 3, "the default settings page");

    // The theme chosen last is the one the next start shows.
    ThemeManager::SetThemeStatic(Midnight);
    RestartApp();
    BackToMenu();
    ASSERT_NE(MainMenu(), nullptr);
    EXPECT_EQ(ThemeManager::ThemeStatic(), Midnight);
    auto again = Shot("MenuTheme-main-restarted");
    ASSERT_NE(again, nullptr);
    ExpectNear(MeanAround(*again, BackdropSpot()), nightColour, 4, "the restarted main screen");
}

}  // namespace
}  // namespace Harrowdeck::App
