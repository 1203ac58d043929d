/*
 * Draws a booster button from a shared data record: a badge with a count or an ad offer, colours
 * for the press state, and a background that depends on the offer. Layout and style calls first
 * try Initialize, so whichever comes first after the parts are wired sets the button up. A count
 * change writes the new amount to the record, then runs one sequence that moves two texts, resizes
 * the badge and fades the background. Alpha decides which pieces show, so theme colours are
 * written around it.
 */
#include "sdk/ui/elements/quill_booster_button.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/services/localization/components/localized_components.h"
#include "sdk/ui/anim/ui_alpha.h"

namespace Quillfern::UI {

namespace {

using Engine::UI::Axis;

std::string Format(const QuillBoosterButton::Data& data, std::int32_t amount, bool withPlus) {
    // A caller that cleared the formatter gets the plain number.
    if (data.Formatter) return data.Formatter->GetAmountLocalized(amount, withPlus);
    return (withPlus ? "+" : "") + std::to_string(amount);
}

float Height(Engine::Component& c) {
    return RectOf(c).GetRect().height;
}

}  // namespace

// Lists the parts that styling, layout and animation dereference without another check. The
// localization components are not among them, so a button without them still initializes.
bool QuillBoosterButton::PartsWired() const {
    return Root && AnimationRect && BadgeRect && Background && BackgroundAd && Icon && IconAd && BadgeBackground &&
           Text && BadgeText && BadgeTextAnimation;
}

void QuillBoosterButton::Initialize(std::shared_ptr<Data> data) {
    if (_isInitialized || !PartsWired()) return;
    // Set before the calls below, because UpdateLayout and UpdateStyle call Initialize again and
    // would recurse without end if the flag were still false. The early return above leaves it
    // false, so a later call can still initialize.
    _isInitialized = true;
    _data = std::move(data);
    InternalSubscribe();
    UpdateLayout();
    UpdateStyle(ButtonState::Normal);
    // UpdateStyle keeps whatever alpha this text had in the template, so it has to be cleared here
    // for the incoming text to start hidden.
    SetAlpha(*BadgeTextAnimation, 0);
}

void QuillBoosterButton::SetData(std::shared_ptr<Data> data) {
    _data = std::move(data);
    UpdateLayout();
}

void QuillBoosterButton::OnThemeChanged() {
    // Without this, UpdateStyle would paint the cached colours of the previous theme.
    _colors.clear();
    UpdateStyle();
}

void QuillBoosterButton::UpdateStyle() {
    UpdateStyle(Press());
}

void QuillBoosterButton::UpdateStyle(ButtonState state) {
    Initialize(_data);
    // Initialize returns silently while a part is missing, and the overload called next
    // dereferences the parts.
    if (!PartsWired()) return;
    UpdateStyle(GetButtonColors(state));
}

void QuillBoosterButton::UpdateStyle(const Colors& colors) {
    Icon->SetColor(colors.AccentColor);
    BadgeBackground->SetColor(colors.AccentColor);
    Text->SetColor(colors.Text);
    BadgeText->SetColor(colors.TextBadge);
    // The alpha of these four says whether they are showing, so only the colour channels may
    // change. Writing the theme colour whole could reveal the incoming text or the hidden
    // background.
    SetKeepingAlpha(*BadgeTextAnimation, colors.TextBadge);
    SetKeepingAlpha(*BackgroundAd, colors.BackgroundColor);
    SetKeepingAlpha(*IconAd, colors.AccentColor);
    SetKeepingAlpha(*Background, colors.BackgroundColor);
}

// Needs a record. Normal gives the ad word at zero only if ShowAdOnZero is set; AdBackground
// ignores that flag. With AdIncreaseAmount 3, AdBackground reads "+3" at zero and "2" at a count
// of two.
std::string QuillBoosterButton::GetAmountLocalizedValue(std::int32_t amount) const {
    switch (_data->ButtonLayout) {
        case ButtonLayout::Normal:
            if (amount == 0 && _data->ShowAdOnZero) return Ad;
            return Format(*_data, amount, false);
        case ButtonLayout::AdBackground:
            if (amount != 0) return Format(*_data, amount, false);
            return Format(*_data, _data->AdIncreaseAmount, true);
    }
    throw std::out_of_range("ButtonLayout");
}

void QuillBoosterButton::UpdateLayout() {
    Initialize(_data);
    if (!_data || !PartsWired()) return;
    BadgeText->SetText(GetAmountLocalizedValue(_data->Amount));
    // Localization can change the label's text and the fonts, so it starts before the widths below
    // are measured.
    StartLocalized({LocalizedText, LocalizedBadgeText, LocalizedBadgeTextAnimation});
    const float w = BadgeText->PreferredWidth();
    // Keeps the badge at least as wide as it is high. At height 20, a padded text width of 14
    // still gives 20, while 34 gives 34.
    const float badgeWidth = std::max(w + 2 * BadgePadding, BadgeRect->GetRect().height);
    RectOf(*BadgeText).SetSizeWithCurrentAnchors(Axis::Horizontal, w);
    BadgeRect->SetSizeWithCurrentAnchors(Axis::Horizontal, badgeWidth);
    RectOf(*Text).SetSizeWithCurrentAnchors(Axis::Horizontal, Text->PreferredWidth());
    UpdateButtonBackground(0, true);
}

std::optional<Engine::Anim::Tween> QuillBoosterButton::UpdateButtonBackground(float duration, bool instant) {
    // The images stay active and are hidden through alpha alone, so a fade in either direction has
    // something to draw.
    for (auto* image : {BackgroundAd, Background, IconAd}) image->GetGameObject().SetActive(true);
    // These defaults stand for the Normal layout and for a button without a record; only
    // AdBackground swaps the images, and only at zero.
    bool normal = true, ad = false;
    if (_data && _data->ButtonLayout == ButtonLayout::AdBackground) {
        normal = _data->Amount != 0;
        ad = _data->Amount == 0;
    }
    const float normalAlpha = normal ? 1.0f : 0.0f, adAlpha = ad ? 1.0f : 0.0f;
    // Captures the target alphas by value, because the sequence may run this long after the locals
    // are gone.
    auto apply = [this, normalAlpha, adAlpha] {
        SetAlpha(*Background, normalAlpha);
        SetAlpha(*BackgroundAd, adAlpha);
        SetAlpha(*IconAd, adAlpha);
    };
    if (instant) {
        apply();
        return std::nullopt;
    }
    auto sequence = NewSequence();
    sequence.Join(Curved(Engine::UI::Tweens::Fade(*Background, normalAlpha, duration)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BackgroundAd, adAlpha, duration)))
        .Join(Curved(Engine::UI::Tweens::Fade(*IconAd, adAlpha, duration)));
    // A sequence that is cut short still ends on the exact target alphas.
    sequence.OnKill(IfAlive(apply));
    return sequence;
}

const QuillBoosterButton::Colors& QuillBoosterButton::GetButtonColors(ButtonState state) {
    return CachedColors(_colors, ColorsDescriptions, state, [this](const ColorsDescription& d) {
        return Colors{Lookup(d.AccentColor), Lookup(d.BackgroundColor), Lookup(d.Text), Lookup(d.TextBadge)};
    });
}

std::optional<Engine::Anim::Tween> QuillBoosterButton::UpdateColors(ButtonState state, float duration, bool instant) {
    // Copied rather than held by reference, since a theme change clears the cache while the
    // sequence may still be running.
    const Colors colors = GetButtonColors(state);
    UpdateStyle(colors);
    if (instant) return std::nullopt;
    auto sequence = NewSequence();
    sequence.Join(Curved(Engine::UI::Tweens::Color(*Background, colors.BackgroundColor, duration)))
        .Join(Curved(Engine::UI::Tweens::Color(*Text, colors.Text, duration)));
    sequence.OnKill(IfAlive([this, colors] { UpdateStyle(colors); }));
    return sequence;
}

Engine::Anim::Tween QuillBoosterButton::UpdateAmount(std::int32_t amount, bool moveUp) {
    // Must come first: completing the running change moves its count into BadgeText, which is
    // measured below. Its end handler would otherwise fire later and overwrite this change.
    KillUpdateBadgeAnimations();
    // Built before the record is touched, so an unknown layout throws with the old amount still in
    // place.
    const std::string text = GetAmountLocalizedValue(amount);
    // Writes to the caller's shared record at once, and before UpdateButtonBackground, which reads
    // the amount to choose the background.
    _data->Amount = amount;
    BadgeTextAnimation->SetText(text);
    auto& incoming = RectOf(*BadgeTextAnimation);
    auto& resting = RectOf(*BadgeText);
    // Both texts are visible during the slide, so the wider one sets the width. Going from "120K"
    // to "5" therefore keeps the wide badge.
    const float textWidth = std::max(BadgeTextAnimation->PreferredWidth(), BadgeText->PreferredWidth());
    const float badgeHeight = BadgeRect->GetRect().height;
    const float badgeWidth = std::max(textWidth + 2 * BadgePadding, badgeHeight);
    // The centre distance at which a text lies just outside the badge. With badge and text both 20
    // high, d is 20; moving up, the new text starts at -20 and the old one ends at 20.
    const float d = (badgeHeight + Height(*BadgeTextAnimation)) / 2;
    const float start = moveUp ? -d : d;
    incoming.SetAnchoredPosition({0, start});
    SetAlpha(*BadgeText, 1);
    SetAlpha(*BadgeTextAnimation, 0);

    const float size = Animation.BadgeSizeChangeDuration, move = Animation.PressUpDuration;
    auto sequence = NewSequence();
    sequence.Join(Curved(Engine::UI::Tweens::SizeDelta(*BadgeRect, {badgeWidth, BadgeRect->SizeDelta().y}, size)))
        .Join(Curved(Engine::UI::Tweens::SizeDelta(incoming, {textWidth, incoming.SizeDelta().y}, size)))
        .Join(Curved(Engine::UI::Tweens::SizeDelta(resting, {textWidth, resting.SizeDelta().y}, size)))
        .Join(Curved(Engine::UI::Tweens::AnchorPosY(incoming, 0, move)))
        .Join(Curved(Engine::UI::Tweens::AnchorPosY(resting, -start, move)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BadgeTextAnimation, 1, move)))
        .Join(Curved(Engine::UI::Tweens::Fade(*BadgeText, 0, move)));
    if (auto background = UpdateButtonBackground(move, false)) sequence.Join(*background);
    // Swaps the roles back at the end: BadgeText takes the new string at the centre, and the
    // incoming text returns to its start, transparent. The next change can then begin from the
    // same arrangement.
    sequence.OnKill(IfAlive([this, text, start, textWidth, badgeWidth] {
        BadgeText->SetText(text);
        RectOf(*BadgeText).SetAnchoredPosition({0, 0});
        SetAlpha(*BadgeText, 1);
        RectOf(*BadgeTextAnimation).SetAnchoredPosition({0, start});
        SetAlpha(*BadgeTextAnimation, 0);
        BadgeRect->SetSizeWithCurrentAnchors(Axis::Horizontal, badgeWidth);
        RectOf(*BadgeTextAnimation).SetSizeWithCurrentAnchors(Axis::Horizontal, textWidth);
        RectOf(*BadgeText).SetSizeWithCurrentAnchors(Axis::Horizontal, textWidth);
    }));
    _sequenceUpdateBadge = sequence;
    return _sequenceUpdateBadge;
}

}  // namespace Quillfern::UI
