#pragma once
// Makes the ads provider of the platform: the Android bridge.

#include <memory>

#include "sdk/ads/i_ads_provider.h"

namespace Quillfern::Ads {

class AdsProviderFactory {
public:
    [[nodiscard]] static std::unique_ptr<IAdsProvider> CreateAndroidProvider();
    [[nodiscard]] static std::unique_ptr<IAdsProvider> GetImplementation() { return CreateAndroidProvider(); }
};

}  // namespace Quillfern::Ads
