/*
 * Picks one of four reference resolutions from device kind and orientation and applies it to the
 * canvas scaler on the same object, once on Awake and again when a caller asks.
 */
#include "sdk/ui/layout/canvas_scaler_util.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::UI {

Engine::Vector2 CanvasScalerUtil::ReferenceResolution(bool tablet, bool landscape) const {
    if (tablet) return landscape ? DefaultTabletLandscapeReferenceResolution : DefaultTabletReferenceResolution;
    return landscape ? DefaultPhoneLandscapeReferenceResolution : DefaultPhoneReferenceResolution;
}

void CanvasScalerUtil::Awake() {
    _canvasScaler = GetComponent<Engine::UI::CanvasScaler>().get();
    ApplyDefaultReferenceResolution();
}

void CanvasScalerUtil::ApplyDynamicReferenceResolution(float /*scaleFactor*/) {
    if (!_canvasScaler) _canvasScaler = GetComponent<Engine::UI::CanvasScaler>().get();
}

void CanvasScalerUtil::ApplyDefaultReferenceResolution() {
    // Looks again because a caller may get here before Awake has filled the pointer; without a
    // scaler on the object nothing happens.
    if (!_canvasScaler) _canvasScaler = GetComponent<Engine::UI::CanvasScaler>().get();
    if (!_canvasScaler) return;
    const bool tablet = Core::ScreenUtils::DeviceType() == Core::TypeOfMobileDevice::Tablet;
    _canvasScaler->settings.referenceResolution = ReferenceResolution(tablet, Core::ScreenUtils::IsLandscape());
    // Comes after the write, so that the scaler works with the new resolution.
    _canvasScaler->Apply();
}

}  // namespace Quillfern::UI
