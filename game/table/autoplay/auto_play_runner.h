#pragma once
// AutoPlayRunner: auto-solve. Plays the hints of the hint controller one at
// a time with the card mover's automatic-move flights until none is left,
// with gameplay input locked for the whole run. Klondike plays the auto-solve
// list; Spider plays the table's hints, each followed by the full run home
// that it completes. Jokers are swept off the tableaux between hints; an
// empty first Klondike list is not the end: the jokers are swept and the
// forced list asked. A hint's follow-up move (HintItem::NextMove) is played
// right after its move. On Spider the forced list plays only while its move
// is one the rules allow (a Spider foundation takes full runs only).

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
    AutoPlayRunner(Engine::Behaviour& host, Core::GameBase& game, Core::CoreGameController& controller,
                   CardsMover& mover, CardTableView& table, const CardAnimationSettings& settings,
                   const ICardMoveTimeProvider& moveTime, Core::InputLocker* locker);
    ~AutoPlayRunner();
    AutoPlayRunner(const AutoPlayRunner&) = delete;
    AutoPlayRunner& operator=(const AutoPlayRunner&) = delete;

    // True when the run starts, false when it has ended with a won game.
    Quillfern::Core::Event<bool> AutoSolveStarted;
    bool ForceAutoSolve = false;
    [[nodiscard]] bool IsRunning() const { return _routine.IsRunning(); }

    void RunAutoSolve(IHintController& hints);
    // The Spider run: the table's hints one by one, each followed by the full run home it
    // completes; the forced list once the hints are out.
    void RunAutoSolveSpider(IHintController& hints);
    void Stop();

    // A run plays at most this many hints: hints that only shuffle runs between tableaux
    // never end a Spider run by themselves.
    static constexpr int MaxSpiderHints = 500;

private:
    Engine::Routine AutoSolveRoutineKlondike(IHintController& hints);
    Engine::Routine AutoSolveRoutineSpider(IHintController& hints);
    // The end of a run: the lock goes and, for a won game, AutoSolveStarted (false) follows.
    Engine::Routine Complete();
    Engine::Routine SweepJokers();
    HintModel Refresh(IHintController& hints);
    // Whether the rules let the player make `move` on the table as it stands.
    [[nodiscard]] bool IsPlayable(const Core::Move& move) const;

    Engine::Behaviour& _host;
    Core::GameBase& _game;
    Core::CoreGameController& _controller;
    CardsMover& _mover;
    CardTableView& _table;
    const CardAnimationSettings& _settings;
    const ICardMoveTimeProvider& _moveTime;
    Core::InputLocker* _locker;
    std::shared_ptr<Core::InputLock> _lock;
    Engine::RoutineHandle _routine;
};

}  // namespace Harrowdeck::GameView
