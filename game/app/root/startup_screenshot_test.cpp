// The loading screen of the started app, drawn offscreen on a phone held
// upright and a tablet held sideways, for a person to look at.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "game/app/root/testing/startup_fixture.h"
#include "game/app/scenes/loading_controller.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using Scenes = HarrowdeckSceneManager;

class StartupScreenshotTest : public Testing::StartupFixture {};

TEST_F(StartupScreenshotTest, TheLoadingScreenFillsPhoneAndTabletScreens) {
    const fs::path dir = fs::path(HD_BUILD_DIR) / "game/app/screenshots";
    fs::create_directories(dir);
    for (const char* profile : {"phone-portrait", "tablet-landscape"}) {
        SCOPED_TRACE(profile);
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        StartApp();
        ASSERT_TRUE(RunUntilSecondPhase());
        ASSERT_TRUE(Scenes::IsCurrentScene(Scenes::LoadingScene));
        ASSERT_NE(LoadingController::Instance(), nullptr);
        ASSERT_NE(LoadingController::Instance()->Screen(), nullptr);
        pump->Step();
        const int width = Engine::Screen::Width();
        const int height = Engine::Screen::Height();
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        ASSERT_NE(shot, nullptr);
        std::string error;
        EXPECT_TRUE(shot->WritePng((dir / (std::string("loading_") + profile + ".png")).string(), error)) << error;

        // The screen's green reaches every corner, and the emblem and texts
        // give the middle band more than that one colour.
        for (const auto& [x, y] : {std::pair{2, 2}, {width - 3, 2}, {2, height - 3}, {width - 3, height - 3}}) {
            const auto c = shot->GetPixel(x, y);
            EXPECT_EQ((std::array<int, 3>{c.r, c.g, c.b}), (std::array<int, 3>{0x1F, 0x5A, 0x3A})) << x << "," << y;
        }
        std::set<std::uint32_t> colours;
        for (int x = 0; x < width; x += 4) {
            for (int y = height / 3; y < 2 * height / 3; y += 4) {
                const auto c = shot->GetPixel(x, y);
                colours.insert((std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b);
            }
        }
        EXPECT_GT(colours.size(), 3u);
        StopApp();
    }
    Engine::Screen::SetProfile(Engine::DeviceProfiles().front());
}

}  // namespace
}  // namespace Harrowdeck::App
