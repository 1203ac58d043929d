#pragma once
// The preparation type's banner and levels providers (the UI provider is in
// sub_controller_ui.h), handed to the framework from construction on; the
// framework may subscribe to their notices at any time. Each keeps the owning
// type controller and reaches the live events through its processor.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/event/i_event_sub_controllers.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/types/preparation/controller/sub_controller_banner_views.h"
#include "sdk/events/types/preparation/controller/sub_controller_ui.h"

namespace Quillfern::Event::Preparation {

class EventPreparationController;
class PreparationEvent;

class SubControllerBase {
public:
    explicit SubControllerBase(EventPreparationController& controller) : _controller(controller) {}

protected:
    [[nodiscard]] EventPreparationController& Controller() const { return _controller; }
    // The live event with the id; null when there is none.
    [[nodiscard]] PreparationEvent* FindEvent(std::uint32_t eventId) const;

private:
    EventPreparationController& _controller;
};

// Asks the framework's banner host to show or hide an event's menu banner. A
// banner is requested once while it is on screen: the view reports its
// showing and hiding (OnShowBanner / OnHideBanner).
class SubControllerBanner final : public SubControllerBase, public Events::Core::IEventTypeProviderBanner {
public:
    using SubControllerBase::SubControllerBase;

    Events::Core::BannerShowRequestDelegate& BannerRequestShow() override { return _show; }
    Events::Core::BannerHideRequestDelegate& BannerRequestHide() override { return _hide; }
    std::vector<Events::Core::BannerRequestMeta> GetVisibleBanners() override;

    void RequestShowBanner(PreparationEvent* event);
    void RequestHideBanner(std::uint32_t eventId);
    // None unless the event may show its banner now and the plugged-in views
    // side makes its banner view (none plugged in: none).
    [[nodiscard]] std::shared_ptr<Events::Core::EventBannerBase> GetBanner(PreparationEvent* event) const;
    // The banner view the plugged-in views side makes from the event's Banner package, whether or
    // not the event may show it now; none without a views side.
    [[nodiscard]] std::shared_ptr<Events::Core::EventBannerBase> BuildBanner(PreparationEvent& event) const;
    // Plugs in the side that makes the events' banner views (null: none); for all providers.
    static void SetBannerViews(std::shared_ptr<IEventPreparationBannerViews> views);
    void OnShowBanner(const PreparationEvent& event);
    void OnHideBanner(const PreparationEvent& event);
    [[nodiscard]] const std::vector<std::uint32_t>& ShownBannersIds() const { return _shownBannersIds; }

private:
    std::vector<std::uint32_t> _shownBannersIds;
    Events::Core::BannerShowRequestDelegate _show;
    Events::Core::BannerHideRequestDelegate _hide;
};

// The game reports the event's own levels through it; unknown event ids are ignored.
class SubControllerLevels final : public SubControllerBase, public Events::Core::IEventTypeProviderLevels {
public:
    using SubControllerBase::SubControllerBase;

    Quillfern::Core::Event<const Events::Core::EventPlayRequest&>& RequestLevelStart() override {
        return _requestLevelStart;
    }
    // A file of the event's current, downloaded Levels package by name hash.
    std::optional<std::vector<std::uint8_t>> GetBytesFromLevelPack(std::uint32_t eventId,
                                                                   std::uint32_t fileHash) override;
    void EventLevelStarted(const Events::Core::EventPlayRequest& request) override;
    using IEventTypeProviderLevels::EventLevelCompleted;
    using IEventTypeProviderLevels::EventLevelLose;
    void EventLevelCompleted(const Events::Core::EventPlayRequest& request, std::uint32_t timeSec,
                             const Events::Core::Boosters& boosters) override;
    void EventLevelLose(const Events::Core::EventPlayRequest& request, std::uint32_t timeSec) override;
    // Reports the loss; the progress is not touched.
    void EventLevelLose(const Events::Core::EventPlayRequest& request, std::uint32_t timeSec,
                        const Events::Core::Boosters& boosters, const std::any& additionalData) override;
    void EventLevelProgressChanged(const Events::Core::EventPlayRequest& request, float progress) override;
    void ClearEventsLevelsProgress(bool onlyLevelsInProgress) override;
    void RequestLevel(const Events::Core::EventPlayRequest& request) { _requestLevelStart(request); }

private:
    [[nodiscard]] PreparationEvent* RequestEvent(const Events::Core::EventPlayRequest& request) const;

    Quillfern::Core::Event<const Events::Core::EventPlayRequest&> _requestLevelStart;
};

}  // namespace Quillfern::Event::Preparation
