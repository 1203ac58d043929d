#include "sdk/ui/countdown/countdown.h"

#include "sdk/core/hosts/routine_manager.h"

namespace Quillfern::Ui {

namespace {

bool Alive(const std::shared_ptr<Engine::Object>& owner) {
    return owner && !owner->IsDestroyed();
}

}  // namespace

void Countdown::Start(Engine::Object& owner, Ticks ticks, Core::Event<>* refreshOn) {
    Stop();
    _ticks = std::move(ticks);
    _owner = owner.weak_from_this();
    if (auto host = Core::RoutineManager::Instance()) _routine = host->StartCor(Run(_owner));
    if (refreshOn != nullptr) _refresh = refreshOn->Subscribe([this] { Refresh(); });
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
    if (!Alive(_owner.lock()) || !_ticks.Left || !_ticks.Show) return;
    if (_ticks.Relabel) _ticks.Relabel();
    _ticks.Show(_ticks.Left());
}

Engine::Routine Countdown::Run(std::weak_ptr<Engine::Object> owner) {
    {
        const auto live = owner.lock();
        if (!Alive(live)) co_return;
        if (_ticks.First) _ticks.First();
    }
    while (true) {
        auto live = owner.lock();
        if (!Alive(live) || !_ticks.Left || !_ticks.Show) co_return;
        const TimeLeft left = _ticks.Left();
        const bool over = left <= TimeLeft::zero();
        const TimeLeft shown = over && _ticks.Overrun == PastFinish::ShowZero ? TimeLeft::zero() : left;
        if (!_ticks.Show(shown)) {
            End();
            co_return;
        }
        if (over) {
            End();
            // Finished may start the countdown again: it gets its own copy.
            if (auto finished = _ticks.Finished) finished(left);
            co_return;
        }
        live.reset();
        if (_ticks.Pace == Timing::Real) {
            co_await Engine::Wait::RealSeconds(1);
        } else {
            co_await Engine::Wait::Seconds(1);
        }
    }
}

}  // namespace Quillfern::Ui
