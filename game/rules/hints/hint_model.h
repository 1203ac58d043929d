#pragma once
// The answer of a hint request: a kind and a list of live moves to show.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/rules/moves/move.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

enum class HintProviderType : std::int32_t {
    None = 0,
    Composite = 1,
    TableauToTableau = 2,
    FoundationToTableau = 3,
    TableauToFoundation = 4,
    WasteToTableau = 5,
    WasteToFoundation = 6,
    OpenWaste = 7,
    JokerMoves = 8,
};

const char* ToString(HintProviderType type);

enum class HintType : std::int32_t {
    NoMoves = 0,
    GeneralMoves = 1,
    BackMoves = 2,
    OpenCard = 3,
    TurnWaste = 4,
    PutFreeCardOnJoker = 5,
    EmptyColumn = 6,
    MoveJokerToEmptyColumn = 7,
};

// One item of a hint: the live move for the card table to show, and a follow-up move
// that belongs to the same hint (played right after it; the search itself fills none).
struct HintItem {
    HintItem() = default;
    explicit HintItem(Core::Move move) : Move(std::move(move)) {}
    Core::Move Move;
    std::optional<Core::Move> NextMove;
};

struct HintModel {
    Hint::HintType HintType = Hint::HintType::NoMoves;
    std::vector<HintItem> Hints;
    // The items are one plan to be played in order.
    bool IsMultiStageHint = false;
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
