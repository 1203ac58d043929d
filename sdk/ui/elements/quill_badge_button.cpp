/*
 * Runs the press look shared by the badge buttons. Pointer events and the UI layer's visual states
 * both end in Transition, which finishes the running press sequence and then scales AnimationRect
 * and recolours through the subclass's UpdateColors, at once or as a tween. The stored press state
 * is changed by the callers after the transition, because the transitions to Normal and Disabled
 * do nothing when that state is already stored. Theme subscription and width changes lead to the
 * subclass's restyle and layout hooks.
 */
#include "sdk/ui/elements/quill_badge_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/services/themes/theme_manager.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/anim/ui_alpha.h"
#include "sdk/ui/elements/press_target.h"
#include "sdk/ui/kit/ui_kit_settings.h"

namespace Quillfern::UI {

Engine::Anim::Tween Curved(Engine::Anim::Tween tween) {
    tween.SetEase(AnimationUtils::DefaultCurve());
    return tween;
}

Engine::Color QuillBadgeButton::Lookup(const std::string& key) const {
    return Theme ? Theme(key) : Elements::ThemeColor(key);
}

void QuillBadgeButton::StartLocalized(std::initializer_list<Localization::LocalizedRichTextComponent*> components) {
    for (auto* component : components)
        if (component != nullptr) component->OnStarted();
}

// The game object serves as the id, which is what KillAllAnimations kills by; a tween made without
// it would escape that call.
Engine::Anim::Sequence QuillBadgeButton::NewSequence() {
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.SetId(GetGameObject()).SetLink(GetGameObject());
    return sequence;
}

void QuillBadgeButton::InternalSubscribe() {
    if (_isInternalSubscribed) return;
    _isInternalSubscribed = true;
    // The subscription holds a handle rather than a bare this, so a theme change that arrives when
    // the button is gone does nothing.
    Engine::Handle<QuillBadgeButton> self(*this);
    _themeToken = Themes::ThemeManager::OnThemeChanged().Subscribe([self] {
        if (auto button = self.Get()) button->OnThemeChanged();
    });
    OnSubscribe();
}

void QuillBadgeButton::InternalUnsubscribe() {
    if (!_isInternalSubscribed) return;
    _isInternalSubscribed = false;
    _themeToken.Reset();
    OnUnsubscribe();
}

std::optional<Engine::Anim::Tween> QuillBadgeButton::Transition(BadgeButtonPress press, float scale, float duration,
                                                                bool instant, bool setScaleOnKill) {
    // Completes the previous press sequence first, so two sequences never drive the scale at the
    // same time.
    KillPressAnimations();
    // Keeps a mirrored button mirrored: with an x scale of -1 and a pressed scale of 0.9 the
    // target is (-0.9, 0.9, 1). An x scale of exactly 0 counts as mirrored.
    const float sign = AnimationRect->LocalScale().x > 0 ? 1.0f : -1.0f;
    const Engine::Vector3 target{sign * scale, scale, 1};
    if (instant) {
        UpdateColors(press, 0, true);
        AnimationRect->SetLocalScale(target);
        return std::nullopt;
    }
    auto sequence = NewSequence();
    sequence.Append(Curved(Engine::UI::Tweens::Scale(*AnimationRect, target, duration)));
    if (auto colors = UpdateColors(press, duration, false)) sequence.Join(*colors);
    // A sequence killed midway would leave the button at an in-between size; this puts it at its
    // target, provided the button still exists.
    if (setScaleOnKill) sequence.OnKill(IfAlive([this, target] { AnimationRect->SetLocalScale(target); }));
    _sequencePress = sequence;
    return _sequencePress;
}

std::optional<Engine::Anim::Tween> QuillBadgeButton::TransitionToPressed(bool instant) {
    // Unlike the other two, this has no check for the current state, so a repeated press starts
    // again.
    return Transition(BadgeButtonPress::Pressed, Animation.PressedScale, Animation.PressDownDuration, instant, false);
}

std::optional<Engine::Anim::Tween> QuillBadgeButton::TransitionToNormal(bool instant) {
    if (_press == BadgeButtonPress::Normal) return std::nullopt;
    return Transition(BadgeButtonPress::Normal, 1, Animation.PressUpDuration, instant, true);
}

std::optional<Engine::Anim::Tween> QuillBadgeButton::TransitionToDisabled(bool instant) {
    if (_press == BadgeButtonPress::Disabled) return std::nullopt;
    return Transition(BadgeButtonPress::Disabled, 1, Animation.PressDownDuration, instant, true);
}

void QuillBadgeButton::KillAllAnimations() {
    Engine::Anim::Kill(GetGameObject());
}

void QuillBadgeButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (EnableScaleAnimations && AnimationRect) {
        // Animates here, at the event itself; the animated Pressed state that follows then asks
        // for nothing.
        TransitionToPressed(false);
        _press = BadgeButtonPress::Pressed;
    }
    Button::OnPointerDown(eventData);
}

void QuillBadgeButton::OnPointerExit(Engine::UI::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (EnableScaleAnimations && AnimationRect) {
        TransitionToNormal(false);
        _press = BadgeButtonPress::Normal;
    }
    Button::OnPointerExit(eventData);
}

void QuillBadgeButton::DoStateTransition(Engine::UI::SelectionState state, bool instant) {
    // The UI layer can send a state before anyone has initialised the button, so this comes before
    // any colours are needed.
    InitializeWithCurrent();
    if (!EnableScaleAnimations || !AnimationRect) return;
    // Whether the button is disabled matters for an animated Normal state: it restores the look
    // from Disabled but is ignored from Pressed.
    switch (PressTargetFor(state, instant, _press == BadgeButtonPress::Disabled)) {
        case PressTarget::Normal:
            TransitionToNormal(instant);
            _press = BadgeButtonPress::Normal;
            break;
        case PressTarget::Pressed:
            TransitionToPressed(instant);
            _press = BadgeButtonPress::Pressed;
            break;
        case PressTarget::Disabled:
            TransitionToDisabled(instant);
            _press = BadgeButtonPress::Disabled;
            break;
        case PressTarget::None:
            break;
    }
}

void QuillBadgeButton::OnRectTransformDimensionsChange() {
    if (!Root) return;
    const float width = Root->GetRect().width;
    if (ApproximatelyEqual(width, _width)) return;
    // Stored before the layout runs, so a nested call with the same width returns early. As the
    // stored width starts at 0, a button of zero width gets no layout from here.
    _width = width;
    UpdateLayout();
}

void QuillBadgeButton::OnDestroy() {
    // Set first, so that Alive() is already false in whatever the base class and the OnUnsubscribe
    // hook run.
    _destroyed = true;
    Button::OnDestroy();
    InternalUnsubscribe();
}

}  // namespace Quillfern::UI
