#pragma once
// SubControllerBannersAdapter: the banner requests of every event type, for
// the banner host of the UI kit. Show requests of a temporarily disabled
// type are dropped; hide requests always pass. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/core/subscription.h"
#include "sdk/events/core/controller/i_controller_sub_controllers.h"
#include "sdk/events/core/event/event_ui_types.h"

namespace Quillfern::Events::Core {

class SubControllerBannersAdapter final : public ISubControllerBannersAdapter {
public:
    // Reads the registered types and the temporarily disabled ones of the
    // events processor, which outlives the adapter (both belong to the
    // events controller).
    explicit SubControllerBannersAdapter(const ISubControllerEventsProcessor& types) : _types(types) {}
    SubControllerBannersAdapter(const SubControllerBannersAdapter&) = delete;
    SubControllerBannersAdapter& operator=(const SubControllerBannersAdapter&) = delete;

    // Subscribes to the banner provider of every registered event type.
    void Initialize() override;

    // The banners of every enabled type that is not temporarily disabled, in
    // registration order; nothing when no types are registered.
    [[nodiscard]] std::optional<std::vector<BannerRequestMeta>> GetVisibleBanners() const;

    BannerShowRequestDelegate& BannerRequestShow() { return _bannerRequestShow; }
    BannerHideRequestDelegate& BannerRequestHide() { return _bannerRequestHide; }

private:
    void OnSubBannerRequestShow(std::uint32_t eventType, std::uint32_t eventId, std::uint32_t startDate,
                                const std::shared_ptr<EventBannerBase>& view);

    const ISubControllerEventsProcessor& _types;
    BannerShowRequestDelegate _bannerRequestShow;
    BannerHideRequestDelegate _bannerRequestHide;
    std::vector<Quillfern::Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::Events::Core
