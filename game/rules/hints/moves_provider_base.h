#pragma once
// The move providers of the hint search: each looks at a snapshot of the table
// (never the live piles) and proposes moves of one kind.

#include <string>
#include <vector>

#include "game/rules/hints/game_field_model.h"
#include "game/rules/hints/hint_model.h"
#include "game/rules/model/game_base.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

using Core::CardModel;
using Core::ColumnModel;
using Core::GameFieldModel;
using Core::MoveModel;

class IMovesProvider {
public:
    virtual ~IMovesProvider() = default;
    [[nodiscard]] virtual HintProviderType Type() const = 0;
    // Candidate moves on `field`; `collected` is what earlier providers found (not read).
    virtual std::vector<MoveModel> GetMoves(GameFieldModel& field, const std::vector<MoveModel>& collected) = 0;
    virtual void Log(const std::string&) {}
};

class MovesProviderBase {
public:
    explicit MovesProviderBase(Core::GameBase& game) : Game(game) {}
    virtual ~MovesProviderBase() = default;

    Core::GameBase& Game;

    // A snapshot of the live table.
    [[nodiscard]] GameFieldModel GetFieldModel() const;
    // A move between the piles of `field` with these ids (its piles are named by id; nothing is copied).
    static MoveModel CreateMoveModel(int sourceId, int targetId, std::vector<CardModel*> cards,
                                     HintType type = HintType::GeneralMoves);
    // Whether the rules of the target's kind accept the card there.
    [[nodiscard]] bool CanMove(const ColumnModel& target, const CardModel& card) const;
    // Whether `count` cards may go onto `target` at once in `field` (the run limit of the free space).
    [[nodiscard]] bool FitsRunLimit(const GameFieldModel& field, const ColumnModel& target, std::size_t count) const;
    // Whether `cards` (lowest first) can be played from `source` to `target` in `field` as the
    // live table would allow it: they are the top of the source and may be taken there,
    // the target accepts them and the run fits the free space.
    [[nodiscard]] bool IsPlayable(const GameFieldModel& field, const ColumnModel& source, const ColumnModel& target,
                                  const std::vector<CardModel*>& cards) const;
    // The playable card of a pile: the last card of a tableau or foundation, the first face-up one of a waste.
    [[nodiscard]] virtual CardModel* GetTopCardModel(const ColumnModel& column) const;
    static bool TryGetPrevCard(const ColumnModel& column, int index, CardModel*& card);
    // The lowest card that can be lifted with the top card (face up, not blocked, no joker between).
    static bool TryGetStartIndex(const ColumnModel& source, int& start);

protected:
    static void Filter(GameFieldModel& field, Core::ColumnType type, std::vector<ColumnModel*>& out);
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
