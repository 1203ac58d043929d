/*
 * Builds and animates a single segment and its badge. Create assembles the objects in code, and
 * Init then fills in texts, colours and the click handler and sets the starting state without
 * animation. SetSelection cross-fades the two titles, while pointer events shrink and restore
 * them. The two kinds of animation are kept in separate handles, _sequence for selection and
 * _sequenceClick for presses, so that one can be stopped or tested without the other.
 */
#include "sdk/ui/elements/segmented_controls_v2_item.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/ui/anim/animation_utils.h"

namespace Quillfern::UI {

namespace {

// Makes the object fill its parent. The cast is unchecked, so the object must have been created
// with a RectTransform.
Engine::UI::RectTransform& Stretch(Engine::GameObject& o) {
    auto& rt = static_cast<Engine::UI::RectTransform&>(o.GetTransform());
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    rt.SetAnchoredPosition({0, 0});
    return rt;
}

// Text centred in its rect at `size`.
void Centre(Engine::UI::Text& text, float size) {
    // Edits a copy and writes it back, which keeps the other text settings as they were.
    auto settings = text.Settings();
    settings.horizontal = Engine::HorizontalAlignment::Center;
    settings.vertical = Engine::VerticalAlignment::Middle;
    settings.fontSize = size;
    text.SetSettings(settings);
}

Engine::Color WithAlpha(Engine::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

std::shared_ptr<SegmentedControlsV2Badge> SegmentedControlsV2Badge::Create(Engine::Transform& parent) {
    auto object = Engine::UI::RectTransform::Create("Badge", &parent);
    auto& rt = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    // Both anchors sit in the parent's top right corner, so the size delta is the badge's full
    // size, 18 by 18, and the offset moves it inwards.
    rt.SetAnchorMin({1, 1});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({18, 18});
    rt.SetAnchoredPosition({-10, -10});
    auto badge = object->AddComponent<SegmentedControlsV2Badge>();
    badge->_background = object->AddComponent<Engine::UI::Image>().get();
    auto label = Engine::UI::RectTransform::Create("Text", &object->GetTransform());
    Stretch(*label);
    badge->_text = label->AddComponent<Engine::UI::Text>().get();
    badge->_text->raycastTarget = false;
    Centre(*badge->_text, 12);
    return badge;
}

void SegmentedControlsV2Badge::Configure(const SegmentedControlsColorSetup& colors) {
    if (_text) _text->SetColor(colors.BadgeTextColor);
    if (_background) _background->SetColor(colors.BadgeColor);
}

void SegmentedControlsV2Badge::Configure(const std::optional<std::string>& text,
                                         const SegmentedControlsColorSetup& colors) {
    // Colours come first, so a badge that Setup makes visible already has them.
    Configure(colors);
    Setup(text);
}

void SegmentedControlsV2Badge::Setup(const std::optional<std::string>& text, bool /*animated*/) {
    // Hiding leaves the last text in place; it is replaced when the next value arrives. The change
    // is immediate whatever the caller asks for.
    GetGameObject().SetActive(text.has_value());
    if (text && _text) _text->SetText(*text);
}

std::shared_ptr<SegmentedControlsV2Item> SegmentedControlsV2Item::Create(Engine::Transform& parent) {
    auto object = Engine::UI::RectTransform::Create("Segment", &parent);
    auto& rt = static_cast<Engine::UI::RectTransform&>(object->GetTransform());
    // Anchored to the parent's left edge over its full height, with the pivot on the segment's own
    // left edge. The anchored x is therefore where the segment begins.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 1});
    rt.SetPivot({0, 0.5f});
    auto item = object->AddComponent<SegmentedControlsV2Item>();
    object->AddComponent<Engine::UI::EmptyGraphic>();
    item->_button = object->AddComponent<Engine::UI::Button>().get();
    // Iterates over the addresses of the two member pointers, so one body can build both titles
    // and store each in its own field.
    for (auto* slot : {&item->_selectedText, &item->_deselectedText}) {
        auto label = Engine::UI::RectTransform::Create(slot == &item->_selectedText ? "Selected" : "Deselected",
                                                       &object->GetTransform());
        Stretch(*label);
        auto text = label->AddComponent<Engine::UI::Text>();
        // The titles cover the whole segment, so they must not catch the pointer in place of the
        // button's object.
        text->raycastTarget = false;
        Centre(*text, 16);
        *slot = text.get();
    }
    item->_badgeParent = &object->GetTransform();
    return item;
}

void SegmentedControlsV2Item::SetTextAlpha(Engine::UI::Text& text, float alpha) {
    text.SetColor(WithAlpha(text.GetColor(), alpha));
}

void SegmentedControlsV2Item::Init(SegmentedControlsV2ItemSetup setup) {
    _settings = std::move(setup);
    // The target alphas are kept apart from the texts, whose own alpha drops to 0 when they are
    // hidden. With a selected alpha of 0.8, for example, a title that faded out still knows to
    // return to 0.8.
    _selectionAlpha = _settings.Colors.TextSelectedColor.a;
    _deselectionAlpha = _settings.Colors.TextDeselectedColor.a;
    _selectionIsOn = _settings.IsOn;
    _selectedText->SetText(_settings.Text);
    _deselectedText->SetText(_settings.Text);
    _selectedText->GetGameObject().SetActive(_settings.IsOn);
    // The hidden title also gets alpha 0, so its first fade-in starts from transparent.
    _selectedText->SetColor(WithAlpha(_settings.Colors.TextSelectedColor, _settings.IsOn ? _selectionAlpha : 0));
    _deselectedText->GetGameObject().SetActive(!_settings.IsOn);
    _deselectedText->SetColor(WithAlpha(_settings.Colors.TextDeselectedColor, _settings.IsOn ? 0 : _deselectionAlpha));
    // An existing badge is configured even without a value, which hides what an earlier Init
    // showed. A new badge is created only when there is something to show.
    if (_badge) {
        _badge->Configure(_settings.BadgeValue, _settings.Colors);
    } else if (_settings.BadgeValue) {
        _badge = SegmentedControlsV2Badge::Create(*_badgeParent);
        _badge->Configure(_settings.BadgeValue, _settings.Colors);
    }
    // Segments are reused and initialised again, so without Clear one click would be reported
    // several times.
    _button->onClick.Clear();
    _button->onClick.Add([this] {
        if (_settings.OnClick) _settings.OnClick();
    });
}

Engine::Anim::Tween SegmentedControlsV2Item::FadeText(Engine::UI::Text& text, float alpha, bool activateAtStart,
                                                      bool deactivateAtEnd) {
    // The callbacks hold a reference to the text, so it must outlive the tween. The caller ties
    // the sequence to the segment's object for that reason.
    auto tween = Engine::UI::Tweens::Fade(text, alpha, _settings.SelectionDuration);
    tween.SetEase(AnimationUtils::DefaultCurve());
    if (activateAtStart) tween.OnStart([&text] { text.GetGameObject().SetActive(true); });
    if (deactivateAtEnd) tween.OnComplete([&text] { text.GetGameObject().SetActive(false); });
    return tween;
}

void SegmentedControlsV2Item::SetSelection(bool selected, bool animated) {
    if (selected == _selectionIsOn) return;
    // Changes before the animation ends, so IsSelected reports the target state during a fade.
    _selectionIsOn = selected;
    // A fade still running drives the same two alphas and would compete with the new values.
    _sequence.Kill();
    auto& on = selected ? *_selectedText : *_deselectedText;
    auto& off = selected ? *_deselectedText : *_selectedText;
    const float onAlpha = selected ? _selectionAlpha : _deselectionAlpha;
    if (!animated) {
        SetTextAlpha(on, onAlpha);
        on.GetGameObject().SetActive(true);
        SetTextAlpha(off, 0);
        off.GetGameObject().SetActive(false);
        return;
    }
    // The title to show is active from the fade's start, so it is drawn
    // while it fades in.
    on.GetGameObject().SetActive(true);
    auto sequence = Engine::Anim::Sequence::Create();
    // Both fades run together: the new title goes to its own alpha, the old one to 0 and is then
    // deactivated.
    sequence.Join(FadeText(on, onAlpha, true, false)).Join(FadeText(off, 0, false, true));
    // A press may have shrunk the titles, so selecting also brings them back to full size.
    if (selected) sequence.Join(ScaleTexts(1, _settings.SelectionDuration));
    sequence.SetLink(GetGameObject());
    _sequence = sequence;
}

void SegmentedControlsV2Item::SetBadge(const std::optional<std::string>& value, bool animated) {
    // Nothing to hide, so no badge object is created just to be switched off.
    if (!value && !_badge) return;
    if (!_badge) {
        _badge = SegmentedControlsV2Badge::Create(*_badgeParent);
        // A badge created late has missed Init, so it takes the colours stored there.
        _badge->Configure(_settings.Colors);
    }
    _badge->Setup(value, animated);
}

Engine::Anim::Tween SegmentedControlsV2Item::ScaleTexts(float scale, float seconds) {
    // The x sign follows the title's mirroring, so right-to-left layouts stay mirrored.
    const float sign = _deselectedText->GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    auto sequence = Engine::Anim::Sequence::Create();
    // Both titles are scaled, including the inactive one, so their sizes agree when a cross-fade
    // swaps them. For a mirrored title, a scale of 0.9 gives (-0.9, 0.9, 1).
    for (auto* text : {_selectedText, _deselectedText}) {
        auto tween = Engine::UI::Tweens::Scale(text->GetTransform(), Engine::Vector3{sign * scale, scale, 1}, seconds);
        tween.SetEase(AnimationUtils::DefaultCurve());
        sequence.Join(tween);
    }
    return sequence;
}

void SegmentedControlsV2Item::TextAnimationDown() {
    if (_sequenceClick.IsActive()) return;
    // With the switch off the target is 1: the sequence still runs, but titles at full size stay
    // as they are.
    const float m = _settings.EnableScaleAnimation ? _settings.MinScale : 1.0f;
    auto sequence = Engine::Anim::Sequence::Create();
    // The press uses its own duration, by default 0.1 against 0.3 for the way back.
    sequence.Append(ScaleTexts(m, _settings.SelectionDurationIn));
    sequence.SetLink(GetGameObject());
    _sequenceClick = sequence;
}

void SegmentedControlsV2Item::TextAnimationUp() {
    // Unlike TextAnimationDown, which gives way to a running click animation, this one replaces
    // it.
    _sequenceClick.Kill();
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(ScaleTexts(1, _settings.SelectionDuration));
    sequence.SetLink(GetGameObject());
    _sequenceClick = sequence;
}

void SegmentedControlsV2Item::OnPointerDown(Engine::UI::PointerEventData& /*eventData*/) {
    // A selected segment does not react to presses, as there is nothing to select.
    if (!_selectionIsOn && !_sequenceClick.IsActive()) TextAnimationDown();
}

void SegmentedControlsV2Item::OnPointerExit(Engine::UI::PointerEventData& /*eventData*/) {
    if (!_sequence.IsActive() && !_sequenceClick.IsActive()) TextAnimationUp();
}

void SegmentedControlsV2Item::OnDestroy() {
    // The fade's callbacks refer to the titles, so it must not go on after the segment is gone.
    _sequence.Kill();
    _sequenceClick.Kill();
}

}  // namespace Quillfern::UI
