#include "sdk/core/timers/date_timers.h"

#include <algorithm>
#include <utility>

namespace Quillfern::Core {

float DateTimers::SecondsUntil(const Engine::DateTime& target) const {
    const auto ticks = target.Ticks() - _clock().Ticks();
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(Engine::DateTime::TicksPerSecond));
}

DateTimers::TimerPtr DateTimers::Setup(const Engine::DateTime& targetTime, std::function<void()> callback,
                                       const void* target, std::string method) {
    if (target != nullptr) {
        for (const auto& timer : _timers) {
            if (timer->Target == target && timer->Method == method && timer->TargetTime == targetTime) return timer;
        }
    }
    if (targetTime <= _clock()) {
        if (callback) callback();
        return nullptr;
    }
    auto timer = std::make_shared<Timer>();
    timer->TargetTime = targetTime;
    timer->Callback = std::move(callback);
    timer->Target = target;
    timer->Method = std::move(method);
    _timers.push_back(timer);
    StartWaiting(timer);
    return timer;
}

void DateTimers::Stop(const TimerPtr& timer) {
    if (!timer) return;
    Remove(timer);
    if (_work != nullptr) std::erase(*_work, timer);
    timer->_routine.Stop();
}

void DateTimers::CatchUp() {
    const auto now = _clock();
    std::vector<TimerPtr> work = _timers;
    if (_order == Order::NewestFirst) std::reverse(work.begin(), work.end());
    // A callback may stop timers still to visit: Stop takes them off this list.
    std::vector<TimerPtr>* const outer = std::exchange(_work, &work);
    while (!work.empty()) {
        const auto timer = work.front();
        work.erase(work.begin());
        timer->_routine.Stop();
        if (now >= timer->TargetTime) {
            Remove(timer);
            if (timer->Callback) timer->Callback();
        } else {
            StartWaiting(timer);
        }
    }
    _work = outer;
}

void DateTimers::StartWaiting(const TimerPtr& timer) {
    timer->_routine = _host.StartRoutine(Wait(timer, SecondsUntil(timer->TargetTime)));
}

Engine::Routine DateTimers::Wait(std::weak_ptr<Timer> weak, float seconds) {
    co_await Engine::Wait::RealSeconds(seconds);
    // A wait of many days, rounded to a float, can end seconds early: the
    // rest is waited out too.
    for (auto timer = weak.lock(); timer && _clock() < timer->TargetTime; timer = weak.lock()) {
        const float rest = SecondsUntil(timer->TargetTime);
        timer.reset();
        co_await Engine::Wait::RealSeconds(rest);
    }
    const auto timer = weak.lock();
    if (!timer) co_return;
    // No longer pending once its callback runs, so that the callback may set
    // up a timer of the same target and time afresh.
    Remove(timer);
    if (timer->Callback) timer->Callback();
}

void DateTimers::Remove(const TimerPtr& timer) {
    std::erase(_timers, timer);
}

}  // namespace Quillfern::Core
