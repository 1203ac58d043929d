#pragma once
// How the preparation banner behaves. EventPreparationBannerStrategyBase
// holds the banner, its event (by id, looked up in the processor each time)
// and the type controller, and opens the event from a tap:
//
//   all of Resources and Levels downloaded and the balance prepared: the
//     event screen (SubControllerUi::OpenEventScreenFromBanner, Success);
//   else, with a connection: the framework's loading screen while the
//     Resources download runs; its result opens the screen (or the start
//     screen and the alert) no sooner than 1 s after the tap; backing out of
//     the loading screen drops the wait;
//   else: the start screen and the no-internet alert.
//
// EventPreparationBannerStrategyDefault: shows the play button, counts down
// to the finish time while Active or Completed and hides the countdown once
// Finished.

#include <cstdint>

#include "engine/core/date_time.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/network/sub_controller_network.h"
#include "sdk/events/types/preparation/records/preparation_event_state.h"

namespace Quillfern::Event::Preparation {

class EventPreparationBanner;
class EventPreparationController;
class PreparationEvent;

class EventPreparationBannerStrategyBase {
public:
    static constexpr int _MinLoadingTimeMs = 1000;

    EventPreparationBannerStrategyBase(EventPreparationBanner& banner, std::uint32_t eventId,
                                       EventPreparationController& controller)
        : Banner(banner), EventId(eventId), Controller(controller) {}
    virtual ~EventPreparationBannerStrategyBase() = default;
    EventPreparationBannerStrategyBase(const EventPreparationBannerStrategyBase&) = delete;
    EventPreparationBannerStrategyBase& operator=(const EventPreparationBannerStrategyBase&) = delete;

    virtual void Initialize(std::uint32_t eventId) = 0;
    virtual void OnClick() = 0;
    virtual void OnStateChanged(PreparationEventState state) = 0;
    virtual void OnDestroy() = 0;

    void OnSubscribe() {}
    // Drops a pending wait for the Resources download.
    void OnUnsubscribe() { _resourcesLoaded.Reset(); }
    void TryOpenEvent();
    void OnResourcesLoaded(Events::Core::PackageCallbackReason reason);
    [[nodiscard]] bool IsWaitingForResources() const { return static_cast<bool>(_resourcesLoaded); }

protected:
    [[nodiscard]] PreparationEvent* Event() const;

    EventPreparationBanner& Banner;
    std::uint32_t EventId;
    EventPreparationController& Controller;

private:
    Engine::DateTime _loadingStart;
    Quillfern::Core::Subscription _resourcesLoaded;
};

class EventPreparationBannerStrategyDefault final : public EventPreparationBannerStrategyBase {
public:
    using EventPreparationBannerStrategyBase::EventPreparationBannerStrategyBase;
    void Initialize(std::uint32_t eventId) override;
    void OnClick() override { TryOpenEvent(); }
    void OnStateChanged(PreparationEventState state) override;
    void OnDestroy() override { OnUnsubscribe(); }
};

}  // namespace Quillfern::Event::Preparation
