#include "sdk/ui/countdown/countdown.h"

#include <chrono>

#include "sdk/core/hosts/routine_manager.h"

namespace Quillfern::Ui {

namespace {

bool Alive(const std::shared_ptr<Engine::Object>& owner) {
    return owner && !owner->IsDestroyed();
}

// Seconds until a positive time left drops below its current whole second,
// and a microsecond more (the frame clock's step), so that the reading in the
// frame that ends the wait is already the lower one.
float UntilTheNextSecond(TimeLeft left) {
    const TimeLeft rest = left % std::chrono::seconds(1) + std::chrono::microseconds(1);
    return std::chrono::duration<float>(rest).count();
}

}  // namespace

void Countdown::Start(Engine::Object& owner, Ticks ticks, Core::Event<>* refreshOn) {
    Stop();
    _ticks = std::make_shared<const Ticks>(std::move(ticks));
    _owner = owner.weak_from_this();
    // Followed before the first tick, so that a countdown over at once follows nothing.
    if (refreshOn != nullptr) _refresh = refreshOn->Subscribe([this] { Refresh(); });
    if (auto host = Core::RoutineManager::Instance()) _routine = host->StartCor(Run(_owner, _ticks, [this] { End(); }));
}

Engine::Routine Countdown::Routine(Engine::Object& owner, Ticks ticks) {
    return Run(owner.weak_from_this(), std::make_shared<const Ticks>(std::move(ticks)), {});
}

void Countdown::Stop() {
    _routine.Stop();
    End();
}

void Countdown::End() {
    _routine = {};
    _refresh.Reset();
}

void Countdown::Refresh() {
    if (!_ticks || !Alive(_owner.lock()) || !_ticks->Left || !_ticks->Show) return;
    if (_ticks->Relabel) _ticks->Relabel();
    _ticks->Show(_ticks->Left());
}

Engine::Routine Countdown::Run(std::weak_ptr<Engine::Object> owner, std::shared_ptr<const Ticks> ticks,
                               std::function<void()> ended) {
    const Ticks& t = *ticks;
    {
        const auto live = owner.lock();
        if (!Alive(live)) co_return;
        if (t.First) t.First();
    }
    while (true) {
        auto live = owner.lock();
        if (!Alive(live) || !t.Left || !t.Show) co_return;
        const TimeLeft left = t.Left();
        const bool over = t.End == EndAt::Zero ? left <= TimeLeft::zero() : left < TimeLeft::zero();
        const TimeLeft shown = over && t.Overrun == PastFinish::ShowZero ? TimeLeft::zero() : left;
        if (!t.Show(shown)) {
            if (ended) ended();
            co_return;
        }
        if (over) {
            if (ended) ended();
            if (t.Finished) t.Finished(left);
            co_return;
        }
        live.reset();
        switch (t.Pace) {
            case Timing::Scaled:
                co_await Engine::Wait::Seconds(1);
                break;
            case Timing::Real:
                co_await Engine::Wait::RealSeconds(1);
                break;
            case Timing::RealOnTheSecond: {
                // A wait counts from the frame it starts in: read the time
                // left again inside one (a start between frames counts from
                // the next).
                co_await Engine::Wait::NextFrame();
                if (!Alive(owner.lock()) || !t.Left) co_return;
                const TimeLeft now = t.Left();
                using std::chrono::duration_cast;
                using std::chrono::seconds;
                if (now >= TimeLeft::zero() && duration_cast<seconds>(now) == duration_cast<seconds>(left)) {
                    co_await Engine::Wait::RealSeconds(UntilTheNextSecond(now));
                }
                break;
            }
        }
    }
}

}  // namespace Quillfern::Ui
