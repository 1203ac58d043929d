/*
 * Builds the suffixes that keep sound ids of different events and parts apart: event 12 gives
 * "_12", its part 3 gives "_12_3".
 */
#include "sdk/events/core/common/sounds/common_event_sounds_controller.h"

#include <fmt/format.h>

namespace Quillfern::Events::Core {

std::string CommonEventSoundsControllerSimple::GetMarker(std::uint32_t eventId) {
    return fmt::format("_{0}", eventId);
}

std::string CommonEventSoundsControllerParted::GetMarker(std::uint32_t eventId, std::uint32_t part) {
    return fmt::format("_{0}_{1}", eventId, part);
}

}  // namespace Quillfern::Events::Core
