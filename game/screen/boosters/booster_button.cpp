/*
 * Switches a booster button between looks, one child object per state, and forwards its clicks.
 * InitBase stores the settings and callbacks and hands them to the looks, so it comes before
 * SetState, which reads the fade duration and title opacity from them. SetState picks the looks by
 * their tag and either toggles them at once or joins one look's Hide with another's Show.
 * Subscribe connects the control to the virtual OnClick, and destruction disconnects it.
 */
#include "game/screen/boosters/booster_button.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace Harrowdeck::Boosters::UI {

namespace Tweens = Engine::UI::Tweens;
using Engine::Anim::Sequence;

void BoosterButtonStateGO::Init(const Core::Data::BoosterButtonAnimationConfig* config) {
    // Only the pointer is kept, so the settings must outlive this look.
    _config = config;
    // Show fades back to this value, so Init has to run while the group is at its resting opacity,
    // not during a fade.
    _startAlpha = Group ? Group->alpha : 1;
}

void BoosterButtonStateGO::SetCounterText(const std::string& text) {
    if (Counter) Counter->SetText(text);
}

void BoosterButtonStateGO::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void BoosterButtonStateGO::SetScale(float scale) {
    GetTransform().SetLocalScale({scale, scale, 1});
}

void BoosterButtonStateGO::SetAlpha(float alpha) {
    if (Group) Group->alpha = alpha;
}

void BoosterButtonStateGO::SetStartAlpha() {
    SetAlpha(_startAlpha);
}

void BoosterButtonStateGO::SetBlockRaycasts(bool block) {
    if (Group) Group->blocksRaycasts = block;
}

Sequence BoosterButtonStateGO::Show() {
    // A look that was given no settings fades over 0.5.
    const float d = _config ? _config->Duration : 0.5f;
    auto seq = Sequence::Create();
    seq.SetLink(GetGameObject());
    if (Group) seq.Join(Tweens::Fade(*Group, _startAlpha, d));
    seq.Join(Tweens::Scale(GetTransform(), 1.0f, d));
    return seq;
}

Sequence BoosterButtonStateGO::Hide() {
    const float d = _config ? _config->Duration : 0.5f;
    auto seq = Sequence::Create();
    seq.SetLink(GetGameObject());
    if (Group) seq.Join(Tweens::Fade(*Group, 0.0f, d));
    seq.Join(Tweens::Scale(GetTransform(), 0.0f, d));
    return seq;
}

void BoosterButton::InitBase(const Core::Data::BoosterButtonAnimationConfig& config, std::function<void()> clickSound,
                             std::function<void(const std::string&)> sendAction) {
    _config = config;
    _clickSound = std::move(clickSound);
    _sendAction = std::move(sendAction);
    // The looks get the address of the button's own copy, not of the caller's `config`, which may
    // go away after this call.
    for (BoosterButtonStateGO* look : Looks) look->Init(&_config);
    _initialized = true;
}

BoosterButtonStateGO* BoosterButton::Look(BoosterButtonState state) const {
    for (BoosterButtonStateGO* look : Looks) {
        if (look->State == state) return look;
    }
    return nullptr;
}

void BoosterButton::Resize(const Core::Data::BoosterButtonsSettingsContainer& settings) {
    if (Layout) settings.ButtonSettings().Apply(*Layout);
    for (auto* counter : CounterLayouts) settings.CounterSettings().Apply(*counter);
    for (auto* badge : AdBadges) settings.AdBadgeRectTransform().Apply(*badge);
    for (auto* counter : DisabledCounters) settings.DisabledCounterRectTransform().Apply(*counter);
    for (auto* icon : Icons) settings.IconRectTransform().Apply(*icon);
    for (auto* icon : AdIcons) settings.AdIconRectTransform().Apply(*icon);
    const float fontSize = settings.CounterFontSize().Value();
    for (auto* text : CounterTexts) {
        // The settings are copied and written back whole, so everything but the font size stays as
        // it was.
        auto s = text->Settings();
        s.fontSize = fontSize;
        text->SetSettings(s);
    }
    const float x = settings.ActiveCounterPosX().Value();
    // Only x comes from the layout: a counter at (10, -4) with a new x of 12 ends at (12, -4).
    for (auto* counter : ActiveCounters) counter->SetAnchoredPosition({x, counter->AnchoredPosition().y});
}

void BoosterButton::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void BoosterButton::SetBlockRaycastsForActiveState(bool block) {
    for (BoosterButtonStateGO* look : Looks) {
        // Tests the object, not the state, so during a cross-fade both visible looks are changed.
        if (look->GetGameObject().ActiveSelf()) look->SetBlockRaycasts(block);
    }
}

void BoosterButton::SetCounterText(const std::string& text) {
    for (BoosterButtonStateGO* look : Looks) {
        // Other looks keep their old text, so after a state change the count must be written
        // again.
        if (look->State == _state) look->SetCounterText(text);
    }
}

void BoosterButton::SetTitleAlpha(float alpha) {
    if (!Title) return;
    auto c = Title->GetColor();
    c.a = alpha;
    Title->SetColor(c);
}

void BoosterButton::SetState(BoosterButtonState state, bool animate) {
    if (state == _state) return;
    BoosterButtonStateGO* next = Look(state);
    if (animate) {
        BoosterButtonStateGO* previous = Look(_state);
        // Nothing changes here, not even the state. With no look tagged None, a first
        // SetState(Active, true) ends at this line, so the first state needs `animate` false.
        if (!previous || !next) return;
        // A change still running is completed first, so that its end step does not later hide a
        // look the new change is using.
        if (_sequence.IsActive()) _sequence.Kill(Engine::Anim::Complete::Yes);
        next->SetActive(true);
        next->SetScale(0);
        next->SetAlpha(0);
        auto seq = Sequence::Create();
        seq.SetLink(GetGameObject());
        seq.Join(previous->Hide());
        if (Title) seq.Join(Tweens::Fade(*Title, _config.GetAlpha(static_cast<std::int32_t>(state)), _config.Duration));
        auto show = next->Show();
        // Once faded out, the old look is switched off and gets its scale and opacity back,
        // because the instant path only toggles objects and would otherwise show it at scale 0.
        show.OnComplete([this, previous, next] {
            previous->SetBlockRaycasts(true);
            next->SetBlockRaycasts(true);
            previous->SetActive(false);
            previous->SetScale(1);
            previous->SetStartAlpha();
            _sequence = {};
        });
        seq.Join(show);
        _sequence = seq;
    } else {
        for (BoosterButtonStateGO* look : Looks) look->SetActive(look->State == state);
        SetTitleAlpha(_config.GetAlpha(static_cast<std::int32_t>(state)));
    }
    if (ButtonControl) {
        ButtonControl->targetGraphic =
            next && next->Background ? next->Background->GetGameObject().GetComponent<Engine::UI::Image>() : nullptr;
    }
    // Set as soon as the fade starts, so State and SetCounterText already refer to the incoming
    // look while IsChanging is true.
    _state = state;
}

void BoosterButton::Subscribe() {
    // A token of 0 means not subscribed; a second call adds no second listener, so one click acts
    // once.
    if (!ButtonControl || _clickToken) return;
    _clickToken = ButtonControl->onClick.Add([this] { OnClick(); });
}

void BoosterButton::Unsubscribe() {
    if (ButtonControl && _clickToken) ButtonControl->onClick.Remove(_clickToken);
    _clickToken = 0;
}

void BoosterButton::SendClick() {
    if (_sendAction) _sendAction(AnalyticsName());
}

void BoosterButton::OnClick() {
    if (_clickSound) _clickSound();
    SendClick();
}

void BoosterButton::OnDestroy() {
    // The listener holds `this`, so it is removed before the derived kind's own cleanup runs.
    Unsubscribe();
    OnDestroyed();
}

}  // namespace Harrowdeck::Boosters::UI
