/*
 * Adds the game's placements, status bar handling and pacing to the AdsManager base class.
 * Placements become the native module's strings and go to the base class, whose state changes come
 * back through the overridden handlers. Pacing counts the seconds since SetGsInterTimestamp, less
 * the time without focus, and IsProgressInterstitialReady compares them with the configured delay.
 * Until both providers and the event manager are set, banner requests are dropped and no
 * in-progress interstitial counts as ready.
 */
#include "game/shop/ads/ads_manager_harrowdeck.h"

#include <algorithm>
#include <stdexcept>

#include "game/session/core/game_counters.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/local_clock.h"
#include "game/shop/ads/gs_inter_data_provider.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Shop {

AdsManagerHarrowdeck::AdsManagerHarrowdeck(std::shared_ptr<Quillfern::Native::IQuillUtils> quillUtils,
                                           const Session::ILocalClock& clock)
    : _quillUtils(std::move(quillUtils)), _clock(clock) {}

std::int64_t AdsManagerHarrowdeck::SecondsNow() const {
    return _clock.UnixSeconds();
}

void AdsManagerHarrowdeck::OnNativeModuleInitialized() {
    // All four ad kinds are switched on before the base class handles the initialization.
    SetIsCrossPromoEnable(true);
    SetIsBannerEnable(true);
    SetIsInterstitialEnable(true);
    SetIsRewardedEnable(true);
    AdsManager::OnNativeModuleInitialized();
}

void AdsManagerHarrowdeck::ShowBanner(QuillBannerPosition position, const std::string& placement) {
    if (IsRequiredClassesInitialized()) AdsManager::ShowBanner(position, placement);
}

bool AdsManagerHarrowdeck::ShowInterstitial(const std::string& placement) {
    if (!AdsManager::ShowInterstitial(placement)) return false;
    // Remembered only once the base class has accepted the request, so that closing the ad brings
    // the bar back only if it was visible before.
    _isStatusBar = _quillUtils && _quillUtils->IsStatusBarShowLastInvoke();
    if (_isStatusBar) _quillUtils->HideStatusBar();
    return true;
}

void AdsManagerHarrowdeck::OnRewardedStateChanged(AdState state) {
    AdsManager::OnRewardedStateChanged(state);
    SetCurrentAdState(state);
}

void AdsManagerHarrowdeck::OnInterstitialStateChanged(AdState state) {
    AdsManager::OnInterstitialStateChanged(state);
    SetCurrentAdState(state);
    if (state == AdState::closed && _isStatusBar && _quillUtils) _quillUtils->ShowStatusBar();
}

// --- placements -----------------------------------------------------------------

bool AdsManagerHarrowdeck::IsPlacementAvailable(AdPlacement placement) const {
    return std::find(_availablePlacements.begin(), _availablePlacements.end(), placement) != _availablePlacements.end();
}

const char* AdsManagerHarrowdeck::PlacementName(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::None:
            return "None";
        case AdPlacement::LevelStart:
            return "LevelStart";
        case AdPlacement::GameWin:
            return "GameWin";
        case AdPlacement::Waste:
            return "Waste";
        case AdPlacement::Foundation:
            return "Foundation";
        case AdPlacement::SpiderDealCards:
            return "SpiderDealCards";
        case AdPlacement::SpiderFoundation:
            return "SpiderFoundation";
    }
    return "";
}

// The four in-progress placements share one string. None and values outside the enum throw: None
// is reported by name, while a value such as 9 has an empty name and is reported as its number.
std::string AdsManagerHarrowdeck::GetPlacementStringByPlacement(AdPlacement placement) {
    if (placement == AdPlacement::LevelStart) return InterstitialPlacement::LEVEL_START;
    if (placement == AdPlacement::GameWin) return InterstitialPlacement::LEVEL_COMPLETED;
    if (IsInProgressPlacement(placement)) return InterstitialPlacement::GAMESCREEN_PROGRESS;
    const std::string name = PlacementName(placement);
    throw std::invalid_argument("No implementation for " +
                                (name.empty() ? std::to_string(static_cast<int>(placement)) : name));
}

bool AdsManagerHarrowdeck::ShowInterstitial(AdPlacement placement) {
    return ShowInterstitial(GetPlacementStringByPlacement(placement));
}

void AdsManagerHarrowdeck::ShowInterstitial(AdPlacement placement, AdStateEventHandler callback) {
    // Checked before the name is looked up, so an unlisted placement reaches the callback as noads
    // instead of throwing.
    if (!IsPlacementAvailable(placement)) {
        if (callback) callback(AdState::noads);
        return;
    }
    if (IsInProgressPlacement(placement) && OnTryInterstitialStart) OnTryInterstitialStart();
    // The callback holds its own reference to the utils and does not capture this, so it does not
    // depend on the manager's lifetime.
    auto utils = _quillUtils;
    AdsManager::ShowInterstitial(GetPlacementStringByPlacement(placement),
                                 [utils, callback = std::move(callback)](AdState state) {
                                     if (utils && state == AdState::closed) utils->ShowStatusBar();
                                     if (utils && state == AdState::showing) utils->HideStatusBar();
                                     if (callback) callback(state);
                                 });
}

bool AdsManagerHarrowdeck::ShowInProgressInterstitialReadyFalse() {
    return ShowInterstitial(std::string(InterstitialPlacement::GAMESCREEN_PROGRESS_IS_READY_FALSE));
}

bool AdsManagerHarrowdeck::IsInterstitialReady(AdPlacement placement) {
    return IsInterstitialReady(GetPlacementStringByPlacement(placement));
}

// --- pacing ---------------------------------------------------------------------

bool AdsManagerHarrowdeck::IsRequiredClassesInitialized() const {
    return _gsInterDataProvider && _eventManagerHarrowdeck && _finishedDealsProvider;
}

// Starts a new wait. Background time gathered so far belongs to the previous one and is dropped
// with it.
void AdsManagerHarrowdeck::SetGsInterTimestamp() {
    _gsInterTimestamp = SecondsNow();
    _backgroundGsInterDiff = 0;
    _backgroundTime = 0;
}

void AdsManagerHarrowdeck::OnApplicationFocusChanged(bool hasFocus) {
    if (!_eventManagerHarrowdeck || !_finishedDealsProvider || !_gsInterDataProvider) return;
    if (!_gsInterDataProvider->InterstitialsInProgressEnabled()) return;
    if (!hasFocus) {
        // Zero means that no focus loss is pending, which is what the check on regaining focus
        // relies on.
        _backgroundTime = SecondsNow();
        return;
    }
    if (_backgroundTime != 0) {
        _backgroundGsInterDiff += SecondsNow() - _backgroundTime;
        // Counted once: a second regain without a loss adds nothing.
        _backgroundTime = 0;
    }
}

bool AdsManagerHarrowdeck::IsProgressInterstitialReady() const {
    if (!IsRequiredClassesInitialized()) return false;
    // Only time in the foreground counts: with the timestamp at 1000, the clock at 1200 and 50
    // seconds in the background, 150 have elapsed.
    const std::int64_t elapsed = SecondsNow() - _gsInterTimestamp - _backgroundGsInterDiff;
    const auto& data = *_gsInterDataProvider;
    const std::int32_t finished = _finishedDealsProvider->FinishedDeals();
    if (data.GsInterNewDelaysEnabled() && data.AreNewDelaysValid()) {
        // The new delays depend on the number of finished deals, and a count without a delay of
        // its own is never ready, however long the wait.
        return data.HasNewDelay(finished) && elapsed >= data.InterstitialInProgressDelay(finished);
    }
    // The older rule needs enough opened win screens, enough finished deals and the fixed delay
    // together. A MinDeals below 1 turns the deals condition off.
    return _eventManagerHarrowdeck->OpenedWinScreensCount() >= data.MinSolved() &&
           (data.MinDeals() < 1 || finished >= data.MinDeals()) && elapsed >= data.GsInterDelay();
}

}  // namespace Harrowdeck::Shop
