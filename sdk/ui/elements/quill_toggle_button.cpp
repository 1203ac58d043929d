#include "sdk/ui/elements/quill_toggle_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/anim/ui_alpha.h"

namespace Quillfern::UI {

namespace {

using Engine::UI::Axis;
using Engine::UI::RectTransform;

Engine::Anim::Tween Curved(Engine::Anim::Tween t) {
    t.SetEase(AnimationUtils::DefaultCurve());
    return t;
}

}  // namespace

void QuillToggleButton::Initialize(bool on) {
    if (_isInitialized) return;
    _isInitialized = true;
    InternalSubscribe();
    UpdateLayout();
    UpdateStyle(ButtonLayout::Normal);
    SetAlpha(*BadgeTextOff, 0);
    UpdateState(on, true);
}

void QuillToggleButton::InternalSubscribe() {
    if (_isInternalSubscribed) return;
    _isInternalSubscribed = true;
    _clickToken = onClick.Add([this] { OnClickEvent.Raise(); });
}

void QuillToggleButton::InternalUnsubscribe() {
    _isInternalSubscribed = false;
    onClick.Remove(_clickToken);
    _clickToken = 0;
}

void QuillToggleButton::OnThemeChanged() {
    _colors.clear();
    UpdateStyle();
}

void QuillToggleButton::UpdateStyle() {
    UpdateStyle(_layout);
}

void QuillToggleButton::UpdateStyle(ButtonLayout layout) {
    Initialize(_state);
    UpdateStyle(GetButtonColors(layout), _state);
}

void QuillToggleButton::UpdateStyle(const Colors& colors, bool on) {
    Background->SetColor(colors.BackgroundColor);
    Icon->SetColor(colors.AccentColor);
    Text->SetColor(on ? colors.AccentColor : colors.Text);
    BadgeBackground->SetColor(on ? colors.AccentColor : colors.DisableColor);
    SetKeepingAlpha(*BadgeTextOn, colors.TextBadge);
    SetKeepingAlpha(*BadgeTextOff, colors.TextBadge);
    SetKeepingAlpha(*BackgroundOutline, colors.AccentColor);
}

void QuillToggleButton::UpdateLayout() {
    Initialize(_state);
    const float w = BadgeTextOn->PreferredWidth();
    const float badgeWidth = std::max(w + 2 * BadgePadding, BadgeRect->GetRect().height);
    RectOf(*BadgeTextOn).SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    BadgeRect->SetSizeWithCurrentAnchors(Axis::Horizontal, badgeWidth);
    RectOf(*Text).SetSizeWithCurrentAnchors(Axis::Horizontal, Text->PreferredWidth());
}

const QuillToggleButton::Colors& QuillToggleButton::GetButtonColors(ButtonLayout layout) {
    static const Colors kNone{};
    if (auto it = _colors.find(layout); it != _colors.end()) return it->second;
    auto d = std::find_if(ColorsDescriptions.begin(), ColorsDescriptions.end(),
                          [layout](const ColorsDescription& c) { return c._buttonLayout == layout; });
    // No description: transparent, and not cached, so a later description counts.
    if (d == ColorsDescriptions.end() || !Theme) return kNone;
    Colors colors{Theme(d->AccentColor), Theme(d->BackgroundColor), Theme(d->Text), Theme(d->TextBadge),
                  Theme(d->DisabledColor)};
    return _colors[layout] = colors;
}

std::optional<Engine::Anim::Tween> QuillToggleButton::Transition(ButtonLayout layout, float scale, float duration,
                                                                 bool instant, bool setScaleOnKill) {
    KillPressAnimations();
    const float sign = AnimationRect->LocalScale().x > 0 ? 1.0f : -1.0f;
    const Engine::Vector3 target{sign * scale, scale, 1};
    if (instant) {
        UpdateColors(layout, 0, true);
        AnimationRect->SetLocalScale(target);
        return std::nullopt;
    }
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(Curved(Engine::UI::Tweens::Scale(*AnimationRect, target, duration)));
    if (auto colors = UpdateColors(layout, duration, false)) sequence.Join(*colors);
    sequence.SetId(GetGameObject()).SetLink(GetGameObject());
    if (setScaleOnKill)
        sequence.OnKill([this, target] {
            if (Alive()) AnimationRect->SetLocalScale(target);
        });
    _sequencePress = sequence;
    return _sequencePress;
}

std::optional<Engine::Anim::Tween> QuillToggleButton::TransitionToPressed(bool instant) {
    return Transition(ButtonLayout::Pressed, Animation.PressedScale, Animation.PressDownDuration, instant, false);
}

std::optional<Engine::Anim::Tween> QuillToggleButton::TransitionToNormal(bool instant) {
    if (_layout == ButtonLayout::Normal) return std::nullopt;
    return Transition(ButtonLayout::Normal, 1, Animation.PressUpDuration, instant, true);
}

std::optional<Engine::Anim::Tween> QuillToggleButton::TransitionToDisabled(bool instant) {
    if (_layout == ButtonLayout::Disabled) return std::nullopt;
    return Transition(ButtonLayout::Disabled, 1, Animation.PressDownDuration, instant, true);
}

std::optional<Engine::Anim::Tween> QuillToggleButton::UpdateColors(ButtonLayout layout, float duration, bool instant) {
    const Colors colors = GetButtonColors(layout);
    if (instant) {
        UpdateStyle(colors, _state);
        return std::nullopt;
    }
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Join(Curved(Engine::UI::Tweens::Color(*Background, colors.BackgroundColor, duration)))
        .Join(Curved(Engine::UI::Tweens::Color(*Icon, colors.AccentColor, duration)))
        .Join(Curved(
            Engine::UI::Tweens::Color(*BadgeBackground, _state ? colors.AccentColor : colors.DisableColor, duration)))
        .Join(Curved(Engine::UI::Tweens::Color(*Text, _state ? colors.AccentColor : colors.Text, duration)));
    sequence.SetId(GetGameObject()).SetLink(GetGameObject()).OnKill([this, colors] {
        if (Alive()) UpdateStyle(colors, _state);
    });
    return sequence;
}

std::optional<Engine::Anim::Tween> QuillToggleButton::UpdateState(bool on, bool instant) {
    KillUpdateBadgeAnimations();
    _state = on;
    auto& onRect = RectOf(*BadgeTextOn);
    auto& offRect = RectOf(*BadgeTextOff);
    const float textWidth = std::max(BadgeTextOff->PreferredWidth(), BadgeTextOn->PreferredWidth());
    const float badgeHeight = BadgeRect->GetRect().height;
    const float badgeWidth = std::max(textWidth + 2 * BadgePadding, badgeHeight);
    const float d = (badgeHeight + offRect.GetRect().height) / 2;
    const float onEnd = on ? 0 : -d;
    const float offEnd = on ? d : 0;
    onRect.SetAnchoredPosition({0, on ? -d : 0});
    SetAlpha(*BadgeTextOn, on ? 0 : 1);
    offRect.SetAnchoredPosition({0, on ? 0 : d});
    SetAlpha(*BadgeTextOff, on ? 1 : 0);
    if (instant) {
        UpdateStateInstant(on, onEnd, offEnd, textWidth, badgeWidth);
        return std::nullopt;
    }
    const float size = Animation.BadgeSizeChangeDuration, move = Animation.PressUpDuration;
    const float textHeight = onRect.SizeDelta().y;
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Join(Curved(Engine::UI::Tweens::SizeDelta(*BadgeRect, {badgeWidth, BadgeRect->SizeDelta().y}, size)))
        .Join(Curved(Engine::UI::Tweens::SizeDelta(offRect, {textWidth, offRect.SizeDelta().y}, size)))
        .Join(Curved(Engine::UI::Tweens::SizeDelta(onRect, {textWidth, textHeight}, size)))
        .Join(Curved(Engine::UI::Tweens::AnchorPosY(onRect, onEnd, move)))
        .Join(Curved(Engine::UI::Tweens::AnchorPosY(offRect, offEnd, move)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BadgeTextOff, on ? 0 : 1, move)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BadgeTextOn, on ? 1 : 0, move)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BackgroundOutline, on ? 1 : 0, move)));
    sequence.SetId(GetGameObject()).SetLink(GetGameObject()).OnKill([=, this] {
        UpdateStateInstant(on, onEnd, offEnd, textWidth, badgeWidth);
    });
    _sequenceUpdateState = sequence;
    return _sequenceUpdateState;
}

void QuillToggleButton::UpdateStateInstant(bool on, float onPosition, float offPosition, float textWidth,
                                           float badgeWidth) {
    if (!Alive()) return;
    RectOf(*BadgeTextOn).SetAnchoredPosition({0, on ? 0 : onPosition});
    RectOf(*BadgeTextOff).SetAnchoredPosition({0, on ? offPosition : 0});
    BadgeRect->SetSizeWithCurrentAnchors(Axis::Horizontal, badgeWidth);
    RectOf(*BadgeTextOn).SetSizeWithCurrentAnchors(Axis::Horizontal, textWidth);
    RectOf(*BadgeTextOff).SetSizeWithCurrentAnchors(Axis::Horizontal, textWidth);
    SetAlpha(*BadgeTextOn, on ? 1 : 0);
    SetAlpha(*BadgeTextOff, on ? 0 : 1);
    SetAlpha(*BackgroundOutline, on ? 1 : 0);
}

void QuillToggleButton::KillAllAnimations() {
    Engine::Anim::Kill(GetGameObject());
}

void QuillToggleButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (EnableScaleAnimations) {
        TransitionToPressed(false);
        _layout = ButtonLayout::Pressed;
    }
    Button::OnPointerDown(eventData);
}

void QuillToggleButton::OnPointerExit(Engine::UI::PointerEventData& eventData) {
    if (!IsInteractable()) return;
    if (EnableScaleAnimations) {
        TransitionToNormal(false);
        _layout = ButtonLayout::Normal;
    }
    Button::OnPointerExit(eventData);
}

void QuillToggleButton::DoStateTransition(Engine::UI::SelectionState state, bool instant) {
    using Engine::UI::SelectionState;
    Initialize(_state);
    if (!EnableScaleAnimations) return;
    switch (state) {
        case SelectionState::Normal:
            if (instant || _layout == ButtonLayout::Disabled) {
                TransitionToNormal(instant);
                _layout = ButtonLayout::Normal;
            }
            break;
        case SelectionState::Highlighted:
            TransitionToNormal(instant);
            _layout = ButtonLayout::Normal;
            break;
        case SelectionState::Pressed:
            if (instant) {
                TransitionToPressed(true);
                _layout = ButtonLayout::Pressed;
            }
            break;
        case SelectionState::Selected:
            break;
        case SelectionState::Disabled:
            TransitionToDisabled(instant);
            _layout = ButtonLayout::Disabled;
            break;
    }
}

void QuillToggleButton::OnDestroy() {
    _destroyed = true;
    Button::OnDestroy();
    InternalUnsubscribe();
}

}  // namespace Quillfern::UI
