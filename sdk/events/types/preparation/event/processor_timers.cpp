/*
 * Keeps at most one timer per event id in each of two separate maps, so one event can wait for its
 * finish and its auto-finish at the same time. Tracking drops the event's old timer, then either
 * acts at once on a past moment or stores a new timer. When a timer fires, its entry is erased and
 * the static OnElapsed changes the event. The callbacks hold references to the map and the event,
 * so tracking has to be removed before an event is destroyed.
 */
#include "sdk/events/types/preparation/event/processor_timers.h"

#include "sdk/core/q_time.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/event/preparation_event.h"

namespace Quillfern::Event::Preparation {

namespace {

using Timers = std::map<std::uint32_t, std::pair<PreparationEvent*, Events::Core::EventsTimerBehaviour::Timer>>;

// Only the event's own timer: an event built again under the same id keeps its own.
void Stop(Timers& timers, PreparationEvent& event) {
    const auto found = timers.find(event.EventId());
    if (found == timers.end() || found->second.first != &event) return;
    // Without a host there is nothing to stop, but the entry is still erased, so IsTracked turns
    // false.
    if (auto host = Events::Core::EventsTimerBehaviour::Existing()) host->StopTimer(found->second.second);
    timers.erase(found);
}

void StopAll(Timers& timers) {
    auto host = Events::Core::EventsTimerBehaviour::Existing();
    for (const auto& [id, entry] : timers) {
        if (host) host->StopTimer(entry.second);
    }
    timers.clear();
}

// Arms `onElapsed` for `target`; runs it at once when the target is past.
// The callback forgets its own entry before it runs, as the event may be
// gone once it has run.
void Arm(Timers& timers, PreparationEvent& event, const Engine::DateTime& target,
         void (*onElapsed)(PreparationEvent&)) {
    const auto eventId = event.EventId();
    // The comparison is strict: a target equal to the current time still gets a timer, and one
    // just before it runs here, inside the Track call.
    if (Quillfern::Core::QTime::Now() > target) {
        onElapsed(event);
        return;
    }
    auto host = Events::Core::EventsTimerBehaviour::Instance();
    if (!host) return;
    auto timer = host->SetupTimer(target, [&timers, &event, eventId, onElapsed] {
        timers.erase(eventId);
        onElapsed(event);
    });
    if (timer) timers[eventId] = {&event, std::move(timer)};
}

}  // namespace

// The pending callbacks refer to this map, so they are stopped before it goes away.
SubControllerProcessorFinish::~SubControllerProcessorFinish() {
    StopAll(_timers);
}

void SubControllerProcessorFinish::TrackEventFinish(PreparationEvent& event) {
    // Needed even though Arm overwrites the entry: for a past target Arm returns without touching
    // the map, and the old timer would stay armed.
    RemoveTrackEventFinish(event);
    Arm(_timers, event, Events::Core::DateTimeExt::FromUnixTimestamp(event.EventData().FinishTime()), &OnElapsed);
}

void SubControllerProcessorFinish::RemoveTrackEventFinish(PreparationEvent& event) {
    Stop(_timers, event);
}

void SubControllerProcessorFinish::OnElapsed(PreparationEvent& event) {
    // This can run long after the finish time, for example when the app was closed meanwhile. Then
    // the event skips Finished and is hidden directly.
    if (event.IsAutoFinishedByTime()) {
        event.HideEvent(true);
    } else {
        event.SetState(PreparationEventState::Finished);
    }
}

SubControllerProcessorAutoFinish::~SubControllerProcessorAutoFinish() {
    StopAll(_timers);
}

void SubControllerProcessorAutoFinish::TrackEventAutoFinish(PreparationEvent& event) {
    RemoveTrackEventAutoFinish(event);
    Arm(_timers, event, event.AutoFinishDateTime(), &OnElapsed);
}

void SubControllerProcessorAutoFinish::RemoveTrackEventAutoFinish(PreparationEvent& event) {
    Stop(_timers, event);
}

void SubControllerProcessorAutoFinish::OnElapsed(PreparationEvent& event) {
    event.HideEvent(false);
}

}  // namespace Quillfern::Event::Preparation
