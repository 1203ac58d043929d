/*
 * Implements a button, toggles that can share a group, and a slider. Pointer handlers check the
 * mouse button and whether the control is interactable; toggle and slider then go through the
 * setters that other code calls, where limits, visuals and callbacks are handled. A toggle asks
 * its group whether another toggle is on before it goes off, and the group switches the others off
 * when one comes on. The links between them are looked up at each use and can come back null.
 */
#include "engine/ui/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

// ---- toggle ----

std::shared_ptr<ToggleGroup> Toggle::Group() const {
    auto g = _group.lock();
    return g && !g->IsDestroyed() ? g : nullptr;
}

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    if (_isOn == on) return;
    auto group = Group();
    // In a group that does not allow switching off, the last toggle that is on refuses to go off:
    // state, graphic and callback stay untouched.
    if (!on && group && group->IsActiveAndEnabled() && !group->allowSwitchOff) {
        bool othersOn = false;
        for (const auto& t : group->ActiveToggles()) othersOn = othersOn || t.get() != this;
        if (!othersOn) return;
    }
    _isOn = on;
    // The state is set before the group hears of it, and the others' callbacks run before this
    // toggle's own, so its listeners find the others already off.
    if (on && group && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, notify);
    ShowGraphic(false);
    if (notify) onValueChanged.Raise(_isOn);
}

void Toggle::ShowGraphic(bool instant) {
    // Off is shown as alpha 0. A change fades over 0.1, while enabling passes instant so that the
    // graphic starts in its proper state.
    if (graphic) graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::SetGroup(const std::shared_ptr<ToggleGroup>& group) {
    if (auto old = Group()) old->Unregister(*this);
    _group = group;
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (_isOn) group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Apply may refuse this, so clicking the only toggle that is on in a strict group does
    // nothing.
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto g = Group()) g->Register(*this);
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (auto g = Group()) g->Unregister(*this);
    Selectable::OnDisable();
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const auto& h : _toggles) {
        if (h.Get().get() == &toggle) return;
    }
    _toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(_toggles, [&](const Handle<Toggle>& h) {
        auto t = h.Get();
        return !t || t.get() == &toggle;
    });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because a callback raised below may register or unregister toggles and so
    // change the list.
    for (const auto& h : std::vector(_toggles)) {
        auto t = h.Get();
        if (!t || t.get() == &toggle || !t->_isOn) continue;
        // Written directly and not through Apply, so the rule about the last toggle is not
        // consulted here.
        t->_isOn = false;
        t->ShowGraphic(false);
        if (notify) t->onValueChanged.Raise(false);
    }
}

// Active here means switched on; the result holds shared pointers, so the toggles stay alive while
// a caller walks it.
std::vector<std::shared_ptr<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<std::shared_ptr<Toggle>> out;
    for (const auto& h : _toggles) {
        if (auto t = h.Get(); t && t->IsOn()) out.push_back(t);
    }
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::SetAllTogglesOff() {
    const bool old = allowSwitchOff;
    // Without this Apply would refuse to switch off the last toggle. The caller's setting is put
    // back afterwards.
    allowSwitchOff = true;
    for (const auto& t : ActiveToggles()) t->SetIsOn(false);
    allowSwitchOff = old;
}

// ---- slider ----

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _whole = whole;
    SetValue(_value);
}

void Slider::SetValue(float value) {
    // The ends may be given in either order, but clamp needs the lower one first.
    const float lo = std::min(_min, _max), hi = std::max(_min, _max);
    float v = std::clamp(value, lo, hi);
    if (_whole) v = std::round(v);
    const bool changed = v != _value;
    _value = v;
    // Runs even when the value is unchanged, since the range may have moved: 5 in 0 to 10 sits at
    // 0.5, but after SetRange(0, 20) at 0.25, with no callback.
    UpdateVisuals();
    if (changed) onValueChanged.Raise(_value);
}

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero below.
    if (_min == _max) return 0;
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(_min + (_max - _min) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::UpdateVisuals() {
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float t = NormalizedValue();
    if (fillRect) {
        Vector2 min{0, 0}, max{1, 1};
        // The fill grows from the end where the value is lowest: at 0.25, RightToLeft anchors it
        // from 0.75 to 1, LeftToRight from 0 to 0.25.
        if (reverse)
            Set(min, axis, 1 - t);
        else
            Set(max, axis, t);
        fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        Vector2 min{0, 0}, max{1, 1};
        const float at = reverse ? 1 - t : t;
        Set(min, axis, at);
        // Equal anchors pin the handle to one point along the axis, while across it the anchors
        // still span the whole parent.
        Set(max, axis, at);
        handleRect->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    auto* rt = ComponentCast<RectTransform>(&GetTransform());
    auto canvas = GetGameObject().GetComponentInParent<Canvas>();
    if (!rt || !canvas) return;
    // The track is the fill's parent when there is one, else the slider.
    RectTransform* track = fillRect && fillRect->ParentRect() ? fillRect->ParentRect() : rt;
    // The fill itself would be a poor measure, as UpdateVisuals changes its anchors with the
    // value.
    const Vector2 local = canvas->ScreenToLocalPointInRectangle(*track, e.position);
    const auto r = track->GetRect();
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const float size = axis == 0 ? r.width : r.height;
    // A track without length gives no position, so the value stays as it was.
    if (size <= 0) return;
    // Measured from the track's low edge: with r.x -80 and width 160, a local x of -40 gives 40 /
    // 160 = 0.25, which RightToLeft turns into 0.75.
    float t = axis == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable() && e.button == InputButton::Left) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    // A drag past either end of the track holds the value at that end, because SetNormalizedValue
    // clamps.
    if (IsInteractable() && e.button == InputButton::Left) UpdateFromPointer(e);
}

}  // namespace Engine::UI
