#pragma once
// What the ads facade and its providers answer alike: the banner, the
// readiness and show requests, and the small pass-through calls.

#include <cstdint>
#include <string>

#include "engine/core/vector.h"
#include "sdk/ads/ad_types.h"

namespace Quillfern::Ads {

class IAdsImplementation {
public:
    virtual ~IAdsImplementation() = default;

    [[nodiscard]] virtual bool SafeAreaBannerEnabled() const = 0;
    virtual void SetSafeAreaBannerEnabledValue(bool value) = 0;

    // A normalized rectangle (x and y from the top left, width and height as
    // screen fractions) that the banner may fill.
    virtual void SetBannerNormalizedRect(Engine::Rect rect, bool force) = 0;
    // The banner's height in pixels.
    [[nodiscard]] virtual std::int32_t GetBannerHeight() = 0;

    virtual void ShowBanner(QuillBannerPosition position, const std::string& placement) = 0;
    virtual void ShowBanner(QuillBannerPosition position, const std::string& placement, std::int32_t insetPx) = 0;
    virtual void HideBanner() = 0;

    [[nodiscard]] virtual bool IsInterstitialReady(const std::string& placement) = 0;
    virtual bool ShowInterstitial(const std::string& placement) = 0;
    [[nodiscard]] virtual bool IsRewardedReady(const std::string& placement) = 0;
    virtual bool ShowRewardedVideo(const std::string& placement) = 0;
    virtual bool ShowCrossPromo() = 0;

    virtual void SetLevelAttempt(std::int32_t levelAttempt) = 0;
    virtual void TrackUserAction() = 0;
    virtual void ShowMaxMediationDebugger() = 0;
};

}  // namespace Quillfern::Ads
