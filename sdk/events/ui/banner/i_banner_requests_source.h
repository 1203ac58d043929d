#pragma once
// JOIN: what the banner host needs of the framework's banners adapter (its
// show and hide requests and the banners wanted now). The events
// controller's banners adapter implements it next to ISubControllerBannersAdapter;
// the host finds it on the controller's BannersAdapter.

#include <optional>
#include <vector>

#include "sdk/events/core/event/event_ui_types.h"

namespace Quillfern::Events::Core {

class IBannerRequestsSource {
public:
    virtual ~IBannerRequestsSource() = default;
    virtual BannerShowRequestDelegate& BannerRequestShow() = 0;
    virtual BannerHideRequestDelegate& BannerRequestHide() = 0;
    // A fresh list of the banners of every enabled event type; nothing when
    // no event type is registered.
    virtual std::optional<std::vector<BannerRequestMeta>> GetVisibleBanners() = 0;
};

}  // namespace Quillfern::Events::Core
