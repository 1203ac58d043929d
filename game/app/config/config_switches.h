#pragma once
// The on/off switches of remote config whose features read them through the
// validating wrapper: 0 or 1, a bad value reported and replaced by the
// switch's default.

#include "game/session/stages/config_wrapper.h"

namespace Harrowdeck::App::ConfigSwitches {

// "tournaments_enabled", default on.
[[nodiscard]] bool TournamentsEnabled(Session::ConfigWrapper& config);
// "segmentation_enabled" (the live-ops app-state sender), default off.
[[nodiscard]] bool SegmentationEnabled(Session::ConfigWrapper& config);
// "events_bramble_run_enabled", default on; read only in the new loop (off outside it).
[[nodiscard]] bool BrambleRunEventEnabled(Session::ConfigWrapper& config, bool newLoopOn);
// "events_preparation_enabled", default on; read only in the new loop (off outside it).
[[nodiscard]] bool PreparationEventEnabled(Session::ConfigWrapper& config, bool newLoopOn);

}  // namespace Harrowdeck::App::ConfigSwitches
