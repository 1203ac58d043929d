#pragma once
// The preparation type's banner and levels providers (the UI provider is in
// sub_controller_ui.h), handed to the framework from construction on. The
// event's banner views are not built yet: no visible banners, no level pack
// bytes. The framework may subscribe to their notices at any time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui.h"

namespace Quillfern::Event::Preparation {

class SubControllerBanner final : public Events::Core::IEventTypeProviderBanner {
public:
    Events::Core::BannerShowRequestDelegate& BannerRequestShow() override { return _show; }
    Events::Core::BannerHideRequestDelegate& BannerRequestHide() override { return _hide; }
    std::vector<Events::Core::BannerRequestMeta> GetVisibleBanners() override { return {}; }

private:
    Events::Core::BannerShowRequestDelegate _show;
    Events::Core::BannerHideRequestDelegate _hide;
};

class SubControllerLevels final : public Events::Core::IEventTypeProviderLevels {
public:
    Quillfern::Core::Event<const Events::Core::EventPlayRequest&>& RequestLevelStart() override {
        return _requestLevelStart;
    }
    std::optional<std::vector<std::uint8_t>> GetBytesFromLevelPack(std::uint32_t /*eventId*/,
                                                                   std::uint32_t /*fileHash*/) override {
        return std::nullopt;
    }
    void EventLevelStarted(const Events::Core::EventPlayRequest& /*request*/) override {}
    using IEventTypeProviderLevels::EventLevelCompleted;
    using IEventTypeProviderLevels::EventLevelLose;
    void EventLevelCompleted(const Events::Core::EventPlayRequest& /*request*/, std::uint32_t /*timeSec*/,
                             const Events::Core::Boosters& /*boosters*/) override {}
    void EventLevelLose(const Events::Core::EventPlayRequest& /*request*/, std::uint32_t /*timeSec*/) override {}
    void EventLevelProgressChanged(const Events::Core::EventPlayRequest& /*request*/, float /*progress*/) override {}

private:
    Quillfern::Core::Event<const Events::Core::EventPlayRequest&> _requestLevelStart;
};

}  // namespace Quillfern::Event::Preparation
