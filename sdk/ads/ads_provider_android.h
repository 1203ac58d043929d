#pragma once
// AdsProviderAndroid: the ads facade's provider over the native ads module
// and its cross-promotion module. Requests are static calls by method name
// (AndroidInvoker, modules Ads and CrossPromo); callback messages come in
// through the one native message pump and are re-posted to the main thread
// in arrival order (the status message included, so that the facade's
// module-enable events are raised on the main thread only).
//
// Message data that is not a JSON object, or a state that is no exact name
// of the enum, is dropped; unreadable JSON is reported as a handled
// exception of the wrapper module.

#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/i_ads_provider.h"
#include "sdk/core/lifetime.h"
#include "sdk/native/bridge/quill_dispatcher.h"

namespace Quillfern::Ads {

// Native message names.
enum class Callbacks : std::int32_t {
    QASdkInitialized = 0,
    QAInterstitialStateChanged = 1,
    QARewardedStateChanged = 2,
    QCrossPromoCallbackChanged = 3,
    QAAdsStatusChanged = 4,
};

class AdsProviderAndroid final : public IAdsProvider {
public:
    static constexpr const char* Tag = "[ads]";

    AdsProviderAndroid();
    ~AdsProviderAndroid() override;

    void SetIsBannerEnable(bool value) override;
    void SetIsInterstitialEnable(bool value) override;
    void SetIsRewardedEnable(bool value) override;
    void SetIsCrossPromoEnable(bool value) override;

    void SetInterstitialStateChanged(AdStateEventHandler handler) override { _interstitialStateChanged = handler; }
    void SetRewardedStateChanged(AdStateEventHandler handler) override { _rewardedStateChanged = handler; }
    void SetCrossPromoStateChanged(CrossPromoEventHandler handler) override { _crossPromoStateChanged = handler; }
    void SetBannerShowHideCall(AdBannerEventHandler handler) override { _bannerShowHideCall = handler; }
    void SetAdsStatusChanged(std::function<void(const std::string&)> handler) override { _adsStatusChanged = handler; }
    [[nodiscard]] std::function<void()> Initialized() const override { return _initialized; }
    void SetInitialized(std::function<void()> action) override { _initialized = std::move(action); }

    // Listens to the native pump, then calls "AdsInit" with {"logs": True|False}.
    void Initialize(bool isLog) override;

    [[nodiscard]] bool SafeAreaBannerEnabled() const override { return _safeAreaBannerEnabled; }
    void SetSafeAreaBannerEnabledValue(bool value) override { _safeAreaBannerEnabled = value; }

    // Maximum height = rect height x screen height, rounded half to even;
    // before initialization it is kept and the native question replayed
    // after the facade's initialization step.
    void SetBannerNormalizedRect(Engine::Rect rect, bool force) override;
    [[nodiscard]] std::int32_t GetBannerHeight() override;
    // Bottom with the safe-area flag: the safe area's bottom inset rounded
    // up; otherwise 0.
    void ShowBanner(QuillBannerPosition position, const std::string& placement) override;
    void ShowBanner(QuillBannerPosition position, const std::string& placement, std::int32_t insetPx) override;
    void HideBanner() override;

    [[nodiscard]] bool IsInterstitialReady(const std::string& placement) override;
    bool ShowInterstitial(const std::string& placement) override;
    [[nodiscard]] bool IsRewardedReady(const std::string& placement) override;
    bool ShowRewardedVideo(const std::string& placement) override;
    bool ShowCrossPromo() override;

    void SetLevelAttempt(std::int32_t levelAttempt) override;
    void TrackUserAction() override;
    void ShowMaxMediationDebugger() override;

    // The text of the init call: {"logs": True} or {"logs": False}.
    [[nodiscard]] static std::string InitJson(bool isLog);
    // Exact, case-sensitive match of a message name.
    [[nodiscard]] static std::optional<Callbacks> ParseCallback(const std::string& name);

private:
    void OnNativeMessage(const std::string& name, const std::string& data);
    void Post(std::function<void()> action);

    bool _isInitialized = false;
    bool _isCrossPromoInitialized = false;
    bool _safeAreaBannerEnabled = false;
    std::optional<std::int32_t> _maxBannerHeight;
    AdStateEventHandler _interstitialStateChanged;
    AdStateEventHandler _rewardedStateChanged;
    CrossPromoEventHandler _crossPromoStateChanged;
    AdBannerEventHandler _bannerShowHideCall;
    std::function<void(const std::string&)> _adsStatusChanged;
    std::function<void()> _initialized;
    Native::QuillMessageListenerPtr _listener;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Ads
