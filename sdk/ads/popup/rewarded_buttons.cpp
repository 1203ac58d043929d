/*
 * Turns readiness and network checks into a button state, and that state into the look of the
 * widgets. Show must come first, because it stores the item and manager pointers that later
 * methods use without a check. ConfigureButton picks the starting state and a press runs
 * ClickLogic; either may start a countdown or a network check, which Update advances in steps of
 * one second. A wait ends in a popup callback, a new button state or an automatic click. The
 * cancel button has no wait and reports its press at once.
 */
#include "sdk/ads/popup/rewarded_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/rewarded/rewarded_manager.h"
#include "sdk/services/themes/theme_manager.h"

namespace Quillfern::Ads {

Engine::Color RewardedThemeColor(const char* key) {
    Themes::Color c;
    Themes::ThemeManager::GetColorStatic(key, c);
    return {c.r, c.g, c.b, c.a};
}

namespace {

// Widgets are optional: a null pointer here and in the Tint helpers just skips that part of the
// look.
void SetActive(Engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

void Tint(Engine::UI::Graphic* g, const char* key) {
    if (g) g->SetColor(RewardedThemeColor(key));
}

// The icon objects carry their picture on themselves.
void Tint(Engine::GameObject* o, const char* key) {
    if (o) Tint(o->GetComponent<Engine::UI::Graphic>().get(), key);
}

}  // namespace

// --- ad button ----------------------------------------------------------------

void RewardedAdButtonBase::Show(bool isNoAd, bool isForceAd, const RewardedItem& item, RewardedManager& manager) {
    // The fields are filled before ConfigureButton, which reads them at once. Item and Manager are
    // plain pointers, so both objects must outlive the button's use of them.
    IsNoAd = isNoAd;
    IsForceAd = isForceAd;
    Item = &item;
    Manager = &manager;
    // This is a copy: a later change of the manager's flag reaches the button at the next Show.
    IsFree = manager.IsFree;
    ConfigureButton();
}

void RewardedAdButton::ChooseButtonText() {
    if (!_buttonText) return;
    _buttonText->SetText(IsNoAd ? Manager->GetTextLocalized(RewardedLocalizationKeys::noads_tryagain_button)
                                : Manager->GetTextLocalized(Item->ButtonOkKey));
}

void RewardedAdButton::ConfigureButton() {
    ChooseButtonText();
    if (RewardedManager::IsReachable() || IsFree) {
        // The no-ad popup starts its countdown without a press. A free reward needs no video, so
        // it goes straight to good, even with no network.
        if (IsNoAd && !IsFree) {
            StartLoading(RewardedButtonAdState::loading_no_ad);
        } else {
            SetButtonState(RewardedButtonAdState::good);
        }
        return;
    }
    SetButtonState(RewardedButtonAdState::no_wifi);
    StartCheck();
}

void RewardedAdButton::Subscribe(std::function<void()> onAdClicked, std::function<void()> onTryUsed) {
    OnClickCallback = std::move(onAdClicked);
    OnTryUsedCallback = std::move(onTryUsed);
    // Token 0 means that no listener is attached. A repeated Subscribe replaces the callbacks but
    // does not add OnClick a second time, so one press stays one click.
    if (_button && _pressToken == 0) _pressToken = _button->onClick.Add([this] { OnClick(); });
}

void RewardedAdButton::Unsubscribe() {
    OnClickCallback = nullptr;
    if (_button && _pressToken != 0) _button->onClick.Remove(_pressToken);
    _pressToken = 0;
}

void RewardedAdButton::OnClick() {
    Manager->InvokeSoundRequested(SoundPlacement::click);
    Manager->SendAnalyticsPopupAction(AnalyticsAction::action);
    if (PressAnalytics) PressAnalytics();
    ClickLogic();
}

void RewardedAdButton::Invoke(const std::function<void()>& callback) {
    // The local copy keeps the function alive while it runs: a callback that calls Unsubscribe
    // clears OnClickCallback, and a std::function must not be destroyed during its own call. An
    // empty callback is skipped.
    if (auto copy = callback) copy();
}

void RewardedAdButton::ClickLogic() {
    if (IsFree || Manager->IsRewardedReady()) {
        Invoke(OnClickCallback);
    } else if (RewardedManager::IsReachable()) {
        StartLoading(IsNoAd ? RewardedButtonAdState::loading_no_ad : RewardedButtonAdState::loading);
    } else {
        SetButtonState(RewardedButtonAdState::no_wifi);
        StartCheck();
    }
}

void RewardedAdButton::StartLoading(RewardedButtonAdState state) {
    // Stopping the other wait first keeps _loading and _checking from both being true. _seconds is
    // set before SetButtonState because that call already writes the first number of the
    // countdown.
    Abort();
    _seconds = Manager->WaitSeconds();
    SetButtonState(state);
    _loading = true;
    _elapsed = 0;
}

void RewardedAdButton::StartCheck() {
    Abort();
    _checking = true;
    _elapsed = 0;
}

void RewardedAdButton::Update() {
    if (!_loading && !_checking) return;
    _elapsed += Engine::Time::DeltaTime();
    // Each full second takes one step, so a long frame catches up: 2.5 seconds on a fresh wait run
    // two steps, unless the first ends it, and leave 0.5 for the next frame.
    while ((_loading || _checking) && _elapsed >= 1.0) {
        _elapsed -= 1.0;
        if (_loading) {
            --_seconds;
            // Readiness is asked at each step, so the wait can end early. With a wait of 3 seconds
            // and no video, the text shows 3, 2, 1, 0 and the third step ends in
            // OnTryUsedCallback.
            if (Manager->IsRewardedReady()) {
                // The flag is cleared before the callback, so a new wait started inside it is not
                // cancelled afterwards.
                _loading = false;
                Invoke(OnClickCallback);
                return;
            }
            UpdateSpinnerText();
            if (_seconds <= 0) {
                _loading = false;
                Invoke(Manager->IsRewardedReady() ? OnClickCallback : OnTryUsedCallback);
                return;
            }
        } else if (RewardedManager::IsReachable()) {
            _checking = false;
            // When the network returns, a forced no-ad popup goes on by itself; otherwise the
            // button becomes good and waits for the player.
            if (IsNoAd && IsForceAd) {
                AutomaticClick();
            } else {
                SetButtonState(RewardedButtonAdState::good);
            }
            return;
        }
    }
}

// Goes straight to ClickLogic, so the sound and analytics of OnClick are not sent for a click the
// player did not make.
void RewardedAdButton::AutomaticClick() {
    Abort();
    ClickLogic();
}

void RewardedAdButton::Abort() {
    _loading = false;
    _checking = false;
}

void RewardedAdButton::Lock() {
    Abort();
    if (_button) _button->SetInteractable(false);
}

void RewardedAdButton::LockAndSetStub() {
    // good_stub has the look of good, but SetButtonState leaves the button interactable only in
    // good. Lock, by contrast, blocks the press and keeps the current look.
    Abort();
    SetButtonState(RewardedButtonAdState::good_stub);
}

void RewardedAdButton::UnlockAndSetActual() {
    ChooseButtonText();
    if (RewardedManager::IsReachable()) {
        SetButtonState(RewardedButtonAdState::good);
    } else {
        SetButtonState(RewardedButtonAdState::no_wifi);
        StartCheck();
    }
}

void RewardedAdButton::UpdateSpinnerText() {
    if (_spinnerTimerText) _spinnerTimerText->SetText(Manager->GetTextFixed(std::to_string(_seconds)));
}

void RewardedAdButton::SetButtonState(RewardedButtonAdState state) {
    // A destroyed component or a value outside 0 to 4 leaves both _state and the widgets as they
    // were.
    if (IsDestroyed() || static_cast<int>(state) < 0 || static_cast<int>(state) > 4) return;
    _state = state;
    const bool noWifi = state == RewardedButtonAdState::no_wifi;
    const bool loading = state == RewardedButtonAdState::loading || state == RewardedButtonAdState::loading_no_ad;
    const bool good = state == RewardedButtonAdState::good || state == RewardedButtonAdState::good_stub;
    // The two loading states differ here: loading keeps the active colours and the shadow, while
    // loading_no_ad looks disabled like no_wifi. None of these three accepts a press.
    const bool disabledLook = noWifi || state == RewardedButtonAdState::loading_no_ad;
    SetActive(_wifiIcon, noWifi);
    SetActive(_spinnerObject, loading);
    SetActive(_adsObject, good && !IsFree);
    if (_buttonShadow) {
        _buttonShadow->GetGameObject().SetActive(good || state == RewardedButtonAdState::loading);
        if (!noWifi) Tint(_buttonShadow, "rw_btn_ok_shadow");
    }
    if (_button) _button->SetInteractable(state == RewardedButtonAdState::good);
    Tint(_buttonBg, disabledLook ? "rw_main_disabled" : "rw_main");
    const char* callout = disabledLook ? "rw_callout_disabled" : "rw_callout";
    Tint(_buttonText, callout);
    if (good) Tint(_adsObject, callout);
    if (noWifi) Tint(_wifiIcon, callout);
    Tint(_spinnerImage, callout);
    Tint(_spinnerTimerText, callout);
    if (loading) UpdateSpinnerText();
    // This replaces the normal label, which returns when ChooseButtonText runs again, as it does
    // in UnlockAndSetActual.
    if (state == RewardedButtonAdState::loading_no_ad && _buttonText) {
        _buttonText->SetText(Manager->GetTextLocalized(RewardedLocalizationKeys::noads_loadingad_button));
    }
}

// --- cancel button --------------------------------------------------------------

void RewardedCancelButton::Show(bool isNoAd, const RewardedItem& item, RewardedManager& manager, bool isCross) {
    IsNoAd = isNoAd;
    Item = &item;
    Manager = &manager;
    _isCross = isCross;
    ConfigureText();
    OnShow();
}

void RewardedCancelButton::ConfigureText() {
    if (!_text || _isCross) return;
    _text->SetText(IsNoAd ? Manager->GetTextLocalized(RewardedLocalizationKeys::noads_cancel_button)
                          : Manager->GetTextLocalized(Item->ButtonCancelKey));
}

void RewardedCancelButton::Subscribe(std::function<void()> onClick, std::function<void()> onClickCross) {
    ClickCallback = std::move(onClick);
    ClickCrossCallback = std::move(onClickCross);
    if (_button && _pressToken == 0) _pressToken = _button->onClick.Add([this] { OnClick(); });
}

void RewardedCancelButton::Unsubscribe() {
    // ClickCrossCallback stays set, so a cross press whose first callback unsubscribes still runs
    // the second.
    ClickCallback = nullptr;
    if (_button && _pressToken != 0) _button->onClick.Remove(_pressToken);
    _pressToken = 0;
}

void RewardedCancelButton::SetInteractable(bool value) {
    if (_button) _button->SetInteractable(value);
}

void RewardedCancelButton::OnClick() {
    Manager->InvokeSoundRequested(SoundPlacement::click);
    Manager->SendAnalyticsPopupAction(AnalyticsAction::close);
    if (auto click = ClickCallback) click();
    if (_isCross) {
        if (auto cross = ClickCrossCallback) cross();
    }
}

// --- special button -------------------------------------------------------------

void RewardedSpecialButtonBase::Show(bool isNoAd, const RewardedItem& item, RewardedManager& manager) {
    _isNoAd = isNoAd;
    _rewardedItem = &item;
    // The context is stored before OnShow so that an override can already use it.
    _rewardedManager = &manager;
    OnShow();
}

void RewardedSpecialButtonBase::InvokeAnalyticAction() {
    _rewardedManager->SendAnalyticsPopupAction(AnalyticsAction::custom_button);
}

}  // namespace Quillfern::Ads
