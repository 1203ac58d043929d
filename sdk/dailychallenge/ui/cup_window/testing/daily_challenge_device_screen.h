#pragma once
// Test helper: the host's screen on a device profile ("phone-portrait",
// "tablet-landscape", ...), at the device's density and safe area, its
// canvas scaled as the app scales it, for the daily challenge's windows;
// its clock advanced in seconds and its canvases written as screenshots.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::DailyChallenge::Testing {

inline std::unique_ptr<UI::Testing::UiScreen> MakeDeviceScreen(const char* profile) {
    const auto* device = Engine::FindDeviceProfile(profile);
    Engine::Screen::SetProfile(*device);
    auto screen = std::make_unique<UI::Testing::UiScreen>(device->width, device->height);
    // The fixture's screen has no density: the device's own again.
    Engine::Screen::SetProfile(*device);
    Core::ScreenUtils::Reset();
    Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
    auto scaler = screen->canvasObject->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    screen->canvasObject->AddComponent<UI::CanvasScalerUtil>()->ApplyDefaultReferenceResolution();
    screen->Step();
    return screen;
}

// Advances the screen's clock by whole frames of 1/60 s.
inline void RunSeconds(UI::Testing::UiScreen& screen, float seconds) {
    screen.Frames(static_cast<int>(seconds * 60 + 0.5F));
}

// Draws the screen's canvases and writes them as "<name>.png" in the
// screenshots folder; the drawn frame, or null (a test failure) when it
// could not be drawn or written.
inline std::shared_ptr<Engine::Texture> SaveShot(const UI::Testing::UiScreen& screen, const std::string& name) {
    auto shot = Engine::UI::Testing::CaptureCanvases(screen.width, screen.height);
    if (!shot) {
        ADD_FAILURE() << "the canvases of " << name << " were not drawn";
        return nullptr;
    }
    std::string error;
    if (!Engine::UI::Testing::SaveScreenshot(*shot, name, error)) {
        ADD_FAILURE() << name << ": " << error;
        return nullptr;
    }
    return shot;
}

}  // namespace Quillfern::DailyChallenge::Testing
