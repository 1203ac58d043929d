/*
 * Implements the waiting behind each start condition. StartChecking calls the subclass hook, which
 * either calls Reach at once or leaves a timer or host subscription that calls it later. The base
 * class holds the callbacks and the started and ready flags, and makes sure a checker reports
 * being reached no more than once. Values seen along the way are written into the caller's
 * progress object.
 */
#include "sdk/liveops/core/start_conditions/live_ops_condition_checker.h"

#include <utility>

#include "sdk/core/q_debug.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

// Must come before StartChecking, because a condition that already holds calls onReached from
// inside that call.
void LiveOpsConditionCheckerBase::Initialize(LiveOpsConditionDelegate onProgressChanged,
                                             LiveOpsConditionDelegate onReached) {
    _onProgressChanged = std::move(onProgressChanged);
    _onReached = std::move(onReached);
}

void LiveOpsConditionCheckerBase::StartChecking(const LiveopsEventConditionsMeta& target,
                                                LiveopsEventConditionsMeta& progress) {
    // Set before the hook, so a callback run from within it already sees IsStarted() as true.
    _isStarted = true;
    OnStartChecking(target, progress);
}

void LiveOpsConditionCheckerBase::StopChecking() {
    // A checker that never started or has already reached has nothing to cancel. After a stop,
    // IsStarted() stays true and IsReady() stays false.
    if (!_isStarted || _isReady) return;
    _onProgressChanged = {};
    _onReached = {};
    OnStopChecking();
}

void LiveOpsConditionCheckerBase::Reach() {
    if (_isReady) return;
    _isReady = true;
    _onProgressChanged = {};
    // Moved into a local so the member is already empty while the callback runs; no member is
    // touched after the call.
    const auto onReached = std::exchange(_onReached, {});
    if (onReached) onReached(*this);
}

void LiveOpsConditionCheckerBase::Progress() {
    if (_onProgressChanged) _onProgressChanged(*this);
}

// A pending timer's callback captures `this`, so the timer has to be stopped before the checker
// goes away.
LiveOpsTimerConditionChecker::~LiveOpsTimerConditionChecker() {
    OnStopChecking();
}

void LiveOpsTimerConditionChecker::WaitUntil(const Engine::DateTime& time) {
    if (time <= LiveOpsTimeManager::Now()) {
        Reach();
        return;
    }
    auto host = TimerBehaviour::Instance();
    if (!host) {
        // Without the timer host nothing can wait; an early start would be worse than none.
        Quillfern::Core::QDebug::LogError("[liveops] No timer host for a start condition");
        return;
    }
    _timer = host->SetupTimer(time, {[this] {
                                         // Cleared before Reach, so a stop or destruction during
                                         // onReached finds no timer to cancel.
                                         _timer = nullptr;
                                         Reach();
                                     },
                                     this, "Reach"});
}

void LiveOpsTimerConditionChecker::OnStopChecking() {
    if (!_timer) return;
    // If the timer host is no longer available, only the pointer is dropped.
    if (auto host = TimerBehaviour::Instance()) host->StopTimer(_timer);
    _timer = nullptr;
}

void LiveOpsTimeConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& target,
                                                  LiveopsEventConditionsMeta&) {
    Engine::DateTime date;
    if (!target.GetStartDate(date)) {
        Reach();
        return;
    }
    WaitUntil(date);
}

// Date() removes the time of day, so installs at 01:00 and 23:00 of one day share the same anchor,
// 07:00 that day when startHour is 7.
LiveOpsDayAfterInstallConditionChecker::LiveOpsDayAfterInstallConditionChecker(const Engine::DateTime& installDate,
                                                                               int startHour)
    : _anchor(installDate.Date().AddSeconds(startHour * 3600.0)) {}

void LiveOpsDayAfterInstallConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& target,
                                                             LiveopsEventConditionsMeta&) {
    if (target.days_since_install < 1) {
        Reach();
        return;
    }
    // Installed Monday 23:00 with a target of 2: the anchor is Monday 07:00 and the condition
    // holds from Wednesday 07:00, 32 hours after the install.
    WaitUntil(_anchor.AddDays(target.days_since_install));
}

void LiveOpsTutorialConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& target,
                                                      LiveopsEventConditionsMeta& progress) {
    // A tutorial finished before the event was loaded counts too.
    if (target.after_completing_tutorial && (progress.after_completing_tutorial || _host.IsTutorialComplete())) {
        // Recording the host's answer lets a later start with the same progress reach without
        // asking the host.
        progress.after_completing_tutorial = true;
        Reach();
        return;
    }
    _subscription = _host.TutorialComplete().Subscribe([this, &progress] {
        _subscription = {};
        progress.after_completing_tutorial = true;
        Reach();
    });
}

void LiveOpsSessionConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& target,
                                                     LiveopsEventConditionsMeta& progress) {
    // The host's number is only the starting point; each later event adds one. Starting at 3 with
    // a goal of 5, the second event reaches.
    progress.sessions_since_install = _host.SessionNumber();
    if (progress.sessions_since_install >= target.sessions_since_install) {
        Reach();
        return;
    }
    Progress();
    // Copied so that the handler does not depend on `target` after this call.
    const int goal = target.sessions_since_install;
    _subscription = _host.SessionChanged().Subscribe([this, &progress, goal] {
        ++progress.sessions_since_install;
        if (progress.sessions_since_install >= goal) {
            _subscription = {};
            Reach();
        } else {
            Progress();
        }
    });
}

void LiveOpsLevelsNeedConditionChecker::OnStartChecking(const LiveopsEventConditionsMeta& target,
                                                        LiveopsEventConditionsMeta& progress) {
    // The starting count is stored, but unlike the session checker an unmet goal reports no
    // progress here.
    progress.levels_need = _host.LevelsComplete();
    if (progress.levels_need >= target.levels_need) {
        Reach();
        return;
    }
    const int goal = target.levels_need;
    _subscription = _host.NotLiveOpsLevelComplete().Subscribe([this, &progress, goal] {
        // Read again, not incremented, so a jump from 4 to 12 wins against a goal of 10 reaches on
        // a single event.
        progress.levels_need = _host.LevelsComplete();
        if (progress.levels_need >= goal) {
            _subscription = {};
            Reach();
        } else {
            Progress();
        }
    });
}

// The checkers come back neither initialised nor started, and those that watch the host keep a
// reference to it, so `host` must outlive them. An empty list means no condition has to be waited
// for.
std::vector<std::unique_ptr<ILiveOpsConditionChecker>> CreateConditionCheckers(const LiveopsEventConditionsMeta& target,
                                                                               ILiveOpsConditionHost& host,
                                                                               const Engine::DateTime& installDate) {
    std::vector<std::unique_ptr<ILiveOpsConditionChecker>> checkers;
    // Only emptiness is tested: an unparsable date still gets a checker, which reaches as soon as
    // it starts.
    if (!target.start_date.empty()) checkers.push_back(std::make_unique<LiveOpsTimeConditionChecker>());
    if (target.after_completing_tutorial) checkers.push_back(std::make_unique<LiveOpsTutorialConditionChecker>(host));
    if (target.days_since_install > 0) {
        checkers.push_back(std::make_unique<LiveOpsDayAfterInstallConditionChecker>(installDate, 7));
    }
    if (target.sessions_since_install > 0) checkers.push_back(std::make_unique<LiveOpsSessionConditionChecker>(host));
    if (target.levels_need > 0) checkers.push_back(std::make_unique<LiveOpsLevelsNeedConditionChecker>(host));
    return checkers;
}

}  // namespace LiveOps
