/*
 * Shows one error toast per showing of a screen when an award of a followed type fails to load.
 * OnShowScreen() resets the state, sets up the toast and starts listening; the award types are
 * added after it, because it clears them. A failure that arrives before Subscribe() is only
 * remembered, and Subscribe() then shows the toast. The toast goes away by its timer, through the
 * handler in its settings, or when the screen is hidden.
 */
#include "sdk/awards/ui/toast/awards_toast_controller.h"

#include <algorithm>

#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/ui/toast/awards_palette.h"

namespace Quillfern::Awards {

AwardsToastController::AwardsToastController(AwardsManager& awardManager, UI::ToastController& toastController)
    : _awardManager(awardManager), _toastController(toastController) {
    _awardTypes.reserve(2);
}

AwardsToastController::~AwardsToastController() {
    // The timer's callback captures this object, so it must not fire after destruction.
    KillTimer();
}

void AwardsToastController::KillTimer() {
    _autoHideTimer.Kill();
    _autoHideTimer = {};
}

void AwardsToastController::OnShowScreen() {
    _awardTypes.clear();
    _subscribed = _requested = false;
    KillTimer();
    ConfigureBaseSettings();
    // The card takes its resting place from where it stands, and an animated
    // hide leaves it slid out of view: back to rest before it is set up again.
    if (_toastInitialized) _toastController.PlayHide({}, false);
    _toastController.OnInit(_settings);
    _toastInitialized = true;
    _loadFail = _awardManager.AwardLoadFail.Subscribe(
        [this](DataTypes::AwardType type, std::uint32_t id) { OnAwardLoadFail(type, id); });
}

void AwardsToastController::ConfigureBaseSettings() {
    Palette::Configure();
    // The settings are built anew for each showing, so they pick up the palette's colours as they
    // are after a theme change.
    _settings = UI::ToastControllerSettings(
        "", "",
        [this] {
            // Stops the timer first, so that it does not ask for a second hide after this one.
            KillTimer();
            if (auto* sounds = _awardManager.Sounds()) sounds->SoundRequest(AwardsSoundPlacements::click);
            _toastController.PlayHide({}, true);
        },
        Palette::awards_toast_bg, Palette::awards_toast_icon_bg, Palette::awards_toast_icon,
        Palette::awards_toast_title, Palette::awards_toast_description, Palette::awards_toast_btn_bg,
        Palette::awards_toast_btn_icon);
}

void AwardsToastController::Subscribe() {
    _toastController.OnSubscribe();
    _subscribed = true;
    if (_requested) {
        _requested = false;
        ShowToastInternal();
    }
}

void AwardsToastController::Unsubscribe() {
    _loadFail.Reset();
    _toastController.OnUnsubscribe();
    _subscribed = false;
}

void AwardsToastController::AddAwardType(DataTypes::AwardType awardType) {
    // A type is listed once, however often it is added.
    if (std::find(_awardTypes.begin(), _awardTypes.end(), awardType) == _awardTypes.end()) {
        _awardTypes.push_back(awardType);
    }
}

void AwardsToastController::SetAwardType(DataTypes::AwardType awardType) {
    _awardTypes.assign(1, awardType);
}

void AwardsToastController::RemoveAwardType(DataTypes::AwardType awardType) {
    _awardTypes.erase(std::remove(_awardTypes.begin(), _awardTypes.end(), awardType), _awardTypes.end());
}

void AwardsToastController::OnHideScreen(bool animated) {
    KillTimer();
    _toastController.PlayHide({}, animated);
}

void AwardsToastController::OnUnloadScreen() {
    _toastController.OnUnload();
}

void AwardsToastController::OnAwardLoadFail(DataTypes::AwardType awardType, std::uint32_t /*id*/) {
    if (std::find(_awardTypes.begin(), _awardTypes.end(), awardType) == _awardTypes.end()) {
        return;
    }
    // One toast per showing.
    _loadFail.Reset();
    if (_subscribed) {
        ShowToastInternal();
    } else {
        _requested = true;
    }
}

void AwardsToastController::ShowToastInternal() {
    ToastType type = ToastType::error;
    _awardManager.ConfigureToastTexts(_settings, type);
    // OnInit() ran before these texts were chosen, so they are handed to the toast now, before it
    // slides in.
    _toastController.OnLanguageChange(_settings.TitleText, _settings.DescriptionText);
    Analytics::ToastShow(type);
    _toastController.PlayShow({}, true);
    KillTimer();
    // Unscaled time lets the toast leave on schedule even while the game's time scale is slowed or
    // zero.
    _autoHideTimer = Engine::Anim::DelayedCall(AutoHideSeconds, [this] {
                         // The call has just fired, so its handle is dropped and a later
                         // KillTimer() finds an empty one.
                         _autoHideTimer = {};
                         _toastController.PlayHide({}, true);
                     }).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

}  // namespace Quillfern::Awards
