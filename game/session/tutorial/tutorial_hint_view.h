#pragma once
// What the tutorial controller asks of the card table while it points at
// the move of each step: the game controller's waste block, the hint
// controller's special hints and effects, the visual hint animation and the
// stock hint. The card table implements it; its look comes with the views.

#include <cstdint>

#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Session {

// The move a tutorial step points at. numberFrom is an index into the
// tableaux for tableau sources, 0 for the stock, -1 for none; numberCard is
// -1 for "the top card".
struct TutorialHint {
    ColumnType TypeFrom = ColumnType::None;
    std::int32_t NumberFrom = -1;
    ColumnType TypeTo = ColumnType::None;
    std::int32_t NumberCard = -1;
    friend bool operator==(const TutorialHint&, const TutorialHint&) = default;
};

class ITutorialHintView {
public:
    virtual ~ITutorialHintView() = default;
    // While set, taps on a waste column are ignored.
    virtual void SetBlockWaste(bool blocked) = 0;
    // The hint controller's pointer effects and hint marks.
    virtual void ClearEffects() = 0;
    virtual void AddSpecialHint(const TutorialHint& hint) = 0;
    // The visual hint animation of the marked hint.
    virtual void StopVisualHint() = 0;
    virtual void RunTutorialHintAnimation(bool noSource) = 0;
    // The sliding card and pointer over the stock.
    virtual void RunWasteHint() = 0;
    virtual void KillWasteHint() = 0;
};

// The tutor pointer effect that the hint presentation and the joker
// placement put over a column or a card, in every game mode. Each call makes
// a new pointer and returns its handle (0: nothing shown, e.g. no view).
class ITutorEffectView {
public:
    virtual ~ITutorEffectView() = default;
    // Over the top card of the column (or the column itself when empty);
    // `isFirst` adds the 0.5 s lead-in.
    virtual int CreateTutorEffect(ColumnType type, std::int32_t columnId, bool isFirst) = 0;
    // Over a card, by its index in the card list.
    virtual int CreateTutorEffectOnCard(std::int32_t cardIndex) = 0;
    virtual int CreateTutorEffectForEmptyColumn(ColumnType type, std::int32_t columnId) = 0;
    virtual void DestroyTutorEffect(int handle) = 0;
};

}  // namespace Harrowdeck::Session
