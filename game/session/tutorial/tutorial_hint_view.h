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

}  // namespace Harrowdeck::Session
