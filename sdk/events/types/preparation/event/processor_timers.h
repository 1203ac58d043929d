#pragma once
// The preparation processor's two timer keepers, shared by all its events:
// one timer per event for its finish moment and one for its auto-finish
// moment, on the framework's timer host (EventsTimerBehaviour). A moment
// already past acts at once. Without a timer host nothing is armed.

#include <cstdint>
#include <map>
#include <utility>

#include "sdk/events/core/timers/events_timer_behaviour.h"

namespace Quillfern::Event::Preparation {

class PreparationEvent;

class SubControllerProcessorFinish {
public:
    SubControllerProcessorFinish() = default;
    ~SubControllerProcessorFinish();
    SubControllerProcessorFinish(const SubControllerProcessorFinish&) = delete;
    SubControllerProcessorFinish& operator=(const SubControllerProcessorFinish&) = delete;

    void TrackEventFinish(PreparationEvent& event);
    void RemoveTrackEventFinish(PreparationEvent& event);
    // Finished, or hidden when even the auto-finish moment has passed.
    static void OnElapsed(PreparationEvent& event);
    [[nodiscard]] bool IsTracked(std::uint32_t eventId) const { return _timers.count(eventId) != 0; }

private:
    std::map<std::uint32_t, std::pair<PreparationEvent*, Events::Core::EventsTimerBehaviour::Timer>> _timers;
};

class SubControllerProcessorAutoFinish {
public:
    SubControllerProcessorAutoFinish() = default;
    ~SubControllerProcessorAutoFinish();
    SubControllerProcessorAutoFinish(const SubControllerProcessorAutoFinish&) = delete;
    SubControllerProcessorAutoFinish& operator=(const SubControllerProcessorAutoFinish&) = delete;

    void TrackEventAutoFinish(PreparationEvent& event);
    void RemoveTrackEventAutoFinish(PreparationEvent& event);
    static void OnElapsed(PreparationEvent& event);
    [[nodiscard]] bool IsTracked(std::uint32_t eventId) const { return _timers.count(eventId) != 0; }

private:
    std::map<std::uint32_t, std::pair<PreparationEvent*, Events::Core::EventsTimerBehaviour::Timer>> _timers;
};

}  // namespace Quillfern::Event::Preparation
