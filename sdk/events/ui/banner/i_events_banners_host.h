#pragma once
// IEventsBannersHost: the framework's banner host as the game's carousel
// calls it (ClientEventsBannersController implements it; the framework binds
// it for the game). The game fills it with slots (IBannerHolder) for the
// banners of running live events and passes on its start screen's show and
// subscription.

#include <cstdint>
#include <functional>

#include "sdk/core/event.h"
#include "sdk/events/ui/banner/i_banner_holder.h"

namespace Quillfern::Events::Core {

// (event type id, event id, start date) → the slot for the event's banner.
// The slot is the game's; it must answer one for every call.
using GetBannerHolderDelegate = std::function<IBannerHolder*(std::uint32_t, std::uint32_t, std::uint32_t)>;
// (event type id, event id, start date, the banner's slot).
using BannerShownDelegate = Quillfern::Core::Event<std::uint32_t, std::uint32_t, std::uint32_t, IBannerHolder*>;

class IEventsBannersHost {
public:
    using HolderProvider = GetBannerHolderDelegate;
    virtual ~IEventsBannersHost() = default;
    virtual void Initialize(HolderProvider bannerHolderProvider) = 0;
    // Raised each time a banner is told to show.
    virtual BannerShownDelegate& OnBannerShown() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
};

}  // namespace Quillfern::Events::Core
