#pragma once
// Time: the clocks of the current World, as read during a frame. All values
// are taken at the start of the frame and stay the same during it (except
// RealtimeSinceStartup). Without a World every value is 0 (time scale 1).

#include <cstdint>

namespace Engine {

class Time {
public:
    // Scaled seconds of this frame: unscaled delta x time scale, the delta no
    // longer than the World's maximum (World::SetMaximumDeltaUs).
    [[nodiscard]] static float DeltaTime();
    [[nodiscard]] static float UnscaledDeltaTime();
    // Scaled seconds since the World started (stands still at scale 0).
    [[nodiscard]] static double ScaledTime();
    // Unscaled seconds from the World's start to this frame's start.
    [[nodiscard]] static double UnscaledTime();
    // Scaled seconds since the active scene was loaded.
    [[nodiscard]] static double TimeSinceLevelLoad();
    // Real seconds since the World started, read now.
    [[nodiscard]] static double RealtimeSinceStartup();
    // Frames begun so far: 1 during the first frame; wraps as an int32, so
    // compare counts by their difference.
    [[nodiscard]] static std::int32_t FrameCount();
    [[nodiscard]] static float TimeScale();
    // Throws std::invalid_argument for a negative or non-finite scale and
    // std::logic_error without a World.
    static void SetTimeScale(float scale);
};

}  // namespace Engine
