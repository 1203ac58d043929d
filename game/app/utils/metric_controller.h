#pragma once
// MetricController: the game's counters in the native metrics module —
// levels started and won (lifetime, session and native session), and whole
// foreground minutes of the native session. The part of a minute gone by
// when the app loses focus or is paused is saved and resumed at the next
// start within the same native session.
//
// MinuteTimer: a repeating minute on frame time, frozen while any freeze
// factor is set; each tick carries the wall-clock seconds since the last
// tick or resume.

#include <cstdint>
#include <functional>
#include <optional>

#include "game/core/update_managers.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/events/game_analytics.h"

namespace Quillfern::Native {
class IQuillMetrics;
}
namespace Quillfern::DataManagement {
class IDataProvider;
}

namespace Harrowdeck::App {

enum class TimerFreezeFactors : std::uint32_t {
    None = 0,
    ApplicationPaused = 1,
    ApplicationNotFocused = 2,
    InterstitialShown = 4,
    RewardedShown = 8,
    CrossPromoShown = 16,
};

class MinuteTimer {
public:
    // UTC seconds.
    using Clock = std::function<double()>;

    // Throws std::invalid_argument for a period of 0 or less.
    MinuteTimer(float tickPeriod, Clock now, std::function<void(float seconds)> onTick);

    // Starts a schedule unless one runs; an offset strictly inside the period
    // brings the first tick that much closer.
    void Start(float elapsedOffset);
    // Stops and drops the schedule.
    void Reset();
    void SetTimerFreezeFactor(TimerFreezeFactors factor, bool active);
    [[nodiscard]] bool HasFactor(TimerFreezeFactors factor) const;
    // Seconds into the current period (0 without a schedule).
    [[nodiscard]] float ElapsedInCycle() const { return _running ? _elapsed : 0.0f; }
    [[nodiscard]] bool Running() const { return _running; }
    [[nodiscard]] bool Frozen() const { return _factors != 0; }
    // Advances a playing schedule by one frame.
    void Step(float deltaSeconds);

private:
    void ApplyFreeze();

    float _period;
    Clock _now;
    std::function<void(float)> _onTick;
    bool _running = false;
    float _elapsed = 0.0f;
    double _lastTime = 0.0;
    std::uint32_t _factors = 0;
};

class MetricController final : public Session::IApplicationFocusListener,
                               public Events::IMetricController,
                               public Utils::ITickable {
public:
    static constexpr const char* LevelStartKey = "p_lev_start";
    static constexpr const char* LevelStartSessionKey = "p_lev_start_s";
    static constexpr const char* LevelStartSessionNsKey = "p_lev_start_ns";
    static constexpr const char* LevelFinishKey = "p_lev_finish";
    static constexpr const char* LevelFinishSessionKey = "p_lev_finish_s";
    static constexpr const char* LevelFinishSessionNsKey = "p_lev_finish_ns";
    static constexpr const char* SessionTimeNsKey = "p_session_time_ns";
    static constexpr const char* SavedElapsedKey = "metrics_p_session_time_ns_elapsed";
    static constexpr const char* SavedSessionKey = "metrics_p_session_time_ns_session";
    static constexpr float TickPeriod = 60.0f;

    MetricController(Quillfern::Native::IQuillMetrics& metrics, std::function<std::int32_t()> sessionNs,
                     Quillfern::DataManagement::IDataProvider& data, MinuteTimer::Clock now);

    // Registers the seven metrics and starts counting minutes; once.
    void RegisterMetrics();
    void LevelStart(int count) override;
    void LevelFinish(int count) override;
    void OnApplicationFocusChanged(bool hasFocus) override;
    void OnApplicationPause(bool pause);
    // Frame time for the minute timer.
    void Tick(float deltaTime) override;

    [[nodiscard]] const std::optional<MinuteTimer>& Timer() const { return _timer; }

private:
    void OnFreezeChanged(TimerFreezeFactors factor, bool active);
    void OnTimerTick();
    [[nodiscard]] float SavedOffset();
    void DeleteSaved();

    Quillfern::Native::IQuillMetrics& _metrics;
    std::function<std::int32_t()> _sessionNs;
    Quillfern::DataManagement::IDataProvider& _data;
    MinuteTimer::Clock _now;
    std::optional<MinuteTimer> _timer;
    std::int32_t _currentSessionNs = -1;
};

}  // namespace Harrowdeck::App
