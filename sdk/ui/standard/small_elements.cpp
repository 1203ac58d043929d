/*
 * Holds a timer hand that turns in quarter steps and two components that correct heights for the
 * canvas scale. The timer builds its looping sequence on enable and drops it on disable. The other
 * two act once, at Start, dividing a height by the scale of the nearest canvas scaler above them,
 * so that canvas scaling leaves it at its authored size.
 */
#include "sdk/ui/standard/small_elements.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"

namespace Quillfern::UI {

namespace {
// The expand scale of the nearest canvas scaler at or above `transform`; 1 without one.
float ExpandScale(const Engine::Transform& transform) {
    // The search starts at the object itself and the first scaler found wins.
    for (const auto* t = &transform; t; t = t->Parent())
        if (auto scaler = t->GetGameObject().GetComponent<Engine::UI::CanvasScaler>())
            return Core::ScreenUtils::GetScaleForExpandMode(scaler->settings.referenceResolution);
    return 1;
}
}  // namespace

void DynamicTimer::OnEnable() {
    auto* hand = FindRect(*this, "Arrow");
    if (!hand) hand = FindRect(*this, ".");
    if (!hand) return;
    hand->SetLocalEulerAngles({0, 0, 0});
    auto sequence = Engine::Anim::Sequence::Create();
    // Each quarter waits and then turns, so a lap takes four delays and four turns. The 0 marks
    // the last quarter.
    for (float angle : {-90.0f, -180.0f, -270.0f, 0.0f}) {
        sequence.AppendInterval(_quarterDelay);
        // The last quarter turns on to -360, which is the rest angle.
        const float to = angle == 0.0f ? -360.0f : angle;
        sequence.Append(Engine::UI::Tweens::RotateZ(*hand, to, _quarterDuration).SetEase(_quarterEase));
    }
    // Each lap starts again from 0, which looks the same as the -360 the last one ended on, so no
    // jump shows.
    sequence.SetLoops(-1, Engine::Anim::LoopType::Restart);
    if (_isIndependentUpdate) sequence.SetUpdate(Engine::Anim::UpdateTime::Unscaled);
    sequence.SetLink(GetGameObject());
    _animationSequence = sequence;
}

void DynamicTimer::OnDisable() {
    // OnEnable makes a new sequence each time; one left running would turn the same hand along
    // with it.
    _animationSequence.Kill();
    _animationSequence = {};
}

void UiElementsResolutionDependedLayoutElement::Start() {
    auto element = GetGameObject().GetComponent<Engine::UI::LayoutElement>();
    if (!element) return;
    const float s = ExpandScale(GetTransform());
    // Guards the divisions below against a zero or negative scale.
    if (s <= 0) return;
    const float minHeight = element->MinHeight(), preferred = element->PreferredHeight();
    // With a scale of 0.8 a minimum height of 40 becomes 50, which the canvas shows as 40 again.
    element->SetMinHeight(minHeight / s);
    element->SetPreferredHeight(preferred / s);
}

void UiElementsResolutionDependedObject::Start() {
    auto* rect = dynamic_cast<Engine::UI::RectTransform*>(&GetTransform());
    const float s = ExpandScale(GetTransform());
    if (rect && s > 0) rect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical, rect->Size().y / s);
}

}  // namespace Quillfern::UI
