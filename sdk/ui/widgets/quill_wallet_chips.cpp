/*
 * Runs a wallet chip: an icon and a balance, laid out for the screen width, that can count up by a
 * reward. Initialize comes first, since it stores the data and picks the settings that the font,
 * layout and width calculations read. UpdateText belongs before UpdateLayout, which measures the
 * text then shown. AddAmountSequence takes its end value from FinalAmount, writes each step
 * through ShowValue and gets its width tween from UpdateSizeSequence.
 */
#include "sdk/ui/widgets/quill_wallet_chips.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/services/sound/playback_controller.h"
#include "sdk/ui/standard/arabic_text.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/widgets/fragments_slicer.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {

using Engine::UI::Axis;
using Engine::UI::Edge;
using Engine::UI::RectTransform;

// Copies the configuration only. The data, parts and chosen settings stay behind, as a copied
// _settings would point into the other chip's list; a copy needs its own Initialize.
QuillWalletChipsBehaviour::QuillWalletChipsBehaviour(const QuillWalletChipsBehaviour& other)
    : Engine::Behaviour(other),
      LayoutSettingsList(other.LayoutSettingsList),
      Animation(other.Animation),
      LargeItemScreenWidth(other.LargeItemScreenWidth) {}

void QuillWalletChipsBehaviour::FindParts() {
    if (_found) return;
    // Set before the search, so a part not found this time stays null and is not looked for again.
    // Code that uses a part therefore checks it first.
    _found = true;
    _icon = UI::FindPart<Engine::UI::Image>(*this, "Icon");
    _text = UI::FindPart<Engine::UI::Text>(*this, "Text");
    _background = UI::FindPart<Engine::UI::Image>(*this, "Background");
    _shadow = UI::FindPart<Engine::UI::Image>(*this, "Shadow");
}

RectTransform& QuillWalletChipsBehaviour::RootRect() {
    return static_cast<RectTransform&>(GetTransform());
}
Engine::UI::Image* QuillWalletChipsBehaviour::Icon() {
    FindParts();
    return _icon;
}
Engine::UI::Text* QuillWalletChipsBehaviour::Text() {
    FindParts();
    return _text;
}

QuillWalletLayoutType QuillWalletChipsBehaviour::GetWalletLayout(float fullScreenWidth) const {
    // The limit itself counts as Large: with a limit of 600, a width of 600 gives Large and 599
    // gives Medium.
    return fullScreenWidth >= LargeItemScreenWidth ? QuillWalletLayoutType::Large : QuillWalletLayoutType::Medium;
}

void QuillWalletChipsBehaviour::Initialize(std::shared_ptr<QuillWalletData> data,
                                           std::shared_ptr<IAmountFormatter> formatter, float fullScreenWidth,
                                           int index) {
    FindParts();
    _data = std::move(data);
    _formatter = std::move(formatter);
    _index = index;
    if (_icon && _data) _icon->SetSprite(_data->Icon);
    _actualLayout = GetWalletLayout(fullScreenWidth);
    // The first entry of the matching type wins. Without a match _settings stays null:
    // UpdateLayout and ApplyFont then do nothing, and WidthFor returns the bare text width.
    _settings = nullptr;
    for (const auto& s : LayoutSettingsList)
        if (s.LayoutType == _actualLayout) {
            // Points into LayoutSettingsList, so the list must not be changed after this without
            // another Initialize.
            _settings = &s;
            break;
        }
}

Engine::Vector2 QuillWalletChipsBehaviour::GetSize() {
    return RootRect().Size();
}

int QuillWalletChipsBehaviour::FinalAmount(bool isDouble) const {
    if (!_data) return 0;
    // Only the reward is doubled, not the balance: a start of 100 and an amount of 25 give 125, or
    // 150 when doubled.
    return _data->StartAmount + _data->Amount * (isDouble ? 2 : 1);
}

// Leaves the font alone, so the steps of a count-up don't apply it again each time.
void QuillWalletChipsBehaviour::ShowValue(int value) {
    FindParts();
    if (_text && _formatter) _text->SetText(_formatter->GetAmountLocalized(value, false));
}

void QuillWalletChipsBehaviour::ApplyFont() {
    FindParts();
    if (_settings) UI::ApplyLanguageFont(_text, _settings->AmountFontStyle);
}

void QuillWalletChipsBehaviour::UpdateTextWithCustomValue(int value) {
    ApplyFont();
    ShowValue(value);
}

void QuillWalletChipsBehaviour::UpdateText(bool showResult) {
    if (!_data) return;
    ApplyFont();
    ShowValue(showResult ? FinalAmount(_isDouble) : _data->StartAmount);
}

float QuillWalletChipsBehaviour::WidthFor(float textWidth) const {
    if (!_settings) return textWidth;
    const float width = textWidth + static_cast<float>(_settings->Paddings.first + _settings->IconSize.first +
                                                       _settings->Space + _settings->Paddings.second);
    // With paddings of 8 and 12, an icon of 24 and a space of 4, a text of 60 gives 108 before the
    // limits apply. RootMinWidth must not exceed RootMaxWidth, or std::clamp is undefined.
    return std::clamp(width, static_cast<float>(_settings->RootMinWidth), static_cast<float>(_settings->RootMaxWidth));
}

void QuillWalletChipsBehaviour::UpdateLayout() {
    FindParts();
    if (!_settings) return;
    const auto& s = *_settings;
    if (_icon) {
        auto& icon = static_cast<RectTransform&>(_icon->GetTransform());
        icon.SetInsetAndSizeFromParentEdge(Edge::Left, static_cast<float>(s.Paddings.first),
                                           static_cast<float>(s.IconSize.first));
        icon.SetSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(s.IconSize.second));
    }
    float textWidth = 0;
    if (_text) {
        auto& text = static_cast<RectTransform&>(_text->GetTransform());
        // Stretches the text across the root horizontally, so it follows later width changes; the
        // offsets keep it clear of the icon and the right padding. The vertical values are kept as
        // they were.
        text.SetAnchorMin({0, text.AnchorMin().y});
        text.SetAnchorMax({1, text.AnchorMax().y});
        text.SetOffsetMin({static_cast<float>(s.Paddings.first + s.IconSize.first + s.Space), text.OffsetMin().y});
        text.SetOffsetMax({-static_cast<float>(s.Paddings.second), text.OffsetMax().y});
        auto settings = _text->Settings();
        settings.autoSize = true;
        _text->SetSettings(settings);
        textWidth = _text->PreferredWidth();
    }
    RootRect().SetSizeWithCurrentAnchors(Axis::Horizontal, WidthFor(textWidth));
    RootRect().SetSizeWithCurrentAnchors(Axis::Vertical, static_cast<float>(s.RootHeight));
    if (_shadow) {
        auto& shadow = static_cast<RectTransform&>(_shadow->GetTransform());
        shadow.SetOffsetMin(s.ShadowOffsetMin);
        shadow.SetOffsetMax(s.ShadowOffsetMax);
        // An entry without a shadow sprite keeps the current one.
        if (s.Shadow) _shadow->SetSprite(s.Shadow);
    }
}

// The doubling comes from the argument, not from _isDouble, so the final width can be asked for
// before that flag changes. Without a text or formatter the measured width is 0 and only the
// paddings, icon and limits count.
std::pair<Engine::Anim::Tween, bool> QuillWalletChipsBehaviour::UpdateSizeSequence(float duration, bool isDouble) {
    FindParts();
    float measured = 0;
    if (_text && _formatter) {
        // Measured without changing the shown text.
        const std::string shown = _text->GetText();
        _text->SetText(_formatter->GetAmountLocalized(FinalAmount(isDouble), false));
        auto settings = _text->Settings();
        const bool wasAuto = settings.autoSize;
        settings.autoSize = false;
        _text->SetSettings(settings);
        measured = _text->PreferredWidth();
        settings.autoSize = wasAuto;
        _text->SetSettings(settings);
        _text->SetText(shown);
    }
    const float target = WidthFor(measured);
    const float chrome = _settings ? static_cast<float>(_settings->Paddings.first + _settings->IconSize.first +
                                                        _settings->Space + _settings->Paddings.second)
                                   : 0.0f;
    auto& root = RootRect();
    // The current height is passed back as the target, so only the width animates.
    const float height = root.SizeDelta().y;
    auto tween = Engine::UI::Tweens::SizeDelta(root, {target, height}, duration).SetEase(Engine::Anim::Ease::Linear);
    if (_text) {
        auto settings = _text->Settings();
        settings.autoSize = true;
        _text->SetSettings(settings);
    }
    const float textRect = _text ? static_cast<RectTransform&>(_text->GetTransform()).Size().x : 0;
    return {tween, textRect < target - chrome};
}

Engine::Anim::Sequence QuillWalletChipsBehaviour::AddAmountSequence(bool isDouble) {
    FindParts();
    auto sequence = Engine::Anim::Sequence::Create();
    if (!_data) return sequence;
    const auto steps =
        FragmentsSlicer::GetFragments(_data->StartAmount, FinalAmount(isDouble), Animation.FragmentsLimit);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int value = steps[i];
        // The value is captured by copy because the steps are gone when the callback runs. With an
        // interval of 0.05 the first step shows at 0 and the third at 0.1 seconds.
        sequence.InsertCallback(static_cast<float>(i) * Animation.FragmentsChangeInterval, [this, value] {
            ShowValue(value);
            // Only the chip at index 0 plays the sound, so chips counting together don't each play
            // it.
            if (_index == 0) SoundEngine::PlaybackController::PlaySound(Constants::Sounds::CoinCollectSoundId);
        });
    }
    if (_icon) {
        // In Arabic the icon's horizontal scale is negative. Both tweens carry the sign; without
        // it the icon would turn over while it grows and shrinks.
        const float mirror = UI::IsArabicLanguage() ? -1.0f : 1.0f;
        auto& icon = _icon->GetTransform();
        sequence.Insert(0, Engine::UI::Tweens::Scale(icon, {Animation.IconScale * mirror, Animation.IconScale, 1},
                                                     Animation.IconScaleDuration)
                               .SetEase(Constants::Animations::DefaultCurve()));
        sequence.Insert(Animation.IconScaleDuration,
                        Engine::UI::Tweens::Scale(icon, {mirror, 1, 1}, Animation.IconScaleDuration)
                            .SetEase(Constants::Animations::DefaultCurve()));
    }
    // The later end of the icon's grow and shrink and of the count. With 0.15 per icon tween and
    // nine steps 0.05 apart, that is the larger of 0.3 and 0.45, one interval after the last step
    // at 0.4.
    const float end =
        std::max(Animation.IconScaleDuration * 2, static_cast<float>(steps.size()) * Animation.FragmentsChangeInterval);
    auto [resize, mustGrow] = UpdateSizeSequence(Animation.IconScaleDuration, isDouble);
    if (!mustGrow)
        sequence.Insert(end, resize);
    else
        resize.Kill();
    sequence.SetLink(GetGameObject()).SetId(GetGameObject());
    return sequence;
}

void QuillWalletChipsBehaviour::StopTweens() {
    FindParts();
    // The resize runs on the root rect and the scaling on the icon's transform, hence these two
    // targets.
    Engine::Anim::Kill(RootRect());
    if (_icon) Engine::Anim::Kill(_icon->GetTransform());
}

}  // namespace Quillfern::Ui::Widgets
