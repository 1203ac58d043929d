#include "sdk/liveops/resources/timers/timer_behaviour.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "sdk/core/hosts/persistent_host.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

namespace {

float SecondsUntil(const Engine::DateTime& target) {
    return static_cast<float>(static_cast<double>(target.Ticks() - LiveOpsTimeManager::Now().Ticks()) /
                              static_cast<double>(Engine::DateTime::TicksPerSecond));
}

}  // namespace

std::shared_ptr<TimerBehaviour> TimerBehaviour::Instance() {
    return Quillfern::Core::PersistentHost<TimerBehaviour>::Instance("TimerBehaviour");
}

void TimerBehaviour::Awake() {
    // A second instance made by anyone but Instance() goes at once.
    const auto existing = Quillfern::Core::PersistentHost<TimerBehaviour>::Existing();
    if (existing && existing.get() != this) Engine::Destroy(GetGameObject());
}

void TimerBehaviour::OnApplicationFocus(bool /*hasFocus*/) {
    UpdateAllTimers();
}

TimerBehaviour::TimerPtr TimerBehaviour::SetupTimer(const Engine::DateTime& targetTime, TimerCallback callback) {
    for (const TimerPtr& timer : _timers) {
        if (timer->TargetTime == targetTime && timer->Callback.SameAs(callback)) return timer;
    }
    if (targetTime <= LiveOpsTimeManager::Now()) {
        if (callback.Action) callback.Action();
        return nullptr;
    }
    auto data = std::make_shared<TimerData>();
    data->TargetTime = targetTime;
    data->Callback = std::move(callback);
    _timers.push_back(data);
    StartTimer(data);
    return data;
}

void TimerBehaviour::StartTimer(const TimerPtr& data) {
    data->TimerRoutine = StartRoutine(Wait(data, SecondsUntil(data->TargetTime)));
}

Engine::Routine TimerBehaviour::Wait(std::weak_ptr<TimerData> weak, float seconds) {
    co_await Engine::Wait::RealSeconds(seconds);
    const TimerPtr data = weak.lock();
    if (!data) co_return;
    const auto action = data->Callback.Action;
    if (action) action();
    Remove(data);
}

void TimerBehaviour::Remove(const TimerPtr& data) {
    std::erase(_timers, data);
}

void TimerBehaviour::StopTimer(const TimerPtr& data) {
    if (!data) return;
    Remove(data);
    data->TimerRoutine.Stop();
}

void TimerBehaviour::UpdateAllTimers() {
    const Engine::DateTime now = LiveOpsTimeManager::Now();
    // From the last to the first. A callback may stop other timers; the walk
    // then goes on from the end of the shorter list rather than stopping, so
    // that no due timer is left for its old wait.
    std::size_t i = _timers.size();
    while (i > 0) {
        if (i > _timers.size()) {
            i = _timers.size();
            continue;
        }
        const TimerPtr data = _timers[i - 1];
        --i;
        data->TimerRoutine.Stop();
        if (now >= data->TargetTime) {
            std::erase(_timers, data);
            if (data->Callback.Action) data->Callback.Action();
        } else {
            StartTimer(data);
        }
    }
}

}  // namespace LiveOps
