#pragma once
// Runs a scripted Spider tutorial: a machine of seven steps over the Spider
// table. Each step registers its move by pile ids (source, target, cards)
// and points at it with a repeating move hint; while a step runs only its
// source can be taken from and only its target dropped on. A step may first
// raise StepTutorialKing for the tutorial window's next text. After the
// script every pile is free.
//
// The script (which move each step hints) belongs to the Spider tutorial's
// deal and comes with it (`SpiderTutorialScript`); the controller only runs it.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/model/cards_column.h"
#include "game/rules/model/rules_services.h"
#include "game/session/ports/rules_types.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Session {

// One step: the top `CardsCount` cards of pile `SourceId` onto pile `TargetId`.
struct SpiderTutorialStep {
    std::int32_t SourceId = -1;
    std::int32_t TargetId = -1;
    std::int32_t CardsCount = 1;
    // The tutorial window shows its next text before this step.
    bool RaisesText = false;
    friend bool operator==(const SpiderTutorialStep&, const SpiderTutorialStep&) = default;
};

// The script of the Spider tutorial deal in its tutorial layout (six runs home,
// queen, king, jack, 10, 9, 7 and 6 face up on the first seven tableaux, a 5, a
// 4 and a 3 on top of the last three): the queen, jack, 10 and 9 onto the king,
// then the 6, 5 and 4 onto the 7. Pile ids count eight foundations first.
[[nodiscard]] std::vector<SpiderTutorialStep> SpiderTutorialScript();

// What the controller asks of the table: the visual hint of one move by pile
// ids (the visual hint controller's ShowHint) and its end.
class ISpiderTutorialHintView {
public:
    virtual ~ISpiderTutorialHintView() = default;
    virtual void ShowMoveHint(std::int32_t columnFromId, std::int32_t columnToId, std::int32_t numOfCards) = 0;
    virtual void StopMoveHint() = 0;
};

class SpiderTutorialController : public Core::ITutorialController {
public:
    static constexpr std::int32_t StepsCount = 7;
    // The move hint: first after this lead-in, then again at this period.
    static constexpr float FirstHintDelay = 0.5f;
    static constexpr float HintPeriod = 2.0f;

    // `steps`: the script, `StepsCount` steps (a shorter one ends the
    // tutorial early; steps beyond are ignored); `view` may be null.
    SpiderTutorialController(std::vector<SpiderTutorialStep> steps, ISpiderTutorialHintView* view);

    [[nodiscard]] int StepNumber() const override { return _step; }
    // Sets up step 0.
    void StartTutorial();
    // Sets up the next step; called after every move the tutorial applies.
    void StepTutorial() override;
    [[nodiscard]] bool SourceColumnLocked(const Core::ICardsColumn& column) const override {
        return SourceLocked(column.Id());
    }
    [[nodiscard]] bool TargetColumnLocked(const Core::ICardsColumn& column) const override {
        return TargetLocked(column.Id());
    }
    [[nodiscard]] bool SourceLocked(std::int32_t columnId) const;
    [[nodiscard]] bool TargetLocked(std::int32_t columnId) const;
    [[nodiscard]] bool Finished() const { return !_registered.has_value() && _step >= ScriptLength(); }
    [[nodiscard]] const std::optional<SpiderTutorialStep>& RegisteredMove() const { return _registered; }

    // Registers the move the current step hints and starts its hint routine.
    void RegisterMove(std::int32_t sourceId, std::int32_t targetId, std::int32_t cardsCount);
    // A card was picked up: the hint stops until a failed drop.
    void StopMove();
    // A dragged card came back: the step's hint starts afresh.
    void ContinueTutorialHintIfNeeded();
    // Drives the move-hint routine.
    void Update(float deltaSeconds);
    [[nodiscard]] bool HintRunning() const { return _hintRunning; }
    void Dispose() { StepTutorialKing.Clear(); }

    Quillfern::Core::Event<> StepTutorialKing;

private:
    [[nodiscard]] std::int32_t ScriptLength() const;
    void StartHint();

    std::vector<SpiderTutorialStep> _steps;
    ISpiderTutorialHintView* _view;
    std::int32_t _step = 0;
    std::optional<SpiderTutorialStep> _registered;
    bool _hintRunning = false;
    float _untilHint = 0;
};

}  // namespace Harrowdeck::Session
