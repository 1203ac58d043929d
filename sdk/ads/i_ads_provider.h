#pragma once
// The platform side of the ads facade. The facade sets the callbacks before
// Initialize and relies on this contract:
// - Initialize starts the native module; later Initialized runs once, on the
//   main thread;
// - interstitial, rewarded and cross-promotion states, and the native status
//   JSON, reach their callbacks on the main thread;
// - ShowBanner and HideBanner raise BannerShowHideCall with true or false;
// - readiness and show calls answer with the native side's boolean;
// - a true IsCrossPromoEnable starts the cross-promotion module the first time.

#include <functional>
#include <string>

#include "sdk/ads/i_ads_implementation.h"

namespace Quillfern::Ads {

class IAdsProvider : public IAdsImplementation {
public:
    virtual void SetIsBannerEnable(bool value) = 0;
    virtual void SetIsInterstitialEnable(bool value) = 0;
    virtual void SetIsRewardedEnable(bool value) = 0;
    virtual void SetIsCrossPromoEnable(bool value) = 0;

    virtual void SetInterstitialStateChanged(AdStateEventHandler handler) = 0;
    virtual void SetRewardedStateChanged(AdStateEventHandler handler) = 0;
    virtual void SetCrossPromoStateChanged(CrossPromoEventHandler handler) = 0;
    virtual void SetBannerShowHideCall(AdBannerEventHandler handler) = 0;
    virtual void SetAdsStatusChanged(std::function<void(const std::string&)> handler) = 0;

    [[nodiscard]] virtual std::function<void()> Initialized() const = 0;
    virtual void SetInitialized(std::function<void()> action) = 0;

    virtual void Initialize(bool isLog) = 0;
};

}  // namespace Quillfern::Ads
