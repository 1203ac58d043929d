/*
 * Sets the y scale of a list of rectangles at start and again after a screen resize. The group
 * computes the scale from the nearest canvas scaler at or above it; the observer compares the
 * screen size every frame and calls the group when it differs from the stored one. Both rebind
 * their pointers in Awake, before Start or Update uses them.
 */
#include "game/menus/layout/resolution_observer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/common/menu_services.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/core/screen/screen_utils.h"

namespace Harrowdeck::Menus {

void ResolutionDependedObjects::Awake() {
    for (auto*& rect : _verticalScale) Engine::RebindPart(*this, rect);
}

void ResolutionDependedObjects::Start() {
    // This comes before Scale, which reads the provider; without one, VerticalScale asks
    // ScreenUtils instead.
    _deviceTypeProvider = HandedDown<MenuServices>(*this)->deviceType;
    Scale();
}

float ResolutionDependedObjects::VerticalScale() const {
    float s = 1;
    for (const auto* t = &GetTransform(); t; t = t->Parent()) {
        if (auto scaler = t->GetGameObject().GetComponent<Engine::UI::CanvasScaler>()) {
            const float expand =
                Quillfern::Core::ScreenUtils::GetScaleForExpandMode(scaler->settings.referenceResolution);
            // A scale of zero or less leaves s at 1, which avoids dividing by zero.
            if (expand > 0) s = 1 / expand;
            break;
        }
    }
    const bool tablet =
        _deviceTypeProvider ? _deviceTypeProvider->IsTablet() : Quillfern::Core::ScreenUtils::IsTablet();
    // Canvas scale 2 gives 0.5 on a phone and 0.64 on a tablet; canvas scale 1.25 gives 0.8 on
    // both.
    return tablet ? std::max(s, TabletMinScale) : s;
}

void ResolutionDependedObjects::Scale() {
    const float s = VerticalScale();
    for (auto* rect : _verticalScale) {
        if (!rect) continue;
        auto scale = rect->LocalScale();
        // The value is assigned, not multiplied in, so repeated calls do not add up.
        scale.y = s;
        rect->SetLocalScale(scale);
    }
}

void ResolutionObserver::Awake() {
    Engine::RebindPart(*this, _resolutionDependedObjects);
}

void ResolutionObserver::Start() {
    // Only the size is stored here, since the group scales itself in its own Start.
    _width = Engine::Screen::Width();
    _height = Engine::Screen::Height();
}

void ResolutionObserver::Update() {
    const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    if (_resolutionDependedObjects) _resolutionDependedObjects->InitManually();
}

}  // namespace Harrowdeck::Menus
