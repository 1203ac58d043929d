/*
 * Connects the timer host to the things that wake it: PersistentHost keeps the single instance,
 * and session and focus changes make DateTimers look at the clock again.
 */
#include "sdk/events/core/timers/events_timer_behaviour.h"

#include "engine/core/game_object.h"
#include "sdk/core/hosts/persistent_host.h"
#include "sdk/core/q_time.h"

namespace Quillfern::Events::Core {

namespace {

using Host = Quillfern::Core::PersistentHost<EventsTimerBehaviour>;

}  // namespace

// The clock is passed as a function, so each reading gets the current time and not the time of
// construction.
EventsTimerBehaviour::EventsTimerBehaviour()
    : _timers(
          *this, [] { return Quillfern::Core::QTime::Now(); }, Quillfern::Core::DateTimers::Order::OldestFirst) {}

std::shared_ptr<EventsTimerBehaviour> EventsTimerBehaviour::Instance() {
    return Host::Instance(ObjectName);
}

std::shared_ptr<EventsTimerBehaviour> EventsTimerBehaviour::Existing() {
    return Host::Existing();
}

void EventsTimerBehaviour::Awake() {
    // Only the host made by Instance serves; any other copy removes itself.
    const auto existing = Host::Existing();
    if (existing && existing.get() != this) Engine::Destroy(*this);
}

void EventsTimerBehaviour::OnSessionStateChanged(Native::QuillSessionState state) {
    if (state == Native::QuillSessionState::started || state == Native::QuillSessionState::merged) _timers.CatchUp();
}

// Runs on losing focus as well as on gaining it, so timers already due do not wait for the return.
void EventsTimerBehaviour::OnApplicationFocus(bool /*hasFocus*/) {
    _timers.CatchUp();
}

}  // namespace Quillfern::Events::Core
