#pragma once
// Checkers that watch one start condition until it holds. Protocol:
// Initialize (callbacks) -> StartChecking -> reached (once; the callbacks are
// dropped first) or StopChecking (while not reached). Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/core/event.h"
#include "sdk/liveops/core/start_conditions/i_live_ops_condition_host.h"
#include "sdk/liveops/core/start_conditions/live_ops_condition.h"
#include "sdk/liveops/resources/timers/timer_behaviour.h"

namespace LiveOps {

class ILiveOpsConditionChecker;
using LiveOpsConditionDelegate = std::function<void(ILiveOpsConditionChecker&)>;

class ILiveOpsConditionChecker {
public:
    virtual ~ILiveOpsConditionChecker() = default;
    [[nodiscard]] virtual bool IsReady() const = 0;
    [[nodiscard]] virtual bool IsStarted() const = 0;
    virtual void Initialize(LiveOpsConditionDelegate onProgressChanged, LiveOpsConditionDelegate onReached) = 0;
    // `progress` records the player's values; it must outlive the checking.
    virtual void StartChecking(const LiveopsEventConditionsMeta& target, LiveopsEventConditionsMeta& progress) = 0;
    virtual void StopChecking() = 0;
};

class LiveOpsConditionCheckerBase : public ILiveOpsConditionChecker {
public:
    [[nodiscard]] bool IsReady() const override { return _isReady; }
    [[nodiscard]] bool IsStarted() const override { return _isStarted; }
    void Initialize(LiveOpsConditionDelegate onProgressChanged, LiveOpsConditionDelegate onReached) override;
    void StartChecking(const LiveopsEventConditionsMeta& target, LiveopsEventConditionsMeta& progress) override;
    void StopChecking() override;

protected:
    virtual void OnStartChecking(const LiveopsEventConditionsMeta& target, LiveopsEventConditionsMeta& progress) = 0;
    virtual void OnStopChecking() = 0;
    void Reach();
    void Progress();

private:
    LiveOpsConditionDelegate _onProgressChanged, _onReached;
    bool _isReady = false, _isStarted = false;
};

// Waits on the module's timer host for a wall-clock time.
class LiveOpsTimerConditionChecker : public LiveOpsConditionCheckerBase {
public:
    ~LiveOpsTimerConditionChecker() override;

protected:
    // A time at or before now reaches at once.
    void WaitUntil(const Engine::DateTime& time);
    void OnStopChecking() override;

private:
    TimerBehaviour::TimerPtr _timer;
};

// Reached at the target's start date; at once when it is empty or unparsable.
class LiveOpsTimeConditionChecker final : public LiveOpsTimerConditionChecker {
protected:
    void OnStartChecking(const LiveopsEventConditionsMeta& target, LiveopsEventConditionsMeta& progress) override;
};

// Reached `days_since_install` days after the start hour of the install day.
class LiveOpsDayAfterInstallConditionChecker final : public LiveOpsTimerConditionChecker {
public:
    LiveOpsDayAfterInstallConditionChecker(const Engine::DateTime& installDate, int startHour);

protected:
    void OnStartChecking(const LiveopsEventConditionsMeta& target, LiveopsEventConditionsMeta& progress) override;

private:
    Engine::DateTime _anchor;
};

// Watches one of the host's events; stopping unsubscribes.
class LiveOpsHostConditionChecker : public LiveOpsConditionCheckerBase {
public:
    explicit LiveOpsHostConditionChecker(ILiveOpsConditionHost& host) : _host(host) {}

protected:
    void OnStopChecking() override { _subscription = {}; }

    ILiveOpsConditionHost& _host;
    Quillfern::Core::Subscription _subscription;
};

// Reached at the host's tutorial-complete event, or at once when the
// progress already records it.
class LiveOpsTutorialConditionChecker final : public LiveOpsHostConditionChecker {
public:
    using LiveOpsHostConditionChecker::LiveOpsHostConditionChecker;

protected:
    void OnStartChecking(const LiveopsEventConditionsMeta& target, LiveopsEventConditionsMeta& progress) override;
};

// Counts session changes from the host's session number at start.
class LiveOpsSessionConditionChecker final : public LiveOpsHostConditionChecker {
public:
    using LiveOpsHostConditionChecker::LiveOpsHostConditionChecker;

protected:
    void OnStartChecking(const LiveopsEventConditionsMeta& target, LiveopsEventConditionsMeta& progress) override;
};

// Re-reads the host's won levels after each level completed outside live-ops.
class LiveOpsLevelsNeedConditionChecker final : public LiveOpsHostConditionChecker {
public:
    using LiveOpsHostConditionChecker::LiveOpsHostConditionChecker;

protected:
    void OnStartChecking(const LiveopsEventConditionsMeta& target, LiveopsEventConditionsMeta& progress) override;
};

// The checkers of an event, in this order: start date, tutorial, days after
// install (start hour 7), sessions, levels. The two "max_" limits make none.
std::vector<std::unique_ptr<ILiveOpsConditionChecker>> CreateConditionCheckers(const LiveopsEventConditionsMeta& target,
                                                                               ILiveOpsConditionHost& host,
                                                                               const Engine::DateTime& installDate);

}  // namespace LiveOps
