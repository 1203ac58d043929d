/*
 * Reads the screen size afresh on each call, turns it and the device kind into a layout type, and
 * looks that type up in the high-score or the default anchors list.
 */
#include "game/screen/tutorial/camera_anchors.h"

#include "engine/platform/screen.h"

namespace Harrowdeck::GameScreen {

AnchorsType CameraAnchorsContainer::GetCameraAnchorsType(bool isTablet, int screenWidth, int screenHeight) {
    if (isTablet) return screenHeight >= screenWidth ? AnchorsType::TabletPortrait : AnchorsType::TabletLandscape;
    // A zero height would divide by zero below.
    if (screenHeight <= 0) return AnchorsType::Phone;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // A 1080x2400 phone gives 0.45, so PhoneLong; 1080x1920 gives 0.5625, just over the limit, so
    // Phone.
    return aspect < LongPhoneAspect ? AnchorsType::PhoneLong : AnchorsType::Phone;
}

AnchorsType CameraAnchorsContainer::GetCameraAnchorsType() const {
    return GetCameraAnchorsType(_isTablet, Engine::Screen::Width(), Engine::Screen::Height());
}

CameraAnchors CameraAnchorsContainer::Find(const std::vector<CameraAnchors>& list, AnchorsType type) {
    for (const auto& anchors : list) {
        if (anchors.anchorsType == type) return anchors;
    }
    return {};
}

CameraAnchors CameraAnchorsContainer::GetCameraAnchorsForCurrentDevice() const {
    return Find(_highscoreOn ? _highscoreStatsAnchors : _defaultStatsAnchors, GetCameraAnchorsType());
}

}  // namespace Harrowdeck::GameScreen
