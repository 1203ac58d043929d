/*
 * Decides what a tap on the preparation banner leads to and drives its countdown from the event's
 * state. A tap opens the event at once if it is ready, reports a missing connection, or starts a
 * download and waits for its result. That wait runs through a subscription held by the strategy,
 * while the callbacks reach the strategy again through a handle to the banner. Once the result is
 * in, the opening step depends only on the copied id and reason, so it no longer needs the banner.
 */
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner_strategy.h"

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "engine/net/network_reachability.h"
#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/types/preparation/controller/event_preparation_controller.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"
#include "sdk/events/types/preparation/ui/banner/event_preparation_banner.h"
#include "sdk/events/ui/common/common_ui_timer.h"

namespace Quillfern::Event::Preparation {

using Reason = Events::Core::PackageCallbackReason;

PreparationEvent* EventPreparationBannerStrategyBase::Event() const {
    return Controller.Processor.GetEvent(EventId);
}

void EventPreparationBannerStrategyBase::TryOpenEvent() {
    auto* event = Event();
    if (event == nullptr) return;
    // Both conditions must hold: downloaded content with an unprepared balance still takes the
    // slower path below.
    if (event->Packages().IdResourcesAndLevelsLoaded() && event->IsBalancePrepared()) {
        Controller.Ui.OpenEventScreenFromBanner(Reason::Success, EventId);
        return;
    }
    if (!Engine::NetworkReachability::HasInternet()) {
        Controller.Ui.OpenEventScreenFromBanner(Reason::NoInternet, EventId);
        return;
    }
    _loadingStart = Quillfern::Core::QTime::Now();
    // The callbacks hold a handle instead of this, because the banner and its strategy may be gone
    // when they run; each one then finds no banner and does nothing.
    Engine::Handle<EventPreparationBanner> banner(Banner);
    if (auto* core = Controller.Ui.CoreUi()) {
        // The player backing out of the loading screen drops the wait.
        core->ShowLoadingScreen(
            [banner] {
                if (auto b = banner.Get(); b && b->Strategy()) b->Strategy()->OnUnsubscribe();
            },
            event->AnalyticsMeta());
    }
    // Subscribed before DownloadResources is called, so that a result reported during that call is
    // not missed.
    _resourcesLoaded = event->Packages().ResourcesLoaded().Subscribe([banner](Reason reason) {
        if (auto b = banner.Get(); b && b->Strategy()) b->Strategy()->OnResourcesLoaded(reason);
    });
    event->Packages().DownloadResources();
}

void EventPreparationBannerStrategyBase::OnResourcesLoaded(Reason reason) {
    // Ends the wait first, so a later report cannot open the screen a second time for the same
    // tap.
    _resourcesLoaded.Reset();
    const auto elapsed =
        (Quillfern::Core::QTime::Now().Ticks() - _loadingStart.Ticks()) / Engine::DateTime::TicksPerMillisecond;
    // Pads a quick download to the minimum: 300 ms elapsed leaves 700 ms, a delay of 0.7 s, while
    // 1000 ms or more gives 0 and opens at once.
    const float delay = elapsed > _MinLoadingTimeMs ? 0.0f : static_cast<float>(_MinLoadingTimeMs - elapsed) / 1000;
    const auto id = EventId;
    // Not tied to the banner: the start screen may rebuild it while the loading screen shows.
    const auto open = [reason, id] {
        if (auto* controller = EventPreparationController::Instance())
            controller->Ui.OpenEventScreenFromBanner(reason, id);
    };
    if (delay <= 0) {
        open();
        return;
    }
    // Unscaled time keeps the delay at its real length when the game's time scale is changed or
    // set to zero.
    Engine::Anim::DelayedCall(delay, open).SetUpdate(Engine::Anim::UpdateTime::Unscaled);
}

void EventPreparationBannerStrategyDefault::Initialize(std::uint32_t eventId) {
    if (auto* play = Banner.PlayButton()) play->SetActive(true);
    if (auto* timer = Banner.Timer()) {
        timer->Initialize(Constants::Common::TypeId, eventId, "um_holiday_timer_d", "um_holiday_timer_h",
                          "um_holiday_timer_m", "um_holiday_timer_s", nullptr);
    }
}

void EventPreparationBannerStrategyDefault::OnStateChanged(PreparationEventState state) {
    auto* timer = Banner.Timer();
    auto* event = Event();
    // A banner without a timer part, or an event the processor no longer has, leaves the countdown
    // as it is.
    if (timer == nullptr || event == nullptr) return;
    if (state == PreparationEventState::Active || state == PreparationEventState::Completed) {
        timer->StartTimer(Events::Core::DateTimeExt::FromUnixTimestamp(event->EventData().FinishTime()), false);
    } else if (state == PreparationEventState::Finished) {
        timer->StopTimer(true);
    }
}

}  // namespace Quillfern::Event::Preparation
