/*
 * Sizes the object's rectangle to 1 / scale canvas units, where scale is the screen's pixel height
 * over the canvas height. Awake has to find both rectangles first; Start and later dimension
 * changes then apply the size.
 */
#include "game/menus/tabbar/resolution_scale_fixer.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"

namespace Harrowdeck::Menus {

void ResolutionDependedScaleFixer::Awake() {
    _rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    for (auto* at = GetTransform().Parent(); at && !_canvasRect; at = at->Parent()) {
        if (at->GetGameObject().GetComponent<Engine::UI::CanvasScaler>())
            _canvasRect = dynamic_cast<Engine::UI::RectTransform*>(at);
    }
    _initialized = true;
}

float ResolutionDependedScaleFixer::GetScaleForExpandMode() const {
    if (!_canvasRect || _canvasRect->Size().y <= 0) return 0;
    // 2400 pixels over a canvas 1200 units high give 2, so a line becomes 1 / 2 = 0.5 units thick.
    return static_cast<float>(Engine::Screen::Height()) / _canvasRect->Size().y;
}

void ResolutionDependedScaleFixer::Fix() {
    const float scale = GetScaleForExpandMode();
    if (!_rect || scale <= 0 || _fixing) return;
    // Setting the size can raise a dimension change that calls Fix again; the flag ends that inner
    // call at once.
    _fixing = true;
    if (_fixVertical) _rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, 1 / scale);
    if (_fixHorizontal) _rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, 1 / scale);
    _fixing = false;
}

void ResolutionDependedScaleFixer::OnRectTransformDimensionsChange() {
    if (_initialized) Fix();
}

}  // namespace Harrowdeck::Menus
