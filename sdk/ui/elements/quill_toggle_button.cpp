/*
 * Runs an on/off button whose badge holds two texts, one at the centre and the other parked just
 * outside. Clicks are passed on as an event and do not change the state; the owner calls
 * UpdateState for that. UpdateState either jumps to the final arrangement or animates to it, and
 * both ways end in UpdateStateInstant. Press colours follow a separate path through UpdateColors
 * and are cached per press state.
 */
#include "sdk/ui/elements/quill_toggle_button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/ui/anim/animation_utils.h"
#include "sdk/ui/anim/ui_alpha.h"

namespace Quillfern::UI {

namespace {

using Engine::UI::Axis;
using Engine::UI::RectTransform;

}  // namespace

// Names the parts that are dereferenced without further checks; the localization components are
// left out because a button can do without them.
bool QuillToggleButton::PartsWired() const {
    return Root && AnimationRect && BadgeRect && Background && BackgroundOutline && Icon && BadgeBackground && Text &&
           BadgeTextOn && BadgeTextOff;
}

void QuillToggleButton::Initialize(bool on) {
    if (_isInitialized || !PartsWired()) return;
    // Set before the calls below because UpdateLayout and UpdateStyle call Initialize again; the
    // flag stops that from recursing.
    _isInitialized = true;
    InternalSubscribe();
    UpdateLayout();
    UpdateStyle(ButtonLayout::Normal);
    SetAlpha(*BadgeTextOff, 0);
    // Comes last so that its positions, alphas and badge size, which allow for both texts, are the
    // ones that remain.
    UpdateState(on, true);
}

void QuillToggleButton::OnSubscribe() {
    // The token is kept so that OnUnsubscribe can remove this very callback. A relay left behind
    // would raise the event twice per click after the next subscription.
    _clickToken = onClick.Add([this] { OnClickEvent.Raise(); });
}

void QuillToggleButton::OnUnsubscribe() {
    onClick.Remove(_clickToken);
    _clickToken = 0;
}

void QuillToggleButton::OnThemeChanged() {
    // The cache is emptied first; otherwise the restyle would reuse the colours of the previous
    // theme.
    _colors.clear();
    UpdateStyle();
}

void QuillToggleButton::UpdateStyle() {
    UpdateStyle(Press());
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
    // These three fade with the on/off state, so their current alpha is kept. A plain SetColor
    // could show the parked text, or the outline while the button is off.
    SetKeepingAlpha(*BadgeTextOn, colors.TextBadge);
    SetKeepingAlpha(*BadgeTextOff, colors.TextBadge);
    SetKeepingAlpha(*BackgroundOutline, colors.AccentColor);
}

void QuillToggleButton::UpdateLayout() {
    Initialize(_state);
    if (!PartsWired()) return;
    // Started before measuring, since localization can change the label's text and the fonts that
    // the widths depend on.
    StartLocalized({LocalizedText, LocalizedBadgeTextOn, LocalizedBadgeTextOff});
    const float w = BadgeTextOn->PreferredWidth();
    // The height is the lower limit for the width, so a very short text gives a badge as wide as
    // it is high.
    const float badgeWidth = std::max(w + 2 * BadgePadding, BadgeRect->GetRect().height);
    RectOf(*BadgeTextOn).SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    BadgeRect->SetSizeWithCurrentAnchors(Axis::Horizontal, badgeWidth);
    RectOf(*Text).SetSizeWithCurrentAnchors(Axis::Horizontal, Text->PreferredWidth());
}

const QuillToggleButton::Colors& QuillToggleButton::GetButtonColors(ButtonLayout layout) {
    return CachedColors(_colors, ColorsDescriptions, layout, [this](const ColorsDescription& d) {
        return Colors{Lookup(d.AccentColor), Lookup(d.BackgroundColor), Lookup(d.Text), Lookup(d.TextBadge),
                      Lookup(d.DisabledColor)};
    });
}

std::optional<Engine::Anim::Tween> QuillToggleButton::UpdateColors(ButtonLayout layout, float duration, bool instant) {
    // A copy, because OnThemeChanged can clear the cache before the sequence ends and its handler
    // needs the values.
    const Colors colors = GetButtonColors(layout);
    if (instant) {
        UpdateStyle(colors, _state);
        return std::nullopt;
    }
    auto sequence = NewSequence();
    sequence.Join(Curved(Engine::UI::Tweens::Color(*Background, colors.BackgroundColor, duration)))
        .Join(Curved(Engine::UI::Tweens::Color(*Icon, colors.AccentColor, duration)))
        .Join(Curved(
            Engine::UI::Tweens::Color(*BadgeBackground, _state ? colors.AccentColor : colors.DisableColor, duration)))
        .Join(Curved(Engine::UI::Tweens::Color(*Text, _state ? colors.AccentColor : colors.Text, duration)));
    // Reads _state when the sequence ends, not when it starts, so a toggle during the fade still
    // finishes with the colours of the new state. It also gives the badge texts and the outline
    // their colours, which the tweens above leave out.
    sequence.OnKill(IfAlive([this, colors] { UpdateStyle(colors, _state); }));
    return sequence;
}

std::optional<Engine::Anim::Tween> QuillToggleButton::UpdateState(bool on, bool instant) {
    // Completes a running change first, so its end handler cannot later overwrite the positions
    // and alphas set below.
    KillUpdateBadgeAnimations();
    // State() reports the new value from here on, even while the texts are still sliding.
    _state = on;
    auto& onRect = RectOf(*BadgeTextOn);
    auto& offRect = RectOf(*BadgeTextOff);
    // Measures both texts, so the badge gets the same width in either state and does not jump on a
    // toggle.
    const float textWidth = std::max(BadgeTextOff->PreferredWidth(), BadgeTextOn->PreferredWidth());
    const float badgeHeight = BadgeRect->GetRect().height;
    const float badgeWidth = std::max(textWidth + 2 * BadgePadding, badgeHeight);
    // Half of each height added together puts a text just outside the badge: with both 20 high, d
    // is 20. The on text is then parked at -20 and the off text at 20.
    const float d = (badgeHeight + offRect.GetRect().height) / 2;
    const float onEnd = on ? 0 : -d;
    const float offEnd = on ? d : 0;
    // Puts both texts where the opposite state would have them. Calling with the state already set
    // therefore replays the slide instead of doing nothing.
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
    auto sequence = NewSequence();
    sequence.Join(Curved(Engine::UI::Tweens::SizeDelta(*BadgeRect, {badgeWidth, BadgeRect->SizeDelta().y}, size)))
        .Join(Curved(Engine::UI::Tweens::SizeDelta(offRect, {textWidth, offRect.SizeDelta().y}, size)))
        .Join(Curved(Engine::UI::Tweens::SizeDelta(onRect, {textWidth, textHeight}, size)))
        .Join(Curved(Engine::UI::Tweens::AnchorPosY(onRect, onEnd, move)))
        .Join(Curved(Engine::UI::Tweens::AnchorPosY(offRect, offEnd, move)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BadgeTextOff, on ? 0 : 1, move)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BadgeTextOn, on ? 1 : 0, move)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BackgroundOutline, on ? 1 : 0, move)));
    // Captures the computed values by copy, since the locals are gone by then. A sequence that is
    // cut short lands on the same arrangement as the instant path.
    sequence.OnKill(IfAlive([=, this] { UpdateStateInstant(on, onEnd, offEnd, textWidth, badgeWidth); }));
    _sequenceUpdateState = sequence;
    return _sequenceUpdateState;
}

// The single definition of the resting arrangement. The shown text is always put at exactly 0, and
// the passed position is used only for the hidden one: with d at 20, on gives 0 and 20, off gives
// -20 and 0.
void QuillToggleButton::UpdateStateInstant(bool on, float onPosition, float offPosition, float textWidth,
                                           float badgeWidth) {
    RectOf(*BadgeTextOn).SetAnchoredPosition({0, on ? 0 : onPosition});
    RectOf(*BadgeTextOff).SetAnchoredPosition({0, on ? offPosition : 0});
    BadgeRect->SetSizeWithCurrentAnchors(Axis::Horizontal, badgeWidth);
    RectOf(*BadgeTextOn).SetSizeWithCurrentAnchors(Axis::Horizontal, textWidth);
    RectOf(*BadgeTextOff).SetSizeWithCurrentAnchors(Axis::Horizontal, textWidth);
    SetAlpha(*BadgeTextOn, on ? 1 : 0);
    SetAlpha(*BadgeTextOff, on ? 0 : 1);
    SetAlpha(*BackgroundOutline, on ? 1 : 0);
}

}  // namespace Quillfern::UI
