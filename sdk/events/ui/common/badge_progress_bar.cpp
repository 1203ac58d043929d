/*
 * Drives a radial fill image and two dots that share one angle convention. Initialize captures the
 * image's direction and origin and derives the start angle, and GetAngle offsets that angle by the
 * progress, so Initialize has to run before SetProgress, and again if the fill settings change. A
 * missing part is skipped and the others are still updated.
 */
#include "sdk/events/ui/common/badge_progress_bar.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quillfern::Events::Core {

void BadgeProgressBar::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void BadgeProgressBar::TurnTo(Engine::UI::RectTransform* dot, float angle) {
    if (!dot) return;
    auto angles = dot->LocalEulerAngles();
    angles.z = angle;
    dot->SetLocalEulerAngles(angles);
}

void BadgeProgressBar::Initialize() {
    if (_loadingBar) {
        _isClockwise = _loadingBar->fillClockwise;
        _origin = _loadingBar->fillOrigin;
    }
    _startAngle = static_cast<float>(_origin) * 90 + 180;
    TurnTo(_dotStatic, _startAngle);
    TurnTo(_dotDynamic, _startAngle);
}

// Positive z turns counter-clockwise, so clockwise progress is subtracted: a start of 360 and an
// amount of 0.25 give 360 - 90 = 270.
float BadgeProgressBar::GetAngle(float amount) const {
    return _isClockwise ? _startAngle - amount * 360 : _startAngle + amount * 360;
}

void BadgeProgressBar::SetProgress(float value) {
    float shown = value;
    // 0.99 is 0.01 away from 1 and is cut to 0.975; 0.99995 is within 0.0001 and passes unchanged.
    if (std::fabs(1 - value) > _VisualProgressDownLimit && value > _VisualProgressLimit) shown = _VisualProgressLimit;
    if (_loadingBar) _loadingBar->SetFillAmount(shown);
    TurnTo(_dotDynamic, GetAngle(shown));
    const bool dots = std::fabs(shown) > _VisualProgressDownLimit;
    if (_dotStatic) _dotStatic->GetGameObject().SetActive(dots);
    if (_dotDynamic) _dotDynamic->GetGameObject().SetActive(dots);
}

float BadgeProgressBar::ShownProgress() const {
    return _loadingBar ? _loadingBar->FillAmount() : 0;
}

void BadgeProgressBar::SetColor(Engine::Color color, bool front) {
    if (!front) {
        if (_background) _background->SetColor(color);
        return;
    }
    if (_loadingBar) _loadingBar->SetColor(color);
    for (auto* dot : {_dotStatic, _dotDynamic}) {
        if (!dot) continue;
        if (auto graphic = dot->GetComponent<Engine::UI::Graphic>()) graphic->SetColor(color);
    }
}

}  // namespace Quillfern::Events::Core
