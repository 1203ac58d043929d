/*
 * Reads the banner and splash settings through the config wrapper and turns them into behaviour.
 * The safe-area switch is pushed to the ads facade, while the splash values stay in the
 * controller, which SplashInterWait consults. The wait samples whether the delay is enabled once,
 * at construction, but asks about readiness again after each whole second.
 */
#include "game/shop/ads/banner_switches.h"

#include <fmt/format.h>

#include "engine/net/network_reachability.h"
#include "game/session/stages/config_wrapper.h"
#include "game/shop/ads/ad_placement.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"

namespace Harrowdeck::Shop {

void SafeAreaBannerEnabledProvider::Init() {
    const auto value = _configWrapper.GetValue(
        "safe_area_banner_enabled", _DefaultValue, [](std::int32_t v) { return v == 0 || v == 1; },
        "safe_area_banner_enabled is not 0 or 1");
    _enabled = value == 1;
    _adsManager.SetSafeAreaBannerEnabled(_enabled);
}

SplashInterCacheController::SplashInterCacheController(Session::ConfigWrapper& configWrapper, AdsManagerHarrowdeck& ads)
    : _adsManagerHarrowdeck(ads) {
    // The upper bound is inclusive: a time-out of 10 is kept, while 11 falls back to 0, which
    // turns the delay off.
    const auto read = [&](const char* key, std::int32_t def, std::int32_t max) {
        return configWrapper.GetValue(
            key, def, [max](std::int32_t v) { return v >= 0 && v <= max; },
            fmt::format("{0} is invalid, set to default {1}", key, def));
    };
    _timeout = read("ad_splash_inter_cache_timeout", DefaultTimeout, MaxTimeout);
    _readySkip = read("ad_splash_inter_cache_ready_skip", DefaultReadySkip, MaxReadySkip);
}

bool SplashInterCacheController::IsInterCacheDelayEnabled() const {
    return Engine::NetworkReachability::HasInternet() && _timeout >= 1 && _readySkip > 0;
}

bool SplashInterCacheController::IsReadyToSkipDelay() const {
    return _readySkip == 1 &&
           _adsManagerHarrowdeck.IsInterstitialReady(std::string(InterstitialPlacement::LEVEL_START));
}

SplashInterWait::SplashInterWait(const SplashInterCacheController& controller)
    : _controller(controller), _delayEnabled(controller.IsInterCacheDelayEnabled()) {
    // Must be set before CheckSkip, which treats zero seconds left as finished. An interstitial
    // already cached can end the wait here, before any Step.
    _left = _delayEnabled ? controller.Timeout() : 1;
    if (_delayEnabled) CheckSkip();
}

void SplashInterWait::CheckSkip() {
    if (_left <= 0 || _controller.IsReadyToSkipDelay()) _done = true;
}

bool SplashInterWait::Step(double seconds) {
    if (_done) return true;
    _inSecond += seconds;
    // Handles long frames and keeps the remainder: with 5 seconds left, a step of 2.5 counts off
    // two, leaving 3 and half a second carried over.
    while (!_done && _inSecond >= 1.0) {
        _inSecond -= 1.0;
        --_left;
        if (_delayEnabled) {
            CheckSkip();
        } else if (_left <= 0) {
            _done = true;
        }
    }
    return _done;
}

}  // namespace Harrowdeck::Shop
