/*
 * Turns the safe area from pixels into anchor fractions, once at the start and again on each
 * orientation change.
 */
#include "sdk/core/screen/safe_area_anchors.h"

#include "engine/core/handle.h"
#include "engine/platform/screen.h"
#include "sdk/core/q_debug.h"
#include "sdk/core/screen/screen_utils.h"

namespace Quillfern::Core {

void SafeAreaAnchors::Start() {
    _rt = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (_rt == nullptr) {
        QDebug::LogE(Tag, "SafeAreaAnchors needs a layout rectangle on " + Name());
        // Without a rectangle there is nothing to fit, so no subscription is taken either.
        return;
    }
    Fit();
    Engine::Handle<SafeAreaAnchors> self(*this);
    _orientationToken = ScreenUtils::SubscribeOrientationChanged([self](Engine::ScreenOrientation) {
        if (auto anchors = self.Get()) anchors->Fit();
    });
}

void SafeAreaAnchors::OnDestroy() {
    _orientationToken.Reset();
}

void SafeAreaAnchors::Fit() {
    const auto height = static_cast<float>(Engine::Screen::Height());
    // Fit is public and may run before Start has set the rectangle; the height check prevents a
    // division by zero.
    if (_rt == nullptr || height <= 0) return;
    const Engine::Rect safe = ScreenUtils::SafeArea();
    _rt->SetAnchoredPosition({0, 0});
    _rt->SetSizeDelta({0, 0});
    // On a screen 1170 high with 17 kept free below and 44 above, the anchors run from 17 / 1170 =
    // 0.015 to 1126 / 1170 = 0.962.
    _rt->SetAnchorMin({0, safe.y / height});
    _rt->SetAnchorMax({1, (safe.y + safe.height) / height});
}

}  // namespace Quillfern::Core
