#pragma once
// EventScreenSettings: the argument with which the live-ops windows that show
// the event (the event screen, the tutorial popup) are opened.

#include <cstdint>

#include "sdk/liveops/core/analytics/live_ops_analytics_types.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"

namespace LiveOps {

struct EventScreenSettings {
    // For "liveops_popup_open"; none sends nothing.
    LiveOps::OpenPlacement Placement = LiveOps::OpenPlacement::none;
    // For the screen's own rules (flags of LiveOpsScreenPlacement; 0: none).
    std::int32_t OpenPlacement = 0;
    // The postcard screen's first page; -1: the page of the next level.
    std::int32_t CurrentPage = -1;
    bool IsOnBoarding = false;
    std::int32_t TargetTutorialPage = 0;
};

}  // namespace LiveOps
