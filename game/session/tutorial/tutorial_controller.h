#pragma once
// Runs the scripted Klondike tutorial: 23 steps over a fixed deal. Each step
// locks every column except the step's move source and targets (from the
// tutorial config), points at the move with a repeating hint, and raises
// StepTutorialKing when the tutorial window is to show its next text. After
// the script every column is unlocked.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/rules/model/game_base.h"
#include "game/rules/model/rules_services.h"
#include "game/session/ports/rules_types.h"
#include "game/session/tutorial/tutorial_config_model.h"
#include "game/session/tutorial/tutorial_hint_view.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Session {

// A column of the table as the tutorial locks it.
struct TutorialColumn {
    ColumnType Type = ColumnType::None;
    std::int32_t Id = -1;
    friend bool operator==(const TutorialColumn&, const TutorialColumn&) = default;
};

// The repeating hint of a step, advanced by the frame loop:
// remove the stock hint, 0.5 s, special hint, 0.25 s, then forever: the
// stock hint (stock taps) or the hint animation, 2 s, special hint, 0.25 s.
class TutorialWaitHintRoutine {
public:
    TutorialWaitHintRoutine(ITutorialHintView& view, TutorialHint hint);
    void Update(float deltaSeconds);
    [[nodiscard]] bool Running() const { return _running; }
    void Stop() { _running = false; }

private:
    void RunStep();
    ITutorialHintView& _view;
    TutorialHint _hint;
    int _step = 0;
    float _wait = 0.0f;
    bool _running = true;
};

class TutorialController : public Core::ITutorialController {
public:
    static constexpr std::int32_t LastStep = 23;

    // `columns` lists the table's columns in table order; `view` may be null
    // (no pointers shown).
    TutorialController(std::vector<TutorialColumn> columns, TutorialConfigModel config, ITutorialHintView* view);
    ~TutorialController() override = default;
    // The columns of a prepared game, in table order.
    [[nodiscard]] static std::vector<TutorialColumn> ColumnsOf(const Core::GameBase& game);

    [[nodiscard]] int StepNumber() const override { return _step; }
    [[nodiscard]] std::int32_t Step() const { return _step; }
    // Sets up step 0.
    void StartTutorial();
    // Sets up the next step; called after every move the tutorial applies.
    void StepTutorial() override;
    [[nodiscard]] bool SourceColumnLocked(const TutorialColumn& column) const;
    [[nodiscard]] bool TargetColumnLocked(const TutorialColumn& column) const;
    // The rules controller's questions about a pile of the table.
    [[nodiscard]] bool SourceColumnLocked(const Core::ICardsColumn& column) const override {
        return SourceColumnLocked(TutorialColumn{column.ColumnType(), column.Id()});
    }
    [[nodiscard]] bool TargetColumnLocked(const Core::ICardsColumn& column) const override {
        return TargetColumnLocked(TutorialColumn{column.ColumnType(), column.Id()});
    }
    [[nodiscard]] const std::vector<TutorialColumn>& LockedSources() const { return _lockedSources; }
    [[nodiscard]] const std::vector<TutorialColumn>& LockedTargets() const { return _lockedTargets; }
    // A card was picked up: the hint stops until a failed drop.
    void StopMove();
    // A dragged card came back: the hint of the step starts afresh.
    void ContinueTutorialHintIfNeeded();
    // Forgets the hint routine without stopping it, so later failed drops
    // restart nothing.
    void ForgetHintRoutine() { _hintHandleKept = false; }
    // Drives the running hint routine.
    void Update(float deltaSeconds);
    [[nodiscard]] const std::optional<TutorialHint>& RegisteredHint() const { return _registered; }
    [[nodiscard]] bool HintRunning() const { return _routine.has_value() && _routine->Running(); }
    void Dispose() { StepTutorialKing.Clear(); }

    // Pointer effects for the hint presentation and the joker placement.
    void SetTutorEffectView(ITutorEffectView* effects) { _effects = effects; }
    int CreateTutorEffect(const TutorialColumn& column, bool isFirst);
    int CreateTutorEffectForEmptyColumn(const TutorialColumn& column);
    int CreateTutorEffectOnCard(std::int32_t cardIndex);
    // After `delay` seconds shows the pointer over the column for 1.75 s,
    // then removes it; advanced by Update.
    void CreateTutorEffectWithDelay(const TutorialColumn& column, float delay);
    [[nodiscard]] std::size_t PendingTutorEffects() const { return _delayedEffects.size(); }

    Quillfern::Core::Event<> StepTutorialKing;

private:
    void BlockAll();
    void UnblockColumns();
    void UnblockAll();
    void RegisterMove(ColumnType typeFrom, std::int32_t numberFrom, ColumnType typeTo, std::int32_t numberCard,
                      bool isBlockWaste);
    void StartWaitHint();
    void KillWasteHint();

    std::vector<TutorialColumn> _columns;
    TutorialConfigModel _config;
    ITutorialHintView* _view;
    std::int32_t _step = 0;
    std::vector<TutorialColumn> _lockedSources;
    std::vector<TutorialColumn> _lockedTargets;
    std::optional<TutorialHint> _registered;
    std::optional<TutorialWaitHintRoutine> _routine;
    bool _hintHandleKept = false;
    ITutorEffectView* _effects = nullptr;
    struct DelayedEffect {
        TutorialColumn Column;
        float Remaining;  // until shown, then until removed
        int Handle = 0;
        bool Shown = false;
    };
    std::vector<DelayedEffect> _delayedEffects;
};

}  // namespace Harrowdeck::Session
