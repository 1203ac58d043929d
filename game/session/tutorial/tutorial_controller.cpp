/*
 * Leads the player through a fixed list of moves by locking columns and repeating a hint.
 * StepTutorial reads the row for _step, locks the table, frees the columns the config lists for
 * that step, hands the move to RegisterMove and only then advances _step, so StepNumber is one
 * ahead of the step being played. RegisterMove starts a fresh TutorialWaitHintRoutine, whose waits
 * run down only through Update. The script rows and the config are separate tables indexed by the
 * same step and must agree.
 */
#include "game/session/tutorial/tutorial_controller.h"

#include <algorithm>
#include <utility>

namespace Harrowdeck::Session {
namespace {

struct ScriptStep {
    bool raisesText;
    bool registers;  // false: the last step, which only unlocks
    ColumnType typeFrom;
    // For a tableau this is an index, not a column id: row 0 has 1, which is id 4 + 1 = 5, the
    // source the default config frees for step 0.
    std::int32_t numberFrom;
    ColumnType typeTo;
    std::int32_t numberCard;
    bool blockWaste;
    bool killsWasteHint;
};

constexpr ColumnType T = ColumnType::Tableau;
constexpr ColumnType F = ColumnType::Foundation;
constexpr ColumnType W = ColumnType::Waste;

constexpr ScriptStep Script[] = {
    {false, true, T, 1, F, -1, true, false},
    {false, true, T, 3, F, -1, true, false},
    {false, true, T, 5, F, -1, true, false},
    {false, true, T, 6, F, -1, true, false},
    {false, true, T, 4, F, -1, true, false},
    {false, true, T, 2, F, -1, true, false},
    {true, true, T, 3, T, -1, true, false},
    {false, true, T, 4, T, -1, true, false},
    {false, true, T, 5, T, -1, true, false},
    {false, true, T, 6, T, -1, true, false},
    {true, true, T, 6, T, -1, true, false},
    {false, true, T, 5, T, -1, true, false},
    {false, true, T, 4, T, -1, true, false},
    {false, true, T, 3, T, -1, true, false},
    {true, true, T, 2, T, 4, true, true},
    {true, true, W, 0, W, 0, false, true},
    {false, true, W, 0, T, 0, true, true},
    {false, true, T, 6, T, -1, true, true},
    {false, true, W, 0, W, 0, false, true},
    {false, true, W, 0, T, 0, true, true},
    {false, true, T, 5, T, -1, true, false},
    {false, true, T, 6, T, -1, true, false},
    {true, false, ColumnType::None, -1, ColumnType::None, -1, false, false},
};
// StepTutorial indexes Script with any _step below LastStep, so without this match a missing row
// would be read past the end and an extra one would never run.
static_assert(std::size(Script) == TutorialController::LastStep);

bool Contains(const std::vector<TutorialColumn>& list, const TutorialColumn& column) {
    return std::find(list.begin(), list.end(), column) != list.end();
}

}  // namespace

TutorialWaitHintRoutine::TutorialWaitHintRoutine(ITutorialHintView& view, TutorialHint hint)
    : _view(view), _hint(hint) {
    // The first action runs during construction: the stock hint goes at once and the 0.5 s wait
    // begins. The view is held by reference and must outlive the routine.
    RunStep();
}

// _step names the action due when _wait runs out. A hint with a source alternates between states 2
// and 3, 2.25 s a round; one with a negative NumberFrom skips the special hint, so its round takes
// 2 s.
void TutorialWaitHintRoutine::RunStep() {
    switch (_step) {
        case 0:
            _view.KillWasteHint();
            _wait = 0.5f;
            _step = 1;
            return;
        case 1:
            if (_hint.NumberFrom >= 0) {
                _view.AddSpecialHint(_hint);
                _wait = 0.25f;
                _step = 2;
                return;
            }
            [[fallthrough]];
        case 2:
            if (_hint.TypeFrom == ColumnType::Waste && _hint.TypeTo == ColumnType::Waste) {
                _view.RunWasteHint();
            } else {
                _view.RunTutorialHintAnimation(_hint.NumberFrom == -1);
            }
            _wait = 2.0f;
            _step = 3;
            return;
        default:
            _step = 2;
            if (_hint.NumberFrom < 0) {
                RunStep();
                return;
            }
            _view.AddSpecialHint(_hint);
            _wait = 0.25f;
            return;
    }
}

void TutorialWaitHintRoutine::Update(float deltaSeconds) {
    if (!_running) return;
    _wait -= deltaSeconds;
    // Several timed steps can end within one long frame; every step waits.
    while (_running && _wait <= 0.0f) {
        // RunStep overwrites _wait, so the time already overrun is saved and charged to the next
        // wait. With 2 s left and a 4.25 s frame the overrun is 2.25, then 2.0, then 0, so three
        // actions run and 0.25 s remains.
        const float overshoot = -_wait;
        RunStep();
        _wait -= overshoot;
    }
}

TutorialController::TutorialController(std::vector<TutorialColumn> columns, TutorialConfigModel config,
                                       ITutorialHintView* view)
    : _columns(std::move(columns)), _config(std::move(config)), _view(view) {}

std::vector<TutorialColumn> TutorialController::ColumnsOf(const Core::GameBase& game) {
    std::vector<TutorialColumn> columns;
    if (!game.ColumnProvider) return columns;
    for (const auto* column : game.ColumnProvider->GetColumns()) {
        columns.push_back({column->ColumnType(), column->Id()});
    }
    return columns;
}

void TutorialController::StartTutorial() {
    StepTutorial();
}

void TutorialController::StepTutorial() {
    if (_step >= LastStep) {
        StepTutorialKing.Raise();
        UnblockAll();
        return;
    }
    const ScriptStep& step = Script[_step];
    BlockAll();
    UnblockColumns();
    // Listeners run with the new locks in place but before RegisterMove, so RegisteredHint still
    // holds the previous step's hint.
    if (step.raisesText) StepTutorialKing.Raise();
    if (step.registers) {
        RegisterMove(step.typeFrom, step.numberFrom, step.typeTo, step.numberCard, step.blockWaste);
        if (step.killsWasteHint) KillWasteHint();
    } else {
        UnblockAll();
        StopMove();
    }
    ++_step;
}

bool TutorialController::SourceColumnLocked(const TutorialColumn& column) const {
    return Contains(_lockedSources, column);
}

bool TutorialController::TargetColumnLocked(const TutorialColumn& column) const {
    return Contains(_lockedTargets, column);
}

void TutorialController::BlockAll() {
    _lockedSources.clear();
    _lockedTargets.clear();
    // The lists are ordered by type, whatever the table order: on the Klondike table the stock
    // lands at index 4, right after the four foundations. A column of any other type would stay
    // unlocked.
    for (ColumnType type : {ColumnType::Foundation, ColumnType::Waste, ColumnType::Tableau}) {
        for (const auto& column : _columns) {
            if (column.Type != type) continue;
            if (!Contains(_lockedSources, column)) _lockedSources.push_back(column);
            if (!Contains(_lockedTargets, column)) _lockedTargets.push_back(column);
        }
    }
}

void TutorialController::UnblockColumns() {
    const auto unblock = [this](const TutorialStepsModel& steps, std::vector<TutorialColumn>& locked) {
        if (_step < 0 || static_cast<std::size_t>(_step) >= steps.TutorialSteps.size()) return;
        const auto& ids = steps.TutorialSteps[static_cast<std::size_t>(_step)].ColumnsIds;
        // Matches by id alone, ignoring the type, so ids must be unique across the whole table.
        std::erase_if(locked,
                      [&](const TutorialColumn& c) { return std::find(ids.begin(), ids.end(), c.Id) != ids.end(); });
    };
    unblock(_config.UnlockedSourceColumns, _lockedSources);
    unblock(_config.UnlockedTargetColumns, _lockedTargets);
}

void TutorialController::UnblockAll() {
    _lockedSources.clear();
    _lockedTargets.clear();
}

void TutorialController::RegisterMove(ColumnType typeFrom, std::int32_t numberFrom, ColumnType typeTo,
                                      std::int32_t numberCard, bool isBlockWaste) {
    if (_view != nullptr) _view->ClearEffects();
    StopMove();
    if (_view != nullptr) _view->SetBlockWaste(isBlockWaste);
    _registered = TutorialHint{typeFrom, numberFrom, typeTo, numberCard};
    StartWaitHint();
}

void TutorialController::StartWaitHint() {
    if (_view == nullptr || !_registered) return;
    // emplace destroys the old routine and builds a new one, so each start begins again at the 0.5
    // s wait. Without a view or a registered hint this is not reached and the handle flag keeps
    // its value.
    _routine.emplace(*_view, *_registered);
    _hintHandleKept = true;
}

void TutorialController::StopMove() {
    if (_view != nullptr) {
        _view->StopVisualHint();
        _view->ClearEffects();
    }
    // The stopped routine stays in place and _hintHandleKept is untouched, which is what lets
    // ContinueTutorialHintIfNeeded start the hint again.
    if (_routine) _routine->Stop();
}

void TutorialController::ContinueTutorialHintIfNeeded() {
    if (_hintHandleKept) StartWaitHint();
}

void TutorialController::KillWasteHint() {
    if (_view != nullptr) _view->KillWasteHint();
}

void TutorialController::Update(float deltaSeconds) {
    if (_routine) _routine->Update(deltaSeconds);
    for (auto& effect : _delayedEffects) {
        effect.Remaining -= deltaSeconds;
        if (!effect.Shown && effect.Remaining <= 0.0f) {
            effect.Handle = CreateTutorEffect(effect.Column, false);
            effect.Shown = true;
            // Adding instead of assigning keeps any overrun: a 1 s delay hit by a 3 s frame goes
            // to -2, then to -0.25, so the pointer is created and destroyed in the same call.
            effect.Remaining += 1.75f;
        }
        if (effect.Shown && effect.Remaining <= 0.0f && _effects != nullptr)
            _effects->DestroyTutorEffect(effect.Handle);
    }
    // Erasing waits until the loop is done, and expired entries leave even when no effect view is
    // set.
    std::erase_if(_delayedEffects, [](const DelayedEffect& e) { return e.Shown && e.Remaining <= 0.0f; });
}

int TutorialController::CreateTutorEffect(const TutorialColumn& column, bool isFirst) {
    return _effects != nullptr ? _effects->CreateTutorEffect(column.Type, column.Id, isFirst) : 0;
}

int TutorialController::CreateTutorEffectForEmptyColumn(const TutorialColumn& column) {
    return _effects != nullptr ? _effects->CreateTutorEffectForEmptyColumn(column.Type, column.Id) : 0;
}

int TutorialController::CreateTutorEffectOnCard(std::int32_t cardIndex) {
    return _effects != nullptr ? _effects->CreateTutorEffectOnCard(cardIndex) : 0;
}

void TutorialController::CreateTutorEffectWithDelay(const TutorialColumn& column, float delay) {
    _delayedEffects.push_back({column, delay});
}

}  // namespace Harrowdeck::Session
