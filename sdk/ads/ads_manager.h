#pragma once
// AdsManager: the app's single entry point to advertising (bottom banner,
// interstitials, rewarded videos, cross-promotion). It decides nothing about
// when an ad appears: it turns requests into provider calls, keeps one
// enable flag per ad kind, and turns the provider's callbacks into state
// events. A derived manager sees every state first through the virtual
// hooks.
//
// Life cycle: constructed -> started (Initialize: the provider is made and
// started) -> initialized (the provider's Initialized, on the main thread).
// Between start and initialization the enable setters throw
// std::logic_error("Ads not initialized"), readiness and bool shows answer
// false, shows with a callback answer noads at once, and a banner show is
// kept for replay.
//
// Interstitials and rewarded videos share one one-shot callback slot: an
// outstanding callback hears the other kind's states too, and either kind's
// closed releases it. Main thread only; the provider delivers every state and
// the native status on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sdk/ads/ads_status_handler.h"
#include "sdk/ads/i_ads_manager.h"
#include "sdk/ads/i_ads_provider.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/q_initialize_base.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::Ads {

// What the native status message says; an absent key reads false.
struct NativeAdsStatus {
    bool banner_enabled = false;
    bool interstitial_enabled = false;
    bool rewarded_enabled = false;
};

// Optional screen rotation control around full-screen ads.
class IAdsScreenRotator {
public:
    virtual ~IAdsScreenRotator() = default;
    virtual void BeforeShowCall() = 0;
    virtual void OnAdsStateChanged(AdState state) = 0;
};

class AdsManager : public Core::QInitializeBase, public IAdsManager {
    QF_TYPE(AdsManager, Core::QInitializeBase, IAdsManager);
    static constexpr const char* LogTag = "[ads]";
    static constexpr const char* NotInitializedMessage = "Ads not initialized";

    // Makes the manager (or a derived one) and binds it as IAdsManager in the
    // native bridge's locator.
    template <typename T = AdsManager, typename... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        auto manager = std::shared_ptr<T>(new T(std::forward<Args>(args)...));
        BindToWrapper(manager);
        return manager;
    }

    ~AdsManager() override;

    [[nodiscard]] bool IsAdsInitialized() const override { return IsInitialized(); }

    // --- enable flags -------------------------------------------------------
    [[nodiscard]] bool IsBannerEnable() const override { return _banner.IsEnabled(); }
    void SetIsBannerEnable(bool value) override;
    [[nodiscard]] bool IsInterstitialEnable() const override { return _interstitial.IsEnabled(); }
    void SetIsInterstitialEnable(bool value) override;
    [[nodiscard]] bool IsRewardedEnable() const override { return _rewarded.IsEnabled(); }
    void SetIsRewardedEnable(bool value) override;
    [[nodiscard]] bool IsCrossPromoEnable() const override { return _crossPromo.IsEnabled(); }
    void SetIsCrossPromoEnable(bool value) override;

    Core::Event<bool>& ModuleBannerEnableChanged() override { return _moduleBannerEnableChanged; }
    Core::Event<bool>& ModuleInterstitialEnableChanged() override { return _moduleInterstitialEnableChanged; }
    Core::Event<bool>& ModuleRewardedEnableChanged() override { return _moduleRewardedEnableChanged; }
    Core::Event<bool>& ModuleCrossPromoEnableChanged() override { return _moduleCrossPromoEnableChanged; }

    // The flags the native side last reported; false until the first status.
    [[nodiscard]] bool IsNativeBannerEnabled() const { return _banner.IsNativeEnabled(); }
    [[nodiscard]] bool IsNativeInterstitialEnabled() const { return _interstitial.IsNativeEnabled(); }
    [[nodiscard]] bool IsNativeRewardedEnabled() const { return _rewarded.IsNativeEnabled(); }
    [[nodiscard]] bool IsNativeCrossPromoEnabled() const { return _crossPromo.IsNativeEnabled(); }

    Core::Event<AdState>& InterstitialStateChanged() override { return _interstitialStateChanged; }
    Core::Event<AdState>& RewardedStateChanged() override { return _rewardedStateChanged; }
    Core::Event<CrossPromoState>& CrossPromoStateChanged() override { return _crossPromoStateChanged; }
    Core::Event<bool>& BannerShowHideCall() override { return _bannerShowHideCall; }

    [[nodiscard]] bool IsInterstitialShown() const override { return _isInterstitialShown; }
    [[nodiscard]] bool IsRewardedShown() const override { return _isRewardedShown; }
    [[nodiscard]] bool IsBannerShown() const override { return _isBannerShown; }
    [[nodiscard]] bool IsCrossPromoShown() const override { return _isCrossPromoShown; }

    // --- banner ---------------------------------------------------------------
    // Sets the provider's flag, the one that places the bottom banner above
    // the safe-area inset. Needs the started facade (no-op before).
    virtual void SetSafeAreaBannerEnabled(bool value);
    [[nodiscard]] bool SafeAreaBannerEnabled() const override { return _safeAreaBannerEnabled; }
    void SetSafeAreaBannerEnabledValue(bool value) override { _safeAreaBannerEnabled = value; }
    void SetBannerNormalizedRect(Engine::Rect rect, bool force) override;
    [[nodiscard]] std::int32_t GetBannerHeight() override;
    void ShowBanner(QuillBannerPosition position, const std::string& placement) override;
    void ShowBanner(QuillBannerPosition position, const std::string& placement, std::int32_t insetPx) override;
    void HideBanner() override;

    // --- full-screen ads --------------------------------------------------------
    [[nodiscard]] bool IsInterstitialReady(const std::string& placement) override;
    bool ShowInterstitial(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement, AdStateEventHandler callback) override;
    [[nodiscard]] bool IsRewardedReady(const std::string& placement) override;
    bool ShowRewardedVideo(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) override;
    bool ShowCrossPromo() override;
    void ShowCrossPromo(CrossPromoEventHandler callback) override;

    void SetLevelAttempt(std::int32_t levelAttempt) override;
    void TrackUserAction() override;
    void ShowMaxMediationDebugger() override;

    // A UI rectangle as the normalized rectangle the native banner expects:
    // x and y of its top-left corner from the screen's top left (x 0 when
    // the left edge lies right of the middle), width (1 when narrower than
    // half the screen) and height as screen fractions.
    [[nodiscard]] static Engine::Rect GetNativeAdPos(const Engine::UI::RectTransform& rect);

    // The provider's status JSON; parsed leniently (an unreadable text counts
    // as an empty object, absent keys read false).
    void OnAdsStatusChanged(const std::string& json);

protected:
    explicit AdsManager(std::shared_ptr<IAdsScreenRotator> screenRotator = nullptr);

    void OnInitialize() override;
    // The provider to use; the Android bridge by default.
    virtual std::unique_ptr<IAdsProvider> CreateProvider();

    // Hooks a derived manager overrides; each base version does the facade's work.
    virtual void OnNativeModuleInitialized() {}
    virtual void OnRewardedStateChanged(AdState state);
    virtual void OnCrossPromoStateChanged(CrossPromoState state);
    virtual void OnBannerShowHideCall(bool show);
    virtual void OnInterstitialStateChanged(AdState state);

    [[nodiscard]] IAdsProvider* Provider() const { return _provider.get(); }

private:
    static void BindToWrapper(const std::shared_ptr<AdsManager>& manager);
    void OnProviderInitialized();
    void OnAdStateChanged(AdState state, Core::Event<AdState>& event, bool& shown);
    void RequireInitialized() const;
    // Keeps a replay before initialization; true when the provider is to show now.
    bool PrepareBannerShow(QuillBannerPosition position, const std::string& placement);
    bool StartShow(bool enabled, const std::function<bool()>& show, const std::function<void()>& started);
    template <typename TState, typename THandler>
    void ShowWithCallback(THandler& slot, THandler callback, const std::function<bool()>& show, TState noAds);
    [[nodiscard]] bool Ready() const { return _isProviderInitialized && IsInitialized(); }

    std::unique_ptr<IAdsProvider> _provider;
    std::shared_ptr<IAdsScreenRotator> _screenRotator;
    bool _isProviderInitialized = false;
    bool _isInterstitialShown = false;
    bool _isRewardedShown = false;
    bool _isBannerShown = false;
    bool _isCrossPromoShown = false;
    bool _safeAreaBannerEnabled = false;
    AdStateEventHandler _currentAdsCallback;
    CrossPromoEventHandler _currentCrossPromoCallback;
    std::function<void()> _showBannerAfterInit;
    std::optional<NativeAdsStatus> _nativeAdsStatus;

    Core::Event<bool> _moduleBannerEnableChanged;
    Core::Event<bool> _moduleInterstitialEnableChanged;
    Core::Event<bool> _moduleRewardedEnableChanged;
    Core::Event<bool> _moduleCrossPromoEnableChanged;
    Core::Event<AdState> _interstitialStateChanged;
    Core::Event<AdState> _rewardedStateChanged;
    Core::Event<CrossPromoState> _crossPromoStateChanged;
    Core::Event<bool> _bannerShowHideCall;

    AdsStatusHandler _banner;
    AdsStatusHandler _interstitial;
    AdsStatusHandler _rewarded;
    AdsStatusHandler _crossPromo;
    Core::Lifetime _lifetime;
};

}  // namespace Quillfern::Ads
