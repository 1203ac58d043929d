/*
 * Shows progress as an image's fill amount and as the z angle of two dots. Setup comes before
 * SetProgress, because it reads the direction and origin from which the moving dot's angle is
 * worked out. A part that is null is skipped.
 */
#include "sdk/liveops/ui/widgets/live_ops_radial_progress_bar.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"
#include "engine/ui/image.h"

namespace LiveOps {

namespace {
void Turn(Engine::UI::Image* dot, float degrees) {
    if (!dot) return;
    // Only z is replaced, so a tilt about x or y is kept.
    auto angles = dot->GetTransform().LocalEulerAngles();
    angles.z = degrees;
    dot->GetTransform().SetLocalEulerAngles(angles);
}
}  // namespace

void LiveOpsRadialProgressBar::Awake() {
    for (auto** part : {&_background, &_loadingBar, &_dotStatic, &_dotDynamic}) Engine::RebindPart(*this, *part);
}

void LiveOpsRadialProgressBar::Setup() {
    if (_loadingBar) {
        _isClockwise = _loadingBar->fillClockwise;
        _origin = _loadingBar->fillOrigin;
    }
    _startAngle = static_cast<float>(_origin) * 90 + 180;
    Turn(_dotStatic, _startAngle);
    Turn(_dotDynamic, _startAngle);
}

float LiveOpsRadialProgressBar::ShownValue(float value) {
    if (value > _VisualProgressLimit && std::fabs(value - 1) >= 0.0001f) return _VisualProgressLimit;
    return value;
}

void LiveOpsRadialProgressBar::SetProgress(float value) {
    const float shown = ShownValue(value);
    if (_loadingBar) _loadingBar->SetFillAmount(shown);
    // A clockwise fill lowers the angle: half a ring from 180 ends at 0, and the held 0.975 at 180
    // - 351 = -171. The angle is not wrapped into 0 to 360.
    Turn(_dotDynamic, _isClockwise ? _startAngle - shown * 360 : _startAngle + shown * 360);
}

void LiveOpsRadialProgressBar::SetColor(Engine::Color color, bool isFront) {
    if (!isFront) {
        if (_background) _background->SetColor(color);
        return;
    }
    for (auto* image : {_loadingBar, _dotStatic, _dotDynamic})
        if (image) image->SetColor(color);
}

void LiveOpsRadialProgressBar::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

}  // namespace LiveOps
