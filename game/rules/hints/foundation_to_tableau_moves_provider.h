#pragma once
// Plans of a few moves that belong together, mostly starting with a card
// taken back from a foundation so that another card gets a holder: to free a
// card for its foundation, to uncover a face-down card, to make room for the
// waste card, or to empty a tableau for a king. The answer is in play order.

#include <vector>

#include "game/rules/hints/hint_provider.h"
#include "game/rules/hints/moves_provider_base.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

class FoundationToTableauMovesProvider final : public MovesProviderBase, public IMovesProvider {
public:
    explicit FoundationToTableauMovesProvider(Core::GameBase& game);
    // The hint search whose seen positions the first plan is checked against.
    void SetSeenPositions(const ISeenPositions* seen) { _seen = seen; }

    [[nodiscard]] HintProviderType Type() const override { return HintProviderType::FoundationToTableau; }
    std::vector<MoveModel> GetMoves(GameFieldModel& field, const std::vector<MoveModel>& collected) override;

    using Cards = std::vector<CardModel*>;
    using Plan = std::vector<Cards>;

    [[nodiscard]] bool IsBytesContains(const GameFieldModel& field) const;
    static bool IsHolder(const CardModel& holder, const CardModel& card);
    static CardModel* GetTopFoundationCard(const CardModel& card, const std::vector<ColumnModel*>& foundations);
    static ColumnModel* GetTargetTableauColumn(const CardModel& card, const std::vector<ColumnModel*>& tableaux);
    static Cards GetFoundationCard(const CardModel& card, const std::vector<ColumnModel*>& foundations);
    static Cards GetFoundationCardParents(const CardModel& card, const std::vector<ColumnModel*>& foundations);
    std::vector<MoveModel> CreateMoves(GameFieldModel& field, const Plan& plan) const;

private:
    void GetCardsToUse();
    bool Accepts(const ColumnModel& column, const CardModel& card) const;
    bool AnyAccepts(const std::vector<ColumnModel*>& columns, const CardModel& card) const;
    ColumnModel* GetSource(GameFieldModel& field, const CardModel& card) const;
    ColumnModel* GetTarget(GameFieldModel& field, const Cards& group) const;
    // The moves of the whole plan when they can be played, else those of the first
    // of its parts (starting at `starts`) that can; `field` is changed only by the
    // moves answered.
    std::vector<MoveModel> CreateFirstPlayableMoves(GameFieldModel& field, const Plan& plan,
                                                    const std::vector<std::size_t>& starts) const;
    bool FilterDraw1WasteMoves(const CardModel& waste, const std::vector<Cards>& lists, Plan& plan, bool opened) const;
    [[nodiscard]] int DrawCount() const { return Game.DrawMode == Core::DrawMode::Draw1 ? 1 : 3; }
    Cards GetClosedCards(const ColumnModel& waste) const;
    Cards GetOpenedCards(const ColumnModel& waste) const;

    std::vector<MoveModel> GetToFoundationMoves(Plan& plan, GameFieldModel& field);
    std::vector<MoveModel> GetOpenCardMoves(Plan& plan, GameFieldModel& copy);
    std::vector<MoveModel> GetFromOpenWasteMoves(Plan& plan, GameFieldModel& copy);
    std::vector<MoveModel> GetFromClosedWasteMoves(Plan& plan, GameFieldModel& copy);
    std::vector<MoveModel> GetEmptyCellMoves(Plan& plan, GameFieldModel& copy);
    MoveModel StockMove(const ColumnModel& waste, CardModel* card) const;

    std::vector<ColumnModel*> _foundations;
    std::vector<ColumnModel*> _tableaux;
    const Core::IColumnRuleProvider* _tableauRuleProvider;
    const Core::IColumnRuleProvider* _tableauToFoundationRuleProvider;
    const ISeenPositions* _seen = nullptr;

    Cards _blockedToFoundationCards;
    std::vector<Cards> _blockedToFoundationCardsParents;
    std::vector<Cards> _closedCardsParents;
    std::vector<Cards> _emptyCellParents;
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
