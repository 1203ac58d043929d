/*
 * Counts level starts, level finishes and session time into the metrics service. The session time
 * needs RegisterMetrics first: it creates and starts the timer, and Tick and the focus and pause
 * handlers do nothing until then. Frame times go through Tick to the timer, whose callback adds
 * one to the session time and drops the saved progress. Losing focus or pausing saves the part of
 * the cycle already run with its session number, and SavedOffset takes it up at the next
 * registration if the session is the same.
 */
#include "game/app/utils/metric_controller.h"

#include <stdexcept>
#include <vector>

#include "sdk/native/metrics/quill_metrics.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace Harrowdeck::App {

namespace Native = Quillfern::Native;

MinuteTimer::MinuteTimer(float tickPeriod, Clock now, std::function<void(float)> onTick)
    : _period(tickPeriod), _now(std::move(now)), _onTick(std::move(onTick)) {
    // The negated comparison refuses NaN as well. A period of 0 would keep the loop in Step from
    // ending.
    if (!(tickPeriod > 0.0f)) throw std::invalid_argument("Tick period must be greater than 0 (tickPeriod)");
}

void MinuteTimer::Start(float elapsedOffset) {
    if (_running) return;
    _running = true;
    _lastTime = _now();
    // An offset must lie between 0 and the period, or the cycle starts at 0: with a period of 60,
    // 45 is kept and 60 is not.
    _elapsed = elapsedOffset > 0.0f && elapsedOffset < _period ? elapsedOffset : 0.0f;
}

void MinuteTimer::Reset() {
    _running = false;
    _elapsed = 0.0f;
}

bool MinuteTimer::HasFactor(TimerFreezeFactors factor) const {
    return (_factors & static_cast<std::uint32_t>(factor)) != 0;
}

// The factors share one bit mask and are not counted, so a factor set twice is cleared by one
// call.
void MinuteTimer::SetTimerFreezeFactor(TimerFreezeFactors factor, bool active) {
    const bool wasFrozen = Frozen();
    if (active)
        _factors |= static_cast<std::uint32_t>(factor);
    else
        _factors &= ~static_cast<std::uint32_t>(factor);
    // Playing again starts the wall-clock span anew.
    if (_running && wasFrozen && !Frozen()) _lastTime = _now();
}

void MinuteTimer::Step(float deltaSeconds) {
    if (!_running || Frozen() || deltaSeconds <= 0.0f) return;
    _elapsed += deltaSeconds;
    // One long step can hold several ticks: with a period of 60, 50 elapsed and a step of 80 tick
    // twice and leave 10. The running flag is read again each round because the callback may reset
    // the timer.
    while (_running && _elapsed >= _period) {
        _elapsed -= _period;
        const double now = _now();
        // The callback gets the clock's time since the last tick, not the period, so a second tick
        // in the same step gets close to 0.
        const auto seconds = static_cast<float>(now - _lastTime);
        _lastTime = now;
        if (_onTick) _onTick(seconds);
    }
}

MetricController::MetricController(Native::IQuillMetrics& metrics, std::function<std::int32_t()> sessionNs,
                                   Quillfern::DataManagement::IDataProvider& data, MinuteTimer::Clock now)
    : _metrics(metrics), _sessionNs(std::move(sessionNs)), _data(data), _now(std::move(now)) {}

void MetricController::RegisterMetrics() {
    if (_timer) return;
    using Native::Metric;
    using Native::MetricType;
    const std::vector<Metric> metrics = {
        Metric::Create(LevelStartKey, 0, MetricType::Lifetime),
        Metric::Create(LevelStartSessionKey, 0, MetricType::Session),
        Metric::Create(LevelStartSessionNsKey, 0, MetricType::SessionNs),
        Metric::Create(LevelFinishKey, 0, MetricType::Lifetime),
        Metric::Create(LevelFinishSessionKey, 0, MetricType::Session),
        Metric::Create(LevelFinishSessionNsKey, 0, MetricType::SessionNs),
        Metric::Create(SessionTimeNsKey, 0, MetricType::SessionNs),
    };
    _metrics.RegisterMetrics(metrics);
    _currentSessionNs = _sessionNs();
    _timer.emplace(TickPeriod, _now, [this](float) { OnTimerTick(); });
    _timer->Start(SavedOffset());
}

float MetricController::SavedOffset() {
    // Saved progress counts only in the session that saved it; with no saved session, -1 is
    // compared instead.
    if (_data.GetValue<std::int32_t>(SavedSessionKey, -1) != _currentSessionNs) return 0.0f;
    return _data.GetValue<float>(SavedElapsedKey, 0.0f);
}

void MetricController::DeleteSaved() {
    _data.Delete(SavedElapsedKey);
    _data.Delete(SavedSessionKey);
}

void MetricController::LevelStart(int count) {
    _metrics.IncrementMetric(LevelStartKey, count);
    _metrics.IncrementMetric(LevelStartSessionKey, count);
    _metrics.IncrementMetric(LevelStartSessionNsKey, count);
}

void MetricController::LevelFinish(int count) {
    _metrics.IncrementMetric(LevelFinishKey, count);
    _metrics.IncrementMetric(LevelFinishSessionKey, count);
    _metrics.IncrementMetric(LevelFinishSessionNsKey, count);
}

void MetricController::OnApplicationFocusChanged(bool hasFocus) {
    OnFreezeChanged(TimerFreezeFactors::ApplicationNotFocused, !hasFocus);
}

void MetricController::OnApplicationPause(bool pause) {
    OnFreezeChanged(TimerFreezeFactors::ApplicationPaused, pause);
}

void MetricController::OnFreezeChanged(TimerFreezeFactors factor, bool active) {
    if (!_timer) return;
    _timer->SetTimerFreezeFactor(factor, active);
    if (active) {
        _data.SetValue(SavedElapsedKey, _timer->ElapsedInCycle());
        _data.SetValue(SavedSessionKey, _currentSessionNs);
    }
    // A new native session starts its minutes from 0.
    const auto session = _sessionNs();
    // Compared after the save above, so a change of session also deletes the values just written
    // under the old number.
    if (session != _currentSessionNs) {
        _currentSessionNs = session;
        DeleteSaved();
        // Start returns at once on a running timer, so without this the old progress would run on.
        // The freeze factors stay as they are.
        _timer->Reset();
        _timer->Start(0.0f);
    }
}

void MetricController::OnTimerTick() {
    _metrics.IncrementMetric(SessionTimeNsKey, 1);
    // The saved part belongs to the cycle that has just ended; if kept, a restart in the same
    // session would count it again.
    DeleteSaved();
}

void MetricController::Tick(float deltaTime) {
    if (_timer) _timer->Step(deltaTime);
}

}  // namespace Harrowdeck::App
