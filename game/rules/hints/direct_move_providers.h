/*
 * Declares six hint providers of one shape: each reaches the game through MovesProviderBase,
 * answers GetMoves with candidate moves for the given field, and names its kind through Type. The
 * column vectors are working lists of raw pointers, so a provider owns none of the columns it
 * looks at. Three of the classes are open for derived providers, which can replace a virtual step
 * or read the protected lists; the other three are final.
 */
#pragma once
// The providers that look one or two steps ahead: tableau to foundation,
// tableau to tableau, waste to foundation, waste to tableau, the stock and
// the joker.

#include <vector>

#include "game/rules/hints/moves_provider_base.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

class TableauToFoundationMovesProvider : public MovesProviderBase, public IMovesProvider {
public:
    using MovesProviderBase::MovesProviderBase;
    [[nodiscard]] HintProviderType Type() const override { return HintProviderType::TableauToFoundation; }
    std::vector<MoveModel> GetMoves(GameFieldModel& field, const std::vector<MoveModel>& collected) override;

protected:
    // Plain pointers: they are usable only as long as the columns they point to live, and copying
    // a field does not redirect them to the copy.
    std::vector<ColumnModel*> _tableaux, _foundations;
};

class TableauToTableauMovesProvider : public MovesProviderBase, public IMovesProvider {
public:
    using MovesProviderBase::MovesProviderBase;
    [[nodiscard]] HintProviderType Type() const override { return HintProviderType::TableauToTableau; }
    std::vector<MoveModel> GetMoves(GameFieldModel& field, const std::vector<MoveModel>& collected) override;
    // The result has two parts, the bool for success and the cards through the last parameter, so
    // read the cards only after true. A derived provider may choose them differently.
    virtual bool TryGetMovedCard(const ColumnModel& source, const ColumnModel& target, std::vector<CardModel*>& cards);

protected:
    std::vector<ColumnModel*> _tableaux;
};

class WasteToFoundationMovesProvider final : public MovesProviderBase, public IMovesProvider {
public:
    using MovesProviderBase::MovesProviderBase;
    [[nodiscard]] HintProviderType Type() const override { return HintProviderType::WasteToFoundation; }
    std::vector<MoveModel> GetMoves(GameFieldModel& field, const std::vector<MoveModel>& collected) override;

private:
    std::vector<ColumnModel*> _foundations;
};

class WasteToTableauMovesProvider : public MovesProviderBase, public IMovesProvider {
public:
    using MovesProviderBase::MovesProviderBase;
    [[nodiscard]] HintProviderType Type() const override { return HintProviderType::WasteToTableau; }
    std::vector<MoveModel> GetMoves(GameFieldModel& field, const std::vector<MoveModel>& collected) override;
    // The tableau ids the waste card may be proposed for.
    [[nodiscard]] virtual std::vector<int> AvailableTableauIds() const { return {4, 5, 6, 7, 8, 9, 10}; }

protected:
    // Protected, so that a derived provider that narrows AvailableTableauIds can still read the
    // columns.
    std::vector<ColumnModel*> _tableaux;
};

// Which stock card to turn next, or whether to turn the waste back.
class OpenWasteCardMovesProvider final : public MovesProviderBase, public IMovesProvider {
public:
    using MovesProviderBase::MovesProviderBase;
    [[nodiscard]] HintProviderType Type() const override { return HintProviderType::OpenWaste; }
    std::vector<MoveModel> GetMoves(GameFieldModel& field, const std::vector<MoveModel>& collected) override;
    // Any mode other than Draw1 counts as three cards a turn, so a newly added draw mode would be
    // treated like Draw3 here.
    [[nodiscard]] int DrawCount() const { return Game.DrawMode == Core::DrawMode::Draw1 ? 1 : 3; }

    [[nodiscard]] std::vector<CardModel*> GetClosedCardsFromWaste(const ColumnModel& waste) const;
    [[nodiscard]] std::vector<CardModel*> GetOpenedCardsFromWaste(const ColumnModel& waste) const;
    // The index comes back apart from the success flag, since 0 is itself a valid position in a
    // column.
    static bool TryGetFirstClosedCard(const ColumnModel& column, int& index);

private:
    [[nodiscard]] bool IsUseful(const CardModel& card) const;
    // This and the next two methods answer only a kind of hint, not a move, and being const they
    // leave the column lists as they are.
    [[nodiscard]] HintType GetMovesForClosedCards(const ColumnModel& waste) const;
    [[nodiscard]] HintType GetMovesForOpenedCards(const ColumnModel& waste) const;
    [[nodiscard]] HintType GetMovesForDraw3(const ColumnModel& waste) const;
    [[nodiscard]] bool PassesLimitReached() const;

    std::vector<ColumnModel*> _tableaux, _foundations;
};

class JokerMovesProvider final : public MovesProviderBase, public IMovesProvider {
public:
    explicit JokerMovesProvider(Core::GameBase& game) : MovesProviderBase(game) {}
    [[nodiscard]] HintProviderType Type() const override { return HintProviderType::JokerMoves; }
    std::vector<MoveModel> GetMoves(GameFieldModel& field, const std::vector<MoveModel>& collected) override;

private:
    // The field is const and the move comes back through the parameter: a move found here is
    // proposed, not played.
    bool TryMoveJokerToEmptyColumn(const GameFieldModel& field, MoveModel& move) const;
    bool TryGetMovedCard(const ColumnModel& source, const ColumnModel& jokerTableau,
                         std::vector<CardModel*>& cards) const;
    // The null test has to stay first: without a shop service the shop counts as disabled and the
    // second call is not made.
    [[nodiscard]] bool ShopEnabled() const {
        return Game.Services.Shop != nullptr && Game.Services.Shop->IsShopEnabled();
    }

    std::vector<ColumnModel*> _tableaux;
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
