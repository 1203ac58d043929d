/*
 * Extends the plain requests of IAdsImplementation with switches for four kinds of ads, events
 * that other modules can listen to, and show calls that take a callback. It holds no state: the
 * methods declared here are left to the implementing class.
 */
#pragma once
// The ads facade as other modules see it: whether it is up, the enable
// flags per ad kind, the state events and the shows.

#include "sdk/ads/i_ads_implementation.h"
#include "sdk/core/event.h"
#include "sdk/core/type_key.h"

namespace Quillfern::Ads {

class IAdsManager : public IAdsImplementation {
    QF_TYPE(IAdsManager);
    [[nodiscard]] virtual bool IsAdsInitialized() const = 0;

    [[nodiscard]] virtual bool IsBannerEnable() const = 0;
    virtual void SetIsBannerEnable(bool value) = 0;
    [[nodiscard]] virtual bool IsInterstitialEnable() const = 0;
    virtual void SetIsInterstitialEnable(bool value) = 0;
    [[nodiscard]] virtual bool IsRewardedEnable() const = 0;
    virtual void SetIsRewardedEnable(bool value) = 0;
    [[nodiscard]] virtual bool IsCrossPromoEnable() const = 0;
    virtual void SetIsCrossPromoEnable(bool value) = 0;

    // The events come back as non-const references, so a listener attaches to the implementer's
    // own event object and not to a copy of it.
    virtual Core::Event<bool>& ModuleBannerEnableChanged() = 0;
    virtual Core::Event<bool>& ModuleInterstitialEnableChanged() = 0;
    virtual Core::Event<bool>& ModuleRewardedEnableChanged() = 0;
    virtual Core::Event<bool>& ModuleCrossPromoEnableChanged() = 0;

    virtual Core::Event<AdState>& InterstitialStateChanged() = 0;
    virtual Core::Event<AdState>& RewardedStateChanged() = 0;
    virtual Core::Event<CrossPromoState>& CrossPromoStateChanged() = 0;
    virtual Core::Event<bool>& BannerShowHideCall() = 0;

    [[nodiscard]] virtual bool IsInterstitialShown() const = 0;
    [[nodiscard]] virtual bool IsRewardedShown() const = 0;
    [[nodiscard]] virtual bool IsBannerShown() const = 0;
    [[nodiscard]] virtual bool IsCrossPromoShown() const = 0;

    using IAdsImplementation::ShowInterstitial;
    using IAdsImplementation::ShowRewardedVideo;
    // The callback forms return nothing; a caller who needs the immediate boolean uses the
    // inherited form. The using lines keep that form visible, since a declaration of the same name
    // in this class would otherwise hide it.
    virtual void ShowInterstitial(const std::string& placement, AdStateEventHandler callback) = 0;
    virtual void ShowRewardedVideo(const std::string& placement, AdStateEventHandler callback) = 0;
    using IAdsImplementation::ShowCrossPromo;
    virtual void ShowCrossPromo(CrossPromoEventHandler callback) = 0;
};

}  // namespace Quillfern::Ads
