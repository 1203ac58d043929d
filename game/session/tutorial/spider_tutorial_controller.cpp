/*
 * Advances through the script one move at a time and keeps a single registered move that the lock
 * queries, the hint timer and the view calls all read. StepTutorial replaces that move or, at the
 * end, drops it, which unlocks the piles. Update counts down to the next hint using time passed in
 * by the caller.
 */
#include "game/session/tutorial/spider_tutorial_controller.h"

#include <algorithm>
#include <utility>

namespace Harrowdeck::Session {

std::vector<SpiderTutorialStep> SpiderTutorialScript() {
    // Tableaux are piles 8 (first) to 17 (tenth).
    return {{8, 9, 1, true},   {10, 9, 1, false},  {11, 9, 1, false}, {12, 9, 1, false},
            {14, 13, 1, true}, {15, 13, 1, false}, {16, 13, 1, false}};
}

SpiderTutorialController::SpiderTutorialController(std::vector<SpiderTutorialStep> steps, ISpiderTutorialHintView* view)
    : _steps(std::move(steps)), _view(view) {}

// A one-step script gives min(7, 1) = 1, so indexing stays inside `_steps`.
std::int32_t SpiderTutorialController::ScriptLength() const {
    return std::min<std::int32_t>(StepsCount, static_cast<std::int32_t>(_steps.size()));
}

void SpiderTutorialController::StartTutorial() {
    _step = 0;
    StepTutorial();
}

void SpiderTutorialController::StepTutorial() {
    if (_step >= ScriptLength()) {
        // After the script every pile is free and nothing is hinted.
        _registered.reset();
        StopMove();
        return;
    }
    const SpiderTutorialStep& step = _steps[static_cast<std::size_t>(_step)];
    // Listeners run before the new move is registered, so during the event `_registered` and
    // `_step` still hold their previous values.
    if (step.RaisesText) StepTutorialKing.Raise();
    RegisterMove(step.SourceId, step.TargetId, step.CardsCount);
    // From here `_step` is one past the registered move: StepNumber is 1 while step 0 waits to be
    // played.
    ++_step;
}

bool SpiderTutorialController::SourceLocked(std::int32_t columnId) const {
    return _registered.has_value() && _registered->SourceId != columnId;
}

bool SpiderTutorialController::TargetLocked(std::int32_t columnId) const {
    return _registered.has_value() && _registered->TargetId != columnId;
}

void SpiderTutorialController::RegisterMove(std::int32_t sourceId, std::int32_t targetId, std::int32_t cardsCount) {
    StopMove();
    _registered = SpiderTutorialStep{sourceId, targetId, cardsCount, false};
    StartHint();
}

void SpiderTutorialController::StartHint() {
    _hintRunning = true;
    _untilHint = FirstHintDelay;
}

void SpiderTutorialController::StopMove() {
    _hintRunning = false;
    if (_view != nullptr) _view->StopMoveHint();
}

void SpiderTutorialController::ContinueTutorialHintIfNeeded() {
    // A countdown already running is left alone, so repeated calls don't postpone the hint.
    if (_registered && !_hintRunning) StartHint();
}

void SpiderTutorialController::Update(float deltaSeconds) {
    if (!_hintRunning || !_registered) return;
    _untilHint -= deltaSeconds;
    // A long frame shows the hint once, not once per period it spans.
    if (_untilHint > 0) return;
    // Overshoot is dropped: with 0.1 s left, a 10 s frame shows one hint and the next is a full 2
    // s away.
    _untilHint = HintPeriod;
    if (_view != nullptr) _view->ShowMoveHint(_registered->SourceId, _registered->TargetId, _registered->CardsCount);
}

}  // namespace Harrowdeck::Session
