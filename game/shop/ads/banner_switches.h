#pragma once
// Small switches around the banner and the start of the app:
// - SafeAreaBannerEnabledProvider: whether the bottom banner sits above the
//   bottom safe-area inset ("safe_area_banner_enabled", default on); it tells
//   the ads facade;
// - AdaptiveBannerProvider: banners are adaptive (always);
// - SplashInterCacheController: how long the loading screen may wait for the
//   "level_start" interstitial to be cached ("ad_splash_inter_cache_timeout"
//   0..10 s, "ad_splash_inter_cache_ready_skip" 0 no wait, 1 stop once
//   cached, 2 always the whole time-out); never while offline;
// - SplashInterWait: that wait, stepped by the frame loop.
// Values are read once; invalid ones fall back to their defaults and are reported.

#include <cstdint>

namespace Quillfern::Ads {
class AdsManager;
}
namespace Harrowdeck::Session {
class ConfigWrapper;
}

namespace Harrowdeck::Shop {

class AdsManagerHarrowdeck;

class SafeAreaBannerEnabledProvider {
public:
    static constexpr std::int32_t _DefaultValue = 1;
    SafeAreaBannerEnabledProvider(Session::ConfigWrapper& configWrapper, Quillfern::Ads::AdsManager& adsManager)
        : _configWrapper(configWrapper), _adsManager(adsManager) {}
    // Reads the switch and passes it to the facade.
    void Init();
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

private:
    Session::ConfigWrapper& _configWrapper;
    Quillfern::Ads::AdsManager& _adsManager;
    bool _enabled = true;
};

class AdaptiveBannerProvider {
public:
    explicit AdaptiveBannerProvider(Session::ConfigWrapper& /*configWrapper*/) {}
    [[nodiscard]] bool Enabled() const { return true; }
};

class SplashInterCacheController {
public:
    static constexpr std::int32_t DefaultTimeout = 0;
    static constexpr std::int32_t MaxTimeout = 10;
    static constexpr std::int32_t DefaultReadySkip = 0;
    static constexpr std::int32_t MaxReadySkip = 2;

    SplashInterCacheController(Session::ConfigWrapper& configWrapper, AdsManagerHarrowdeck& ads);
    [[nodiscard]] std::int32_t Timeout() const { return _timeout; }
    [[nodiscard]] bool IsInterCacheDelayEnabled() const;
    [[nodiscard]] bool IsReadyToSkipDelay() const;

private:
    AdsManagerHarrowdeck& _adsManagerHarrowdeck;
    std::int32_t _timeout = DefaultTimeout;
    std::int32_t _readySkip = DefaultReadySkip;
};

// The loading screen's wait: 1 s when the delay is off; otherwise whole
// seconds until the time-out or, with ready-skip 1, until the interstitial is
// cached (checked before each second).
class SplashInterWait {
public:
    explicit SplashInterWait(const SplashInterCacheController& controller);
    // Advances by `seconds` of scaled time; true once the wait is over.
    bool Step(double seconds);
    [[nodiscard]] bool IsDone() const { return _done; }

private:
    void CheckSkip();
    const SplashInterCacheController& _controller;
    bool _delayEnabled = false;
    std::int32_t _left = 0;
    double _inSecond = 0;
    bool _done = false;
};

}  // namespace Harrowdeck::Shop
