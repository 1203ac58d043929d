#pragma once
// The open argument of the event finished popup.

#include <cstdint>
#include <functional>

#include "sdk/liveops/core/config_data/live_ops_config.h"

namespace LiveOps {

struct EventFinishedPopUpSettings {
    // All: won; Partially: the time ran out after some progress; Nothing: missed.
    enum class EventFinishStatus : std::int32_t { All = 0, Partially = 1, Nothing = 2 };

    EventFinishStatus FinishStatus = EventFinishStatus::All;
    LiveOpsEventType EventType = LiveOpsEventType::map;
    // Run after the button closed the popup.
    std::function<void()> Callback;
};

}  // namespace LiveOps
