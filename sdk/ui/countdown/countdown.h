#pragma once
// Countdown: the ticking behind every countdown label. Once a second, on the
// shared routine host, it reads the time left from its clock and hands it to
// the label's Show; when the time left is zero or less it ends and calls
// Finished. While it runs it may follow an event (a language change) that
// shows the time left again at once. The label keeps its own parts, texts
// and sizing; this holds only the routine and the subscription.
//
//   _countdown.Start(*this, {.Left = [this] { return Between(Now(), _end); },
//                            .Show = [this](TimeLeft left) { return WriteText(left); }},
//                    &localization->OnLanguageChange());
//
// A countdown whose caller starts and stops the routine itself (keeping the
// handle) takes Countdown::Routine instead: the same ticks, without a member
// to hold, no followed event and no Stop.
//
// The routine holds its owner weakly and ends without a word when the owner
// is gone or destroyed. A copy is an idle countdown (labels are copied with
// their templates). Main thread only.

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/ui/countdown/time_left.h"

namespace Quillfern::Ui {

class Countdown {
public:
    // The waits between ticks: a second of the game's (scaled) or real time,
    // or real time until just after the time left next passes a whole second
    // (a label of whole seconds then changes when its text does).
    enum class Timing { Scaled, Real, RealOnTheSecond };
    // What is shown once the finish has passed: zero, or the negative time left.
    enum class PastFinish { ShowZero, ShowAsIs };
    // Whether a time left of exactly zero ends the countdown or is shown as
    // one more tick before the end.
    enum class EndAt { Zero, PastZero };

    struct Ticks {
        // The time left now (required).
        std::function<TimeLeft()> Left;
        // Shows a time left (required). False ends the countdown at once,
        // without Finished.
        std::function<bool(TimeLeft)> Show;
        // Runs once before the first Show (optional).
        std::function<void()> First;
        // Runs after the last Show with the time left then read (negative
        // when the finish has passed); the countdown no longer runs.
        std::function<void(TimeLeft)> Finished;
        // Runs before the time left is shown again for the followed event
        // (optional; a formatter re-reading its unit texts).
        std::function<void()> Relabel;
        Timing Pace = Timing::Real;
        PastFinish Overrun = PastFinish::ShowAsIs;
        EndAt End = EndAt::Zero;
    };

    Countdown() = default;
    Countdown(const Countdown& /*other*/) {}
    Countdown& operator=(const Countdown&) = delete;
    ~Countdown() { Stop(); }

    // Stops a running countdown and starts again: the first tick runs inside
    // this call, the next ones a second apart. `refreshOn`, when given, is followed
    // until the countdown ends or stops. Without a routine host (no running
    // application) nothing ticks.
    void Start(Engine::Object& owner, Ticks ticks, Core::Event<>* refreshOn = nullptr);
    // Ends the ticking and the following; Finished does not run.
    void Stop();
    [[nodiscard]] bool IsRunning() const { return _routine.IsRunning(); }

    // The ticking as a routine for the caller to start: its first step is the
    // first tick, it ends as Start's does (Finished included) or when the
    // caller stops it.
    [[nodiscard]] static Engine::Routine Routine(Engine::Object& owner, Ticks ticks);

private:
    // `ended` runs when the ticking ends by itself, before Finished.
    static Engine::Routine Run(std::weak_ptr<Engine::Object> owner, std::shared_ptr<const Ticks> ticks,
                               std::function<void()> ended);
    void Refresh();
    void End();

    // Shared with the running routine, so that a Start from Finished leaves
    // the ending one its own.
    std::shared_ptr<const Ticks> _ticks;
    std::weak_ptr<Engine::Object> _owner;
    Engine::RoutineHandle _routine;
    Core::Subscription _refresh;
};

}  // namespace Quillfern::Ui
