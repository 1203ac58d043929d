/*
 * Converts the current World's microsecond counters to seconds. The World is looked up on each
 * call and nothing is kept here, so the getters have a fallback without one, while the setter goes
 * through World::Require.
 */
#include "engine/core/time.h"

#include "engine/core/world.h"

namespace Engine {
namespace {
constexpr double UsToSeconds = 1e-6;
}

float Time::DeltaTime() {
    const World* w = World::Current();
    // Multiplies in double and narrows to float last, so a delta of 250000 gives 0.25f.
    return w ? static_cast<float>(static_cast<double>(w->ScaledDeltaUs()) * UsToSeconds) : 0.0f;
}
float Time::UnscaledDeltaTime() {
    const World* w = World::Current();
    return w ? static_cast<float>(static_cast<double>(w->UnscaledDeltaUs()) * UsToSeconds) : 0.0f;
}
double Time::ScaledTime() {
    const World* w = World::Current();
    return w ? static_cast<double>(w->ScaledTimeUs()) * UsToSeconds : 0.0;
}
double Time::UnscaledTime() {
    const World* w = World::Current();
    return w ? static_cast<double>(w->UnscaledTimeUs()) * UsToSeconds : 0.0;
}
double Time::TimeSinceLevelLoad() {
    const World* w = World::Current();
    // Both counters are scaled time, so the difference stands still at scale 0; 2750000 - 1750000
    // gives 1.0.
    return w ? static_cast<double>(w->ScaledTimeUs() - w->SceneLoadScaledTimeUs()) * UsToSeconds : 0.0;
}
double Time::RealtimeSinceStartup() {
    const World* w = World::Current();
    return w ? static_cast<double>(w->RealtimeSinceStartupUs()) * UsToSeconds : 0.0;
}
std::int32_t Time::FrameCount() {
    const World* w = World::Current();
    return w ? w->FrameCount() : 0;
}
float Time::TimeScale() {
    const World* w = World::Current();
    return w ? w->TimeScale() : 1.0f;
}
void Time::SetTimeScale(float scale) {
    World::Require().SetTimeScale(scale);
}

}  // namespace Engine
