#pragma once
// RewardedManager: one reward-for-video request by reward key at a time.
// The caller names a key and passes one callback; the manager looks the item
// up, opens the offer popup (through the host's UI adapter) or goes straight
// to the video through the ads facade, falls back to the no-video popup or a
// free grant, grants free keys without a video, sends the popup analytics and
// reports every step. The caller grants the reward on CompletedAd with the
// count the callback carries.
//
// Sequences the callback sees:
//   key not in the settings            Error (message fallback naming the key)
//   no popup, watched                  ShownAd, CompletedAd, ClosedAd, FinallyDone
//   no popup, closed early             ShownAd, ClosedAd, FinallyDone
//   no popup, free key                 CompletedAd (IsFreeKey), ClosedAd, FinallyDone
//   no popup, no video, FreeAfter 1    CompletedAd (IsFreeAfter), FinallyDone
//   no popup, no video, otherwise      the no-ads popup: PopupShown, then as below
//   popup, watched                     PopupShown, ShownAd, CompletedAd, ClosedAd, ClosedPopup, FinallyDone
//   popup, cancelled                   PopupShown, ClosedPopup, FinallyDone
//   popup, tries reach FreeAfter       PopupShown, CompletedAd (IsFreeAfter), ClosedPopup, FinallyDone
//   popup, special button              PopupShown, CompletedAd (special count), ClosedAd, ClosedPopup, FinallyDone
//   aborted                            nothing after the abort
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/ad_types.h"
#include "sdk/ads/rewarded/rewarded_types.h"
#include "sdk/core/event.h"

namespace Quillfern::Native {
class IConfigController;
}
namespace Quillfern::Localization {
class ILocalizationController;
}

namespace Quillfern::Ads {

class IAdsManager;

struct RewardedManagerSetup {
    IAdsManager* Ads = nullptr;
    Native::IConfigController* ConfigController = nullptr;  // may be null: remote defaults
    std::shared_ptr<IRewardedUiAdapter> UiAdapter;
    // The texts; may be null (every text is then empty).
    Localization::ILocalizationController* Localization = nullptr;
};

class RewardedManager : public std::enable_shared_from_this<RewardedManager> {
public:
    RewardedManager() = default;
    ~RewardedManager();
    RewardedManager(const RewardedManager&) = delete;
    RewardedManager& operator=(const RewardedManager&) = delete;

    // Keeps the collaborators and settings and binds the manager in
    // RewardedManagerContext (a second manager there throws std::logic_error).
    void Init(RewardedManagerSetup setup, RewardedManagerSettings settings);
    void SetSettings(RewardedManagerSettings settings) { _settings = std::move(settings); }
    void SetFreeStatus(const std::string& rewardKey, bool isFree);

    // A count below 1 means the item's CountRewards; a non-empty formatted
    // text replaces the count in the popup's counters.
    void GetReward(const std::string& rewardKey, RewardCallback callback, bool overrideSorting = false,
                   std::int32_t sortingOrder = 0);
    void GetReward(const std::string& rewardKey, std::int32_t countRewards, RewardCallback callback,
                   bool overrideSorting = false, std::int32_t sortingOrder = 0);
    void GetReward(const std::string& rewardKey, std::int32_t countRewards, const std::string& countRewardFormatted,
                   RewardCallback callback, bool overrideSorting = false, std::int32_t sortingOrder = 0);
    // Cancels the running request: nothing more is reported.
    void Abort();

    // --- used by the popup and its buttons -------------------------------------
    void ShowReward(bool fromPopup, AdStateEventHandler onAdCallback, bool overrideSorting, std::int32_t sortingOrder);
    void ShowBySpecial(AdStateEventHandler onAdCallback);
    void ForceComplete();
    [[nodiscard]] bool IsRewardedReady() const;
    [[nodiscard]] static bool IsReachable();
    [[nodiscard]] bool NeedForceAttempt() const;
    [[nodiscard]] std::int32_t WaitSeconds() const { return _settings.WaitSeconds(); }
    void OnPopupClose();
    void OnPopupBack();
    void OnPopupCrossClick();
    void InvokePopupShown() { Report(RewardedState::PopupShown); }
    void InvokeClosedPopup() { Report(RewardedState::ClosedPopup); }
    void InvokeCompleted(bool isFreeKey, bool isFreeAfter, bool isSpecial);
    void InvokeFinallyDone();
    void InvokeSoundRequested(SoundPlacement placement) { SoundRequested.Raise(placement); }
    void SendAnalyticsPopupOpen();
    void SendAnalyticsPopupAction(AnalyticsAction action);
    void SendAnalyticsPopupStatus();
    // A failed try of the popup reached FreeAfter: CompletedAd with IsFreeAfter.
    void GrantFreeAfter();

    // --- texts ----------------------------------------------------------------
    [[nodiscard]] std::string GetTextLocalized(const std::string& key) const;
    [[nodiscard]] std::string GetTextLocalized(const std::string& key, const std::string& argument) const;
    [[nodiscard]] std::string GetTextFixed(const std::string& text) const;
    [[nodiscard]] bool IsArabic() const;

    [[nodiscard]] const RewardedItem* GetRewardedItem() const { return _rewardedItem ? &*_rewardedItem : nullptr; }
    [[nodiscard]] const RewardedManagerSettings& Settings() const { return _settings; }

    OpenReason Reason = OpenReason::show_popup;
    std::int32_t CountRewards = 0;
    std::string CountRewardsFormatted;
    bool UseCountRewardsFormatted = false;
    bool IsFree = false;
    bool IsAborted = false;

    Core::Event<> OnAborted;
    Core::Event<SoundPlacement> SoundRequested;

private:
    void OnRewardedCallback(AdState state);
    void Subscribe();
    void Unsubscribe();
    void Report(RewardedState state, std::int32_t count = 0, std::shared_ptr<Core::IFallbackData> fallback = nullptr,
                std::optional<RewardedAdditionalData> data = std::nullopt);
    void OpenPopup(bool overrideSorting, std::int32_t sortingOrder);
    void PassToListener(AdState state);
    [[nodiscard]] const std::string& Placement() const;

    IAdsManager* _adsManager = nullptr;
    std::shared_ptr<IRewardedUiAdapter> _uiAdapter;
    Native::IConfigController* _configController = nullptr;
    Localization::ILocalizationController* _localization = nullptr;
    RewardedManagerSettings _settings;
    RewardCallback _callback;
    std::optional<RewardedItem> _rewardedItem;
    std::vector<std::string> _freeToGet;
    bool _isOpenedFromPopup = false;
    AdStateEventHandler _onAdCallback;
    bool _isAccepted = false;
    bool _isSpecial = false;
    bool _overrideSorting = false;
    std::int32_t _sortingOrder = 0;
    AnalyticsPopup _lastPopup = AnalyticsPopup::no_popup;
    AnalyticsShowReason _lastReason = AnalyticsShowReason::no_ads;
    std::int32_t _tries = 0;
    std::int32_t _attempts = 0;
    Core::Subscription _subscription;
};

}  // namespace Quillfern::Ads
