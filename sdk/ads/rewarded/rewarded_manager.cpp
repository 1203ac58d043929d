/*
 * Runs a rewarded request as a small state machine. GetReward resolves the key to an item, then
 * either starts the video or asks the UI adapter for a popup, which comes back through ShowReward,
 * ShowBySpecial or ForceComplete. Ad states arrive by subscription in OnRewardedCallback, which
 * turns them into reports for the caller and, for requests made from the popup, into calls to its
 * listener. The flags _isAccepted, _isSpecial and _isOpenedFromPopup are shared by these paths and
 * decide the count, the analytics status and who ends the request. Init must run before the first
 * request.
 */
#include "sdk/ads/rewarded/rewarded_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/network_reachability.h"
#include "sdk/ads/i_ads_manager.h"
#include "sdk/native/analytics/quill_fern_analytics.h"
#include "sdk/native/config/i_config_controller.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"

namespace Quillfern::Ads {

using Native::QuillFernAnalytics;

// By now the weak pointers handed to the ad and popup handlers have expired, so a handler that
// still fires finds no manager and does nothing.
RewardedManager::~RewardedManager() {
    Unsubscribe();
}

// A shared_ptr must already own the manager, or shared_from_this throws std::bad_weak_ptr. Free
// keys are cleared here, so SetFreeStatus belongs after Init.
void RewardedManager::Init(RewardedManagerSetup setup, RewardedManagerSettings settings) {
    _adsManager = setup.Ads;
    _configController = setup.ConfigController;
    _uiAdapter = std::move(setup.UiAdapter);
    _localization = setup.Localization;
    _settings = std::move(settings);
    _freeToGet.clear();
    RewardedManagerContext::Bind<RewardedManager>(shared_from_this());
}

// Adds a key only when it is absent, so the list holds no duplicates and a single erase is enough
// to remove it. A change takes effect with the next GetReward, which is where IsFree is computed.
void RewardedManager::SetFreeStatus(const std::string& rewardKey, bool isFree) {
    auto it = std::find(_freeToGet.begin(), _freeToGet.end(), rewardKey);
    if (isFree && it == _freeToGet.end()) _freeToGet.push_back(rewardKey);
    if (!isFree && it != _freeToGet.end()) _freeToGet.erase(it);
}

// The static empty string gives the reference something to point at while no item is chosen.
// Otherwise it refers into _rewardedItem and lasts only until the next request replaces that item.
const std::string& RewardedManager::Placement() const {
    static const std::string none;
    return _rewardedItem ? _rewardedItem->Placement : none;
}

// --- request ----------------------------------------------------------------

void RewardedManager::GetReward(const std::string& rewardKey, RewardCallback callback, bool overrideSorting,
                                std::int32_t sortingOrder) {
    GetReward(rewardKey, 0, std::string(), std::move(callback), overrideSorting, sortingOrder);
}

void RewardedManager::GetReward(const std::string& rewardKey, std::int32_t countRewards, RewardCallback callback,
                                bool overrideSorting, std::int32_t sortingOrder) {
    GetReward(rewardKey, countRewards, std::string(), std::move(callback), overrideSorting, sortingOrder);
}

void RewardedManager::GetReward(const std::string& rewardKey, std::int32_t countRewards,
                                const std::string& countRewardFormatted, RewardCallback callback, bool overrideSorting,
                                std::int32_t sortingOrder) {
    // Clearing IsAborted lets a request made after Abort hear ad states again; OnRewardedCallback
    // drops them all while the flag is set.
    IsAborted = false;
    _isAccepted = false;
    _isSpecial = false;
    // Stored ahead of the lookup so that an unknown key is reported to the new caller and not to
    // the previous one.
    _callback = std::move(callback);
    const auto* item = _settings.GetItemByKey(rewardKey);
    if (!item) {
        _rewardedItem.reset();
        const std::string message = "[Rewarded] reward key \"" + rewardKey + "\" not exist in settings";
        Report(RewardedState::Error, 0, std::make_shared<Core::MessageFallbackData>(message));
        return;
    }
    // The item is held by value, so SetSettings may replace the table during a request without
    // leaving a dangling pointer behind.
    _rewardedItem = *item;
    // For an item with CountRewards 3, a requested 0 or -2 gives 3, while a requested 5 gives 5.
    CountRewards = countRewards < 1 ? item->CountRewards : countRewards;
    CountRewardsFormatted = countRewardFormatted;
    UseCountRewardsFormatted = !countRewardFormatted.empty();
    IsFree = std::find(_freeToGet.begin(), _freeToGet.end(), item->Key) != _freeToGet.end();
    if (!item->ShowPopup) {
        // SendAnalyticsPopupOpen does not run on this path, so the values it would set are set
        // here. Without them the status event would carry the type and tries of an earlier popup.
        _lastPopup = AnalyticsPopup::no_popup;
        _tries = 1;
        ShowReward(false, nullptr, overrideSorting, sortingOrder);
        return;
    }
    Reason = OpenReason::show_popup;
    OpenPopup(overrideSorting, sortingOrder);
}

// Needs a chosen item, because the title flag is read from _rewardedItem without a check.
// GetReward sets the item before it comes here.
void RewardedManager::OpenPopup(bool overrideSorting, std::int32_t sortingOrder) {
    if (!_uiAdapter) return;
    // The settings carry weak pointers only. The manager owns the adapter, so a strong pointer
    // kept by the adapter would form a cycle and neither would be destroyed.
    std::weak_ptr<RewardedManager> weak = weak_from_this();
    RewardedPopupVcSettings settings;
    settings.Manager = weak;
    settings.CloseAction = [weak] {
        if (auto self = weak.lock()) self->OnPopupClose();
    };
    settings.BackAction = [weak] {
        if (auto self = weak.lock()) self->OnPopupBack();
    };
    settings.OverrideSorting = overrideSorting;
    settings.SortingOrder = sortingOrder;
    settings.IsTitleEnabled = _rewardedItem->IsTitleEnabled;
    settings.ClickCrossAction = [weak] {
        if (auto self = weak.lock()) self->OnPopupCrossClick();
    };
    std::weak_ptr<IRewardedUiAdapter> adapter = _uiAdapter;
    settings.MaskTargetGetter = [adapter]() -> Engine::UI::RectTransform* {
        auto a = adapter.lock();
        return a ? a->GetMaskTarget() : nullptr;
    };
    _uiAdapter->OpenPopup(settings);
}

// --- video ------------------------------------------------------------------

void RewardedManager::ShowReward(bool fromPopup, AdStateEventHandler onAdCallback, bool overrideSorting,
                                 std::int32_t sortingOrder) {
    // Ad states can arrive after this call has returned, so the listener, the mode and the sorting
    // are kept in members. The flags are reset so that a new try from the popup starts as not
    // accepted.
    _onAdCallback = std::move(onAdCallback);
    _isAccepted = false;
    _isSpecial = false;
    _isOpenedFromPopup = fromPopup;
    _overrideSorting = overrideSorting;
    _sortingOrder = sortingOrder;
    if (IsFree) {
        ForceComplete();
        return;
    }
    // Subscribing comes before the show call, so a state raised during that call is heard too.
    Subscribe();
    // A missing ads manager and a refused show both enter the noads branch directly, giving one
    // place that decides between a free grant and a popup.
    if (!_adsManager || !_adsManager->ShowRewardedVideo(Placement())) OnRewardedCallback(AdState::noads);
}

// Keeps at most one subscription: a repeated try finds the existing one and returns, so no state
// is handled twice.
void RewardedManager::Subscribe() {
    if (_subscription || !_adsManager) return;
    std::weak_ptr<RewardedManager> weak = weak_from_this();
    _subscription = _adsManager->RewardedStateChanged().Subscribe([weak](AdState state) {
        if (auto self = weak.lock()) self->OnRewardedCallback(state);
    });
}

void RewardedManager::Unsubscribe() {
    if (!_subscription || !_adsManager) return;
    _subscription.Reset();
}

// Calls a copy, since the listener may start another try or abort, and both replace _onAdCallback
// while it is running.
void RewardedManager::PassToListener(AdState state) {
    if (auto listener = _onAdCallback) listener(state);
}

void RewardedManager::OnRewardedCallback(AdState state) {
    if (IsAborted) return;
    switch (state) {
        case AdState::noads:
            // Comes before the reports because a callback that starts the next request on
            // FinallyDone subscribes anew, and a later Unsubscribe would cut that request off.
            Unsubscribe();
            // The popup handles its own failed tries and calls GrantFreeAfter once they suffice,
            // so nothing is reported to the caller here.
            if (_isOpenedFromPopup) {
                PassToListener(AdState::noads);
                return;
            }
            // Without a popup exactly one try has failed at this point, so only FreeAfter 1 is
            // reached. With FreeAfter 2 the no-ads popup opens, and its count of tries starts at
            // 1.
            if (_rewardedItem && _rewardedItem->FreeAfter == 1) {
                _isAccepted = true;
                InvokeCompleted(IsFree, true, _isSpecial);
                InvokeFinallyDone();
                return;
            }
            Reason = OpenReason::no_ads;
            OpenPopup(_overrideSorting, _sortingOrder);
            return;
        case AdState::shown:
            if (_isOpenedFromPopup) PassToListener(state);
            Report(RewardedState::ShownAd);
            return;
        case AdState::completed:
            // Set before InvokeCompleted, whose status event reads it. The subscription stays, as
            // closed is still to come.
            _isAccepted = true;
            if (_isOpenedFromPopup) PassToListener(state);
            InvokeCompleted(IsFree, false, _isSpecial);
            return;
        case AdState::closed:
            Unsubscribe();
            Report(RewardedState::ClosedAd);
            // For a popup request the popup still has to close, so FinallyDone is left to its own
            // InvokeFinallyDone call.
            if (_isOpenedFromPopup) {
                PassToListener(AdState::closed);
            } else {
                InvokeFinallyDone();
            }
            return;
        default:
            return;
    }
}

// Replays the completed and closed steps of a watched video within this call, without ShownAd and
// without touching the subscription.
void RewardedManager::ForceComplete() {
    _isAccepted = true;
    if (_isOpenedFromPopup) PassToListener(AdState::completed);
    InvokeCompleted(IsFree, false, _isSpecial);
    Report(RewardedState::ClosedAd);
    if (_isOpenedFromPopup) {
        PassToListener(AdState::closed);
    } else {
        InvokeFinallyDone();
    }
}

// Sets the flags itself and skips ShowReward, which would clear _isSpecial and so lose the special
// count.
void RewardedManager::ShowBySpecial(AdStateEventHandler onAdCallback) {
    _isSpecial = true;
    _isAccepted = false;
    _isOpenedFromPopup = true;
    _onAdCallback = std::move(onAdCallback);
    ForceComplete();
}

// Reports the grant only; closing the popup and FinallyDone follow separately. Marking it accepted
// keeps InvokeFinallyDone from sending a second status.
void RewardedManager::GrantFreeAfter() {
    _isAccepted = true;
    InvokeCompleted(IsFree, true, false);
}

// OnAborted is raised last, so a handler may start a new request without this method wiping its
// callback or subscription.
void RewardedManager::Abort() {
    IsAborted = true;
    _callback = nullptr;
    _onAdCallback = nullptr;
    Unsubscribe();
    OnAborted.Raise();
}

bool RewardedManager::IsRewardedReady() const {
    return _adsManager && _adsManager->IsRewardedReady(Placement());
}

bool RewardedManager::IsReachable() {
    return Engine::NetworkReachability::HasInternet();
}

// Without a config controller the built-in default decides; any value other than 1 means no.
bool RewardedManager::NeedForceAttempt() const {
    const auto value = _configController ? _configController->GetConfigValue<std::int32_t>(
                                               RewardedConstants::ImmediateShowAttemptKey,
                                               RewardedConstants::ImmediateShowAttemptDefault)
                                         : RewardedConstants::ImmediateShowAttemptDefault;
    return value == 1;
}

void RewardedManager::OnPopupClose() {
    if (_uiAdapter) _uiAdapter->PopupClose();
}
void RewardedManager::OnPopupBack() {
    if (_uiAdapter) _uiAdapter->PopupBack();
}
void RewardedManager::OnPopupCrossClick() {
    if (_uiAdapter) _uiAdapter->PopupCrossClick();
}

// --- reporting ----------------------------------------------------------------

void RewardedManager::Report(RewardedState state, std::int32_t count, std::shared_ptr<Core::IFallbackData> fallback,
                             std::optional<RewardedAdditionalData> data) {
    // A copy: the callback may start the next request.
    if (auto callback = _callback) callback(state, count, std::move(fallback), data);
}

// The caller sets _isAccepted first. The status goes out before the report, since the callback may
// start a new request and change the item and flags the event reads.
void RewardedManager::InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial) {
    SendAnalyticsPopupStatus();
    // With CountRewards 3 and SpecialCountReward 10, a special grant reports 10 and any other
    // grant 3.
    const std::int32_t count = isSpecial && _rewardedItem ? _rewardedItem->SpecialCountReward : CountRewards;
    Report(RewardedState::CompletedAd, count, nullptr, RewardedAdditionalData{isFreeKey, isFreeAfter});
}

void RewardedManager::InvokeFinallyDone() {
    // An accepted request already sent its status in InvokeCompleted, so only a cancelled or
    // early-closed one sends it here.
    if (!_isAccepted) SendAnalyticsPopupStatus();
    Report(RewardedState::FinallyDone);
}

// --- analytics ----------------------------------------------------------------

void RewardedManager::SendAnalyticsPopupOpen() {
    // The no-ads popup follows a video that already failed, hence one try; the offer popup starts
    // at none. _tries feeds the status event, _attempts the action event.
    _tries = Reason == OpenReason::no_ads ? 1 : 0;
    _attempts = 0;
    const bool reachable = IsReachable();
    const bool ready = IsRewardedReady();
    if (Reason == OpenReason::show_popup) {
        _lastReason = ready ? AnalyticsShowReason::success
                            : (!reachable ? AnalyticsShowReason::no_internet : AnalyticsShowReason::no_ads);
        const auto& item = *_rewardedItem;
        // Any custom part outweighs the graphic flag, so a graphic popup with its own cancel
        // button counts as custom.
        if (item.IsCustomContent || item.IsCustomAdButton || item.IsCustomCancelButton) {
            _lastPopup = AnalyticsPopup::custom;
        } else {
            _lastPopup = item.IsGraphicPopup ? AnalyticsPopup::icon_based : AnalyticsPopup::text_based;
        }
    } else {
        _lastPopup = AnalyticsPopup::no_ads;
        // Readiness does not alter the reason here: a video that has loaded since the failure
        // still gives no_ads, with is_ready 1.
        _lastReason = reachable ? AnalyticsShowReason::no_ads : AnalyticsShowReason::no_internet;
    }
    QuillFernAnalytics::Create("rewarded_popup_open")
        .AddParam("reason", std::string(AnalyticsShowReasonName(_lastReason)))
        .AddParam("placement", Placement())
        .AddParam("is_ready", ready ? 1 : 0)
        .AddParam("type", std::string(AnalyticsPopupName(_lastPopup)))
        .Send(false, "SendAnalyticsPopupOpen");
}

// Counts before sending, so the first press carries attempt 1. A custom button followed by the ad
// button gives attempts 1 and 2 but adds one try; close adds neither. The reason stays as it was
// at opening, while is_ready is asked afresh.
void RewardedManager::SendAnalyticsPopupAction(AnalyticsAction action) {
    if (action == AnalyticsAction::custom_button) ++_attempts;
    if (action == AnalyticsAction::action) {
        ++_tries;
        ++_attempts;
    }
    QuillFernAnalytics::Create("rewarded_popup_action")
        .AddParam("action", std::string(AnalyticsActionName(action)))
        .AddParam("attempt", _attempts)
        .AddParam("reason", std::string(AnalyticsShowReasonName(_lastReason)))
        .AddParam("placement", Placement())
        .AddParam("is_ready", IsRewardedReady() ? 1 : 0)
        .AddParam("type", std::string(AnalyticsPopupName(_lastPopup)))
        .Send(false, "SendAnalyticsPopupAction");
}

void RewardedManager::SendAnalyticsPopupStatus() {
    // 0 means nothing was granted, 1 an ordinary or free grant, 2 the special button. The special
    // flag counts only once accepted.
    const int state = !_isAccepted ? 0 : (_isSpecial ? 2 : 1);
    QuillFernAnalytics::Create("rewarded_popup_status")
        .AddParam("placement", Placement())
        .AddParam("type", std::string(AnalyticsPopupName(_lastPopup)))
        .AddParam("state", state)
        .AddParam("attempt", _tries)
        .Send(false, "SendAnalyticsPopupStatus");
}

// --- texts --------------------------------------------------------------------

bool RewardedManager::IsArabic() const {
    return _localization && _localization->IsArabic();
}

std::string RewardedManager::GetTextFixed(const std::string& text) const {
    if (!IsArabic()) return text;
    // IsArabic is true only with a localization present, so the pointer needs no second check.
    return Localization::ArabicShaper::Shape(text, false, _localization->UseHindu(), false, true);
}

std::string RewardedManager::GetTextLocalized(const std::string& key) const {
    return GetTextFixed(_localization ? _localization->GetValueByKey(key) : std::string());
}

std::string RewardedManager::GetTextLocalized(const std::string& key, const std::string& argument) const {
    const std::string format = _localization ? _localization->GetValueByKey(key) : std::string();
    std::string text;
    // The format is known only at run time, so fmt checks it here and throws on a mismatch. "Get
    // {}" with "3" becomes "Get 3"; "Get {1}" asks for a second argument and is shown unchanged.
    // Shaping follows, so it covers the inserted argument too.
    try {
        text = fmt::format(fmt::runtime(format), argument);
    } catch (const fmt::format_error&) {
        text = format;  // a damaged text shows as it stands
    }
    return GetTextFixed(text);
}

}  // namespace Quillfern::Ads
