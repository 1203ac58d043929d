#pragma once
// BannerRectHandler: a component whose own rectangle marks where the native
// banner may sit; Apply hands that rectangle, as the native side's normalized
// screen rectangle, to the ads facade.

#include "engine/core/behaviour.h"

namespace Quillfern::Ads {

class AdsManager;

class BannerRectHandler final : public Engine::Behaviour {
public:
    // The component's rectangle through GetNativeAdPos, not forced.
    void Apply(AdsManager& adsManager) const;
};

}  // namespace Quillfern::Ads
