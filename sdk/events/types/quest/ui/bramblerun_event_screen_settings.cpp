#include "sdk/events/types/quest/ui/bramblerun_event_screen_settings.h"

namespace Quillfern::Events::Bramblerun {

namespace {

// A line of `capacity` runners `spacing` apart, `y` above the group's point:
// variant k centres k + 1 of them.
BramblerunEventScreenPlayerLinePlacePattern Line(int capacity, float spacing, float y) {
    BramblerunEventScreenPlayerLinePlacePattern line;
    line.LineMaxCapacity = capacity;
    for (int count = 1; count <= capacity; ++count) {
        BramblerunEventScreenPlayerLinePlacePatternVariant variant;
        const float left = -spacing * static_cast<float>(count - 1) / 2;
        for (int i = 0; i < count; ++i) variant.Positions.push_back({left + spacing * static_cast<float>(i), y});
        line.Variants.push_back(std::move(variant));
    }
    return line;
}

}  // namespace

std::vector<BramblerunEventScreenPlayerLinePlacePattern> DefaultLinesPatterns() {
    return {Line(1, 0, 0), Line(4, 30, 24), Line(3, 30, 44), Line(3, 30, 62)};
}

}  // namespace Quillfern::Events::Bramblerun
