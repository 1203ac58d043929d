#pragma once
// AdsManagerHarrowdeck: the game's ads manager over the facade. It switches
// every ad kind on once the native module is up, hides the status bar while
// an interstitial is on screen, knows the game's placements and paces the
// interstitials shown during play.
//
// Pacing: a clock restarted on every entry into the game scene
// (SetGsInterTimestamp) and on every in-progress interstitial request,
// corrected for time spent in the background. With the per-deal delays in
// force an interstitial may come once the deal's delay has passed; otherwise
// once the player has seen enough win screens, finished enough deals, and
// "gsinter_delay" seconds of play have passed. Until the pacing
// collaborators are bound, banner requests are dropped, the pacing answers
// false and focus changes are ignored. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/session/core/application_focus_observer.h"
#include "game/shop/ads/ad_placement.h"
#include "sdk/ads/ads_manager.h"

namespace Quillfern::Native {
class IQuillUtils;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class FinishedDealsProvider;
class ILocalClock;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Shop {

class GsInterDataProvider;

using Quillfern::Ads::AdState;
using Quillfern::Ads::AdStateEventHandler;
using Quillfern::Ads::QuillBannerPosition;

class AdsManagerHarrowdeck final : public Quillfern::Ads::AdsManager, public Session::IApplicationFocusListener {
    QF_TYPE(AdsManagerHarrowdeck, Quillfern::Ads::AdsManager);
    // `clock` gives SecondsNow (UTC Unix seconds); `quillUtils` may be null.
    AdsManagerHarrowdeck(std::shared_ptr<Quillfern::Native::IQuillUtils> quillUtils, const Session::ILocalClock& clock);

    // --- overrides ------------------------------------------------------------
    using AdsManager::ShowBanner;
    // Forwards only once the pacing collaborators are bound; otherwise dropped.
    void ShowBanner(QuillBannerPosition position, const std::string& placement) override;
    using AdsManager::ShowInterstitial;
    // The facade's show, then the status bar is hidden when it was shown.
    bool ShowInterstitial(const std::string& placement) override;
    void OnApplicationFocusChanged(bool hasFocus) override;

    // --- placements -----------------------------------------------------------
    [[nodiscard]] bool IsPlacementAvailable(AdPlacement placement) const;
    // Throws std::invalid_argument("No implementation for <name>") for None.
    [[nodiscard]] static std::string GetPlacementStringByPlacement(AdPlacement placement);
    [[nodiscard]] static const char* PlacementName(AdPlacement placement);
    bool ShowInterstitial(AdPlacement placement);
    // Unlisted placements answer noads at once; in-progress ones raise
    // OnTryInterstitialStart first. The callback hears every state of the ad.
    void ShowInterstitial(AdPlacement placement, AdStateEventHandler callback);
    bool ShowInProgressInterstitialReadyFalse();
    [[nodiscard]] bool IsInterstitialReady(AdPlacement placement);
    using AdsManager::IsInterstitialReady;

    // --- pacing ---------------------------------------------------------------
    [[nodiscard]] bool IsProgressInterstitialReady() const;
    [[nodiscard]] bool IsRequiredClassesInitialized() const;
    // Restarts the pacing clock: now, with no background time.
    void SetGsInterTimestamp();
    // The pacing collaborators, given by the composition root as it makes
    // them. Null clears one.
    void SetEventManager(Events::EventManagerHarrowdeck* eventManager) { _eventManagerHarrowdeck = eventManager; }
    void SetFinishedDealsProvider(Session::FinishedDealsProvider* provider) { _finishedDealsProvider = provider; }
    void SetGsInterDataProvider(GsInterDataProvider* data) { _gsInterDataProvider = data; }

    [[nodiscard]] std::int64_t SecondsNow() const;
    [[nodiscard]] AdState CurrentAdState() const { return _adState; }
    void SetCurrentAdState(AdState state) {
        if (state != _adState) _adState = state;
    }
    [[nodiscard]] std::int64_t GsInterTimestamp() const { return _gsInterTimestamp; }
    [[nodiscard]] std::int64_t BackgroundGsInterDiff() const { return _backgroundGsInterDiff; }

    bool LaunchCrossPromoShowAttempted = false;
    // Raised just before an in-progress interstitial is requested.
    std::function<void()> OnTryInterstitialStart;

protected:
    void OnNativeModuleInitialized() override;
    void OnRewardedStateChanged(AdState state) override;
    void OnInterstitialStateChanged(AdState state) override;

private:
    std::shared_ptr<Quillfern::Native::IQuillUtils> _quillUtils;
    const Session::ILocalClock& _clock;
    bool _isStatusBar = false;
    AdState _adState = AdState::idle;
    GsInterDataProvider* _gsInterDataProvider = nullptr;
    Events::EventManagerHarrowdeck* _eventManagerHarrowdeck = nullptr;
    Session::FinishedDealsProvider* _finishedDealsProvider = nullptr;
    std::int64_t _gsInterTimestamp = 0;
    std::int64_t _backgroundGsInterDiff = 0;
    std::int64_t _backgroundTime = 0;
    std::vector<AdPlacement> _availablePlacements{AdPlacement::LevelStart, AdPlacement::GameWin, AdPlacement::Waste,
                                                  AdPlacement::Foundation};
};

}  // namespace Harrowdeck::Shop
