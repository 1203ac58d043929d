#include "sdk/ads/banner_rect_handler.h"

#include "engine/ui/rect_transform.h"
#include "sdk/ads/ads_manager.h"

namespace Quillfern::Ads {

void BannerRectHandler::Apply(AdsManager& adsManager) const {
    // Outside a UI rectangle there is no place to hand on.
    const auto* rect = dynamic_cast<const Engine::UI::RectTransform*>(&GetTransform());
    if (rect == nullptr) return;
    adsManager.SetBannerNormalizedRect(AdsManager::GetNativeAdPos(*rect), false);
}

}  // namespace Quillfern::Ads
