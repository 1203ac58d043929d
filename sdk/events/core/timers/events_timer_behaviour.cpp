#include "sdk/events/core/timers/events_timer_behaviour.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "sdk/core/hosts/persistent_host.h"
#include "sdk/core/q_time.h"

namespace Quillfern::Events::Core {

namespace {

using Host = Quillfern::Core::PersistentHost<EventsTimerBehaviour>;

// Seconds of the application clock until the target (negative when passed).
float SecondsUntil(const Engine::DateTime& target) {
    const auto ticks = target.Ticks() - Quillfern::Core::QTime::Now().Ticks();
    return static_cast<float>(static_cast<double>(ticks) / Engine::DateTime::TicksPerSecond);
}

}  // namespace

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

EventsTimerBehaviour::Timer EventsTimerBehaviour::SetupTimer(const Engine::DateTime& targetTime,
                                                             std::function<void()> callback, const void* identity) {
    if (identity != nullptr) {
        for (const auto& timer : _timers) {
            if (timer->Identity == identity && timer->TargetTime == targetTime) return timer;
        }
    }
    if (targetTime <= Quillfern::Core::QTime::Now()) {
        if (callback) callback();
        return nullptr;
    }
    auto timer = std::make_shared<TimerData>();
    timer->TargetTime = targetTime;
    timer->Callback = std::move(callback);
    timer->Identity = identity;
    StartWaiting(timer);
    _timers.push_back(timer);
    return timer;
}

void EventsTimerBehaviour::StopTimer(const Timer& timer) {
    if (!timer) return;
    Remove(timer);
    if (_updating) std::erase(_work, timer);
    timer->_routine.Stop();
}

void EventsTimerBehaviour::OnSessionStateChanged(Native::QuillSessionState state) {
    if (state == Native::QuillSessionState::started || state == Native::QuillSessionState::merged) UpdatePass();
}

void EventsTimerBehaviour::OnApplicationFocus(bool /*hasFocus*/) {
    UpdatePass();
}

void EventsTimerBehaviour::UpdatePass() {
    const auto now = Quillfern::Core::QTime::Now();
    _updating = true;
    _work = _timers;
    while (!_work.empty()) {
        const auto timer = _work.front();
        if (timer) {
            timer->_routine.Stop();
            if (now >= timer->TargetTime) {
                Remove(timer);
                if (timer->Callback) timer->Callback();
            } else {
                StartWaiting(timer);
            }
        }
        // The callback may have stopped timers and so changed the list.
        if (!_work.empty() && _work.front() == timer) _work.erase(_work.begin());
    }
    _updating = false;
}

void EventsTimerBehaviour::StartWaiting(const Timer& timer) {
    timer->_routine = StartRoutine(Wait(timer, SecondsUntil(timer->TargetTime)));
}

Engine::Routine EventsTimerBehaviour::Wait(std::weak_ptr<TimerData> weak, float seconds) {
    co_await Engine::Wait::RealSeconds(seconds);
    // A wait of many days, rounded to a float, can end seconds early: the
    // rest is waited out too.
    for (auto timer = weak.lock(); timer && Quillfern::Core::QTime::Now() < timer->TargetTime; timer = weak.lock()) {
        const float rest = SecondsUntil(timer->TargetTime);
        timer.reset();
        co_await Engine::Wait::RealSeconds(rest);
    }
    const auto timer = weak.lock();
    if (!timer) co_return;
    // It is no longer pending once its callback runs, so that the callback
    // may set up a timer of the same identity and target afresh.
    Remove(timer);
    if (timer->Callback) timer->Callback();
}

void EventsTimerBehaviour::Remove(const Timer& timer) {
    std::erase(_timers, timer);
}

}  // namespace Quillfern::Events::Core
