/*
 * Sets up the timers on the module clock and keeps the component to a single instance.
 */
#include "sdk/liveops/resources/timers/timer_behaviour.h"

#include "engine/core/game_object.h"
#include "sdk/core/hosts/persistent_host.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

// The clock is passed as a function, so the timers can read the current time whenever they need
// it.
TimerBehaviour::TimerBehaviour()
    : _timers(
          *this, [] { return LiveOpsTimeManager::Now(); }, Quillfern::Core::DateTimers::Order::NewestFirst) {}

std::shared_ptr<TimerBehaviour> TimerBehaviour::Instance() {
    return Quillfern::Core::PersistentHost<TimerBehaviour>::Instance("TimerBehaviour");
}

void TimerBehaviour::Awake() {
    // A second instance made by anyone but Instance() goes at once.
    const auto existing = Quillfern::Core::PersistentHost<TimerBehaviour>::Existing();
    // Destroys the whole game object, including other components on it.
    if (existing && existing.get() != this) Engine::Destroy(GetGameObject());
}

}  // namespace LiveOps
