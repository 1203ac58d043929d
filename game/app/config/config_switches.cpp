/*
 * Reads four switches as ints through the wrapper under one shared rule; they differ in key,
 * default, error text and whether the new loop is needed.
 */
#include "game/app/config/config_switches.h"

#include <cstdint>

#include "game/app/config/config_keys.h"

namespace Harrowdeck::App::ConfigSwitches {

namespace {

bool ZeroOrOne(std::int32_t value) {
    return value == 0 || value == 1;
}

// A remote 2 breaks the rule, so the wrapper reports it and returns `def`, and the comparison then
// decides on the default.
bool Read(Session::ConfigWrapper& config, const char* key, std::int32_t def, const char* errorText) {
    return config.GetValue(key, def, ZeroOrOne, errorText) == 1;
}

}  // namespace

bool TournamentsEnabled(Session::ConfigWrapper& config) {
    return Read(config, ConfigKeys::TOURNAMENTS_ENABLED, 1, "tournaments_enabled != 0 && != 1");
}

bool SegmentationEnabled(Session::ConfigWrapper& config) {
    return Read(config, ConfigKeys::SEGMENTATION_ENABLED, 0, "segmentation_enabled != 0 && != 1");
}

bool BrambleRunEventEnabled(Session::ConfigWrapper& config, bool newLoopOn) {
    // The group is tested first, so outside the new loop a bad remote value isn't even reported.
    return newLoopOn && Read(config, ConfigKeys::EVENTS_BRAMBLE_RUN_ENABLED, 1, "value should be 0 or 1");
}

bool PreparationEventEnabled(Session::ConfigWrapper& config, bool newLoopOn) {
    return newLoopOn && Read(config, ConfigKeys::EVENTS_PREPARATION_ENABLED, 1, "value should be 0 or 1");
}

}  // namespace Harrowdeck::App::ConfigSwitches
