#pragma once
// Live piles: the cards of one foundation, tableau, stock-and-waste or free
// cell. What may be placed on a pile is its rule provider's decision.

#include <algorithm>
#include <optional>
#include <vector>

#include "game/rules/model/card.h"
#include "game/rules/model/column_rule_provider.h"
#include "game/rules/model/game_rules.h"
#include "game/rules/model/rules_services.h"
#include "game/rules/moves/move.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Core {

class GameBase;
class IPassesLimitProvider;

class ICardsColumn {
public:
    virtual ~ICardsColumn() = default;

    // Raised with the signed change of the card count.
    Quillfern::Core::Event<int> OnCardsCountChanged;

    [[nodiscard]] virtual Core::ColumnType ColumnType() const = 0;
    [[nodiscard]] virtual int Id() const = 0;
    [[nodiscard]] virtual int CardsCount() const = 0;
    // The live card list, bottom first.
    [[nodiscard]] virtual const std::vector<Card*>& Cards() const = 0;
    [[nodiscard]] virtual Card* TopCard() const = 0;
    [[nodiscard]] virtual const ColumnData& Data() const = 0;

    virtual bool AddCard(Card* card) = 0;
    virtual int AddRange(const std::vector<Card*>& cards) = 0;
    virtual int AddRange(const std::vector<Card*>& cards, int startIndex, int count) = 0;

    virtual bool IsCardCandidate(int& rank, int& suit) const = 0;
    [[nodiscard]] virtual bool CanTake(const Card* card) const = 0;
    virtual std::optional<Move> GetMove(Card* startCard) = 0;
    [[nodiscard]] virtual bool CanMove(const Move* move, const ICardsColumn* targetColumn) const = 0;
    [[nodiscard]] virtual bool CanMove(const Card* card) const = 0;

    virtual bool Remove(Card* card) = 0;
    virtual bool RemoveRange(const Move& move) = 0;
    virtual void Clear() = 0;
    virtual void UpdateCardsCanMove() = 0;
    [[nodiscard]] virtual std::vector<Card*> GetStack() const = 0;
    [[nodiscard]] virtual int GetStackLength() const = 0;
    [[nodiscard]] virtual bool ContainsCardWithRank(CardRank rank) const = 0;
    virtual void Dispose() = 0;
};

// The generic pile over a pile rule record.
class CardsColumnBase : public ICardsColumn {
public:
    CardsColumnBase(ColumnData& data, const IColumnRuleProvider* ruleProvider, const ITableState* table)
        : _columnData(data), _columnRuleProvider(ruleProvider), _gameController(table) {}

    [[nodiscard]] Core::ColumnType ColumnType() const override { return _columnData.ColumnType; }
    [[nodiscard]] int Id() const override { return _columnData.Id; }
    [[nodiscard]] int CardsCount() const override { return static_cast<int>(_cards.size()); }
    [[nodiscard]] const std::vector<Card*>& Cards() const override { return _cards; }
    [[nodiscard]] Card* TopCard() const override { return _cards.empty() ? nullptr : _cards.back(); }
    [[nodiscard]] const ColumnData& Data() const override { return _columnData; }
    [[nodiscard]] const IColumnRuleProvider* RuleProvider() const { return _columnRuleProvider; }

    bool AddCard(Card* card) override;
    int AddRange(const std::vector<Card*>& cards) override;
    int AddRange(const std::vector<Card*>& cards, int startIndex, int count) override;

    bool IsCardCandidate(int& rank, int& suit) const override;
    [[nodiscard]] bool CanTake(const Card* card) const override { return card != nullptr && card == TopCard(); }
    std::optional<Move> GetMove(Card* startCard) override;
    [[nodiscard]] bool CanMove(const Move* move, const ICardsColumn* targetColumn) const override;
    [[nodiscard]] bool CanMove(const Card* card) const override;

    bool Remove(Card* card) override;
    bool RemoveRange(const Move& move) override;
    void Clear() override {
        _cards.clear();
        MarkChanged(0);
    }
    void UpdateCardsCanMove() override;
    [[nodiscard]] std::vector<Card*> GetStack() const override;
    [[nodiscard]] int GetStackLength() const override { return _cards.empty() ? 0 : 1; }
    [[nodiscard]] bool ContainsCardWithRank(CardRank rank) const override;
    void Dispose() override;

protected:
    // Cards that may be added without passing the capacity or the end of the list.
    int CutCount(const std::vector<Card*>& cards, int startIndex, int count) const;
    bool RemoveCardOnly(Card* card);
    void RaiseCountChanged(int change) { OnCardsCountChanged.Raise(change); }
    [[nodiscard]] bool ForceAutoSolve() const {
        return _gameController != nullptr && _gameController->ForceAutoSolve();
    }
    // Cards from `place` up were added, removed or moved since the last UpdateCardsCanMove.
    void MarkChanged(int place) { _changedFrom = std::min(_changedFrom, place); }

    std::vector<Card*> _cards;
    ColumnData& _columnData;
    const IColumnRuleProvider* _columnRuleProvider;
    const ITableState* _gameController;

private:
    // The first card UpdateCardsCanMove marked movable, and the lowest place changed since.
    int _canMoveFrom = 0;
    int _changedFrom = 0;
};

template <typename T>
class CardsColumn : public CardsColumnBase {
public:
    CardsColumn(T& data, const IColumnRuleProvider* ruleProvider, const ITableState* table)
        : CardsColumnBase(data, ruleProvider, table), _data(data) {}
    [[nodiscard]] const T& ColumnData() const { return _data; }

protected:
    T& _data;
};

class Foundation final : public CardsColumn<FoundationData> {
public:
    using CardsColumn::CardsColumn;
    // The top card, and only where the rule record lets cards leave the foundation.
    [[nodiscard]] bool CanTake(const Card* card) const override {
        return _data.CanTakeCards && CardsColumnBase::CanTake(card);
    }
};

class FreeCell final : public CardsColumn<FreeCellData> {
public:
    using CardsColumn::CardsColumn;
};

class Tableau final : public CardsColumn<TableauData> {
public:
    using CardsColumn::CardsColumn;

    // Length of the movable run at the top of `cards`.
    [[nodiscard]] int GetStackLength(const std::vector<Card*>& cards) const;
    [[nodiscard]] int GetStackLength() const override { return GetStackLength(_cards); }
    // The movable run, top card first.
    [[nodiscard]] std::vector<Card*> GetStack(const std::vector<Card*>& cards) const;
    [[nodiscard]] std::vector<Card*> GetStack() const override { return GetStack(_cards); }
    [[nodiscard]] bool CanTake(const Card* card) const override { return CanTake(card, GetStackLength()); }
    // The same with the pile's run length already known (for callers that ask card by card).
    [[nodiscard]] bool CanTake(const Card* card, int stackLength) const;
    std::optional<Move> GetMove(Card* startCard) override;
    // Whether taking the run from `card` frees face-up cards that could not be taken before.
    [[nodiscard]] bool UnlockCards(const std::vector<Card*>& run, const Card* card) const;
    // The automatic move of a complete run (13 or more cards), or nothing.
    std::optional<Move> GetAutoMove(Core::MoveType type);
};

// The stock and the waste in one pile: face-down stock first, the face-up
// waste cards after them, a later-turned card at a lower index.
class Waste final : public CardsColumn<WasteData> {
public:
    static constexpr int SpiderDrawCount = 10;
    static constexpr int TutorialDrawCount = 1;

    Waste(WasteData& data, const IColumnRuleProvider* ruleProvider, const ITableState* table,
          const IPassesLimitProvider* passesLimit, GameBase* game, IGameAnalytics* analytics)
        : CardsColumn(data, ruleProvider, table),
          _passesLimitProvider(passesLimit),
          _game(game),
          _analytics(analytics) {}

    [[nodiscard]] Card* TopCard() const override { return _openedCards.empty() ? nullptr : _openedCards.back(); }
    [[nodiscard]] const std::vector<Card*>& OpenedCards() const { return _openedCards; }
    [[nodiscard]] int OpenedCount() const { return static_cast<int>(_openedCards.size()); }

    std::optional<Move> GetMove(Card* card) override;
    // The face-down cards the next stock tap turns, stock top first.
    [[nodiscard]] std::vector<Card*> GetCardsToOpen() const;
    void OpenCards(const Move& move);
    void CloseCards(const Move& move);
    void TurnBack();
    void UndoTurnBack();
    bool Remove(Card* card) override;
    bool RemoveRange(const Move& move) override;
    using CardsColumnBase::AddRange;
    int AddRange(const std::vector<Card*>& cards, int startIndex, int count) override;
    void Clear() override;

private:
    [[nodiscard]] int DrawCount() const;
    void RemoveOpened(const Card* card);
    void RenumberPlaces(int from);

    const IPassesLimitProvider* _passesLimitProvider;
    GameBase* _game;
    IGameAnalytics* _analytics;
    std::vector<Card*> _openedCards;
};

}  // namespace Harrowdeck::Core
