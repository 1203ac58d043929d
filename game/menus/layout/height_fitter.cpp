/*
 * Turns the screen's aspect ratio into a height by interpolating between two fit points, and
 * applies it to the bound rectangle, or to the object's own transform if that is a RectTransform.
 */
#include "game/menus/layout/height_fitter.h"

#include <algorithm>

#include "engine/core/template_parts.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"

namespace Harrowdeck::Menus {

void HeightFitter::Awake() {
    Engine::RebindPart(*this, _rectTransform);
}

float HeightFitter::GetAspectRatio() {
    const int height = Engine::Screen::Height();
    return height > 0 ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(height) : 0.0f;
}

float HeightFitter::HeightFor(float aspect) const {
    const float span = _maxPosition.Value - _minPosition.Value;
    // With points 0.5 → 100 and 1.5 → 300, an aspect of 1.0 gives t = 0.5 and a height of 200; 2.0
    // is clamped to 300. The zero check avoids dividing by an empty span.
    const float t = span == 0 ? 0.0f : std::clamp((aspect - _minPosition.Value) / span, 0.0f, 1.0f);
    return _minPosition.Height + t * (_maxPosition.Height - _minPosition.Height);
}

void HeightFitter::Fit() {
    auto* rect = _rectTransform ? _rectTransform : dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, HeightFor(GetAspectRatio()));
}

}  // namespace Harrowdeck::Menus

namespace Harrowdeck::Menus {

void HeightFitter::Update() {
    if (Engine::Input::Current().GetKeyDown(Engine::Input::KeyCode::Space)) Fit();
}

}  // namespace Harrowdeck::Menus
