#pragma once
// AutoPlayRunner: auto-solve. Plays the hints of the hint controller one at
// a time with the card mover's automatic-move flights until none is left,
// with gameplay input locked for the whole run.

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "game/table/autoplay/hint_controller.h"
#include "game/table/mover/cards_mover.h"
#include "sdk/core/event.h"

namespace Harrowdeck::GameView {

class AutoPlayRunner {
public:
    // `host` runs the routine; the references outlive the runner.
    AutoPlayRunner(Engine::Behaviour& host, Core::GameBase& game, CardsMover& mover, CardTableView& table,
                   const CardAnimationSettings& settings, const ICardMoveTimeProvider& moveTime,
                   Core::InputLocker* locker);
    ~AutoPlayRunner();
    AutoPlayRunner(const AutoPlayRunner&) = delete;
    AutoPlayRunner& operator=(const AutoPlayRunner&) = delete;

    // True when the run starts, false when it has ended with a won game.
    Quillfern::Core::Event<bool> AutoSolveStarted;
    bool ForceAutoSolve = false;
    [[nodiscard]] bool IsRunning() const { return _routine.IsRunning(); }

    void RunAutoSolve(IHintController& hints);
    void Stop();

private:
    Engine::Routine AutoSolveRoutineKlondike(IHintController& hints);
    Engine::Routine SweepJokers();
    HintModel Refresh(IHintController& hints);

    Engine::Behaviour& _host;
    Core::GameBase& _game;
    CardsMover& _mover;
    CardTableView& _table;
    const CardAnimationSettings& _settings;
    const ICardMoveTimeProvider& _moveTime;
    Core::InputLocker* _locker;
    std::shared_ptr<Core::InputLock> _lock;
    Engine::RoutineHandle _routine;
};

}  // namespace Harrowdeck::GameView
