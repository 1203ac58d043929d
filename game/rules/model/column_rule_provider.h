/*
 * Gives each pile kind its own rules behind one interface. Callers fetch a provider by pile kind
 * from RulesProvider and ask it about cards, moves or candidates; the shared base applies the
 * move-size masks and leaves the rest to the subclass. The tableau provider also consults two
 * small views, one for how piles are built and one for what may travel as a run. The views and the
 * foundation, tableau and free cell providers keep references into the rule data, which must
 * therefore outlive them.
 */
#pragma once
// Rule providers: whether a card or a run may be put on a pile, which cards
// form a movable run and which card a pile would accept next. Pure functions
// of the rule data and of the piles given; the same providers answer for the
// live piles and for the hint search's copies.

#include <map>
#include <memory>

#include "game/rules/hints/card_model.h"
#include "game/rules/model/card.h"
#include "game/rules/model/game_rules.h"
#include "game/rules/model/harrowdeck_const.h"

namespace Harrowdeck::Core {

// Forward declarations are enough because this header uses both types only through pointers and
// references.
class ICardsColumn;
class Move;

class IColumnRuleProvider {
public:
    virtual ~IColumnRuleProvider() = default;
    // Judges the card against the pile alone. The matrix masks are not consulted, so a true result
    // here does not mean that the overload taking a Move will agree.
    virtual bool CanMove(const ColumnModel& targetColumn, const CardModel& card) const = 0;
    virtual bool CanMove(const ICardsColumn* column, const Card* card) const = 0;
    // The complete test for a move, masks included; targetType is the kind looked for in the mask.
    virtual bool CanMove(const ICardsColumn* column, const Move* move, Core::ColumnType targetType) const = 0;
    // When the result is false, the providers below leave card null.
    virtual bool TryGetTopCard(const ColumnModel& column, CardModel*& card) const = 0;
    // Whether `bottomCard` may lie directly on `topCard` inside a movable run.
    virtual bool AreCardsStackable(const Card* topCard, const Card* bottomCard) const = 0;
    virtual bool AreCardsStackable(const CardModel& topCard, const CardModel& bottomCard) const = 0;
    // Rank and suit are to be read as masks, and only when the result is true. An empty tableau
    // reports all its StartRanks at once, a filled one a single next rank.
    virtual bool IsCardCandidate(const ICardsColumn* column, int& rank, int& suit) const = 0;
};

// Rules for building on a tableau: consulted when a card is laid on the top card of a pile.
class IStackFormationProvider {
public:
    virtual ~IStackFormationProvider() = default;
    [[nodiscard]] virtual bool IsAscend() const = 0;
    [[nodiscard]] virtual RuleValue SameColor() const = 0;
    [[nodiscard]] virtual RuleValue SameSuit() const = 0;
};

// Inherits the formation questions but answers them for runs being moved, so the two sets of
// answers can differ within one game.
class IStackMovementProvider : public IStackFormationProvider {
public:
    [[nodiscard]] virtual bool FreeCellDepended() const = 0;
    [[nodiscard]] virtual int MovableMax() const = 0;
};

class StackFormationProvider final : public IStackFormationProvider {
public:
    explicit StackFormationProvider(const GameRules& rules) : _rules(rules) {}
    // Each getter reads the rules at the time of the call, so a later change to the rules object
    // is seen at once.
    [[nodiscard]] bool IsAscend() const override { return _rules.StackFormation.IsAscend; }
    [[nodiscard]] RuleValue SameColor() const override { return _rules.StackFormation.SameColor; }
    [[nodiscard]] RuleValue SameSuit() const override { return _rules.StackFormation.SameSuit; }

private:
    const GameRules& _rules;
};

class StackMovementProvider final : public IStackMovementProvider {
public:
    explicit StackMovementProvider(const GameRules& rules) : _rules(rules) {}
    [[nodiscard]] bool IsAscend() const override { return _rules.StackMovement.IsAscend; }
    [[nodiscard]] RuleValue SameColor() const override { return _rules.StackMovement.SameColor; }
    [[nodiscard]] RuleValue SameSuit() const override { return _rules.StackMovement.SameSuit; }
    [[nodiscard]] bool FreeCellDepended() const override { return _rules.StackMovement.FreeCellDepended; }
    [[nodiscard]] int MovableMax() const override { return _rules.StackMovement.MovableMax; }

private:
    const GameRules& _rules;
};

// Holds the part of a move test that is common to the pile kinds: null checks, then the mask, then
// the subclass hook.
class ColumnRuleProviderBase : public IColumnRuleProvider {
public:
    // Reads the rows of `ownType` from both matrices; a missing row throws std::out_of_range.
    ColumnRuleProviderBase(const GameRules& rules, Core::ColumnType ownType);

    bool CanMove(const ICardsColumn* column, const Move* move, Core::ColumnType targetType) const override;
    bool TryGetTopCard(const ColumnModel& column, CardModel*& card) const override;
    bool IsCardCandidate(const ICardsColumn* column, int& rank, int& suit) const override;
    // The admission mask the gate uses for a move of this size.
    [[nodiscard]] Core::ColumnType GetTargetColumnTypeForMove(const Move& move) const;

protected:
    // Reached after the gate has found both pointers non-null and the target kind admitted, so
    // overrides check only size and fit.
    virtual bool CanMoveInternal(const ICardsColumn* column, const Move& move) const = 0;

    // Both masks are copied at construction. Later edits to the matrices do not reach them, unlike
    // values read through the stored rule references.
    Core::ColumnType _singleCardMoveRules;
    Core::ColumnType _stackMoveRules;
};

class FoundationRuleProvider final : public ColumnRuleProviderBase {
public:
    FoundationRuleProvider(const GameRules& rules, const FoundationData& data)
        : ColumnRuleProviderBase(rules, Core::ColumnType::Foundation), _columnData(data) {}

    // Declaring these overloads hides the inherited CanMove that takes a Move; the
    // using-declaration below makes it callable again through the concrete type.
    bool CanMove(const ColumnModel& targetColumn, const CardModel& card) const override;
    bool CanMove(const ICardsColumn* column, const Card* card) const override;
    using ColumnRuleProviderBase::CanMove;
    bool AreCardsStackable(const Card* topCard, const Card* bottomCard) const override;
    bool AreCardsStackable(const CardModel& topCard, const CardModel& bottomCard) const override;

protected:
    bool CanMoveInternal(const ICardsColumn* column, const Move& move) const override;

private:
    // The card already on the pile comes first and the arriving card second. The rank step has a
    // direction, so swapping them would test the reverse order.
    bool Fits(CardRank topRank, CardSuit topSuit, CardRank rank, CardSuit suit) const;
    const FoundationData& _columnData;
};

class TableauRuleProvider final : public ColumnRuleProviderBase {
public:
    // A movement provider also converts to the formation parameter, so passing the same one twice
    // compiles and applies the movement rules to building as well.
    TableauRuleProvider(const GameRules& rules, const TableauData& data, const IStackFormationProvider& formation,
                        const IStackMovementProvider& movement)
        : ColumnRuleProviderBase(rules, Core::ColumnType::Tableau),
          _columnData(data),
          _stackFormationProvider(formation),
          _stackMovementProvider(movement) {}

    bool CanMove(const ColumnModel& targetColumn, const CardModel& card) const override;
    bool CanMove(const ICardsColumn* column, const Card* card) const override;
    using ColumnRuleProviderBase::CanMove;
    bool AreCardsStackable(const Card* topCard, const Card* bottomCard) const override;
    bool AreCardsStackable(const CardModel& topCard, const CardModel& bottomCard) const override;
    bool IsCardCandidate(const ICardsColumn* column, int& rank, int& suit) const override;

    // Here a is the covered card and b the one laid on it.
    static bool CheckRank(CardRank a, CardRank b, bool isAscend) { return HarrowdeckConst::NextRank(a, isAscend) == b; }
    // The colour and suit checks are symmetric, so callers may pass the two suits in either order,
    // as Fits and AreCardsStackable do.
    static bool CheckColor(CardSuit a, CardSuit b, RuleValue rule);
    static bool CheckSuit(CardSuit a, CardSuit b, RuleValue rule);
    static int GetCardColor(CardSuit suit);

protected:
    bool CanMoveInternal(const ICardsColumn* column, const Move& move) const override;

private:
    bool Fits(CardRank topRank, CardSuit topSuit, CardRank rank, CardSuit suit) const;

    // None of these three is owned; the data record and both views must live as long as this
    // provider.
    const TableauData& _columnData;
    const IStackFormationProvider& _stackFormationProvider;
    const IStackMovementProvider& _stackMovementProvider;
};

// Accepts no cards and forms no runs, yet the base constructor still reads the waste rows, so both
// matrices must contain them.
class WasteRuleProvider final : public ColumnRuleProviderBase {
public:
    explicit WasteRuleProvider(const GameRules& rules) : ColumnRuleProviderBase(rules, Core::ColumnType::Waste) {}

    bool CanMove(const ColumnModel&, const CardModel&) const override { return false; }
    bool CanMove(const ICardsColumn*, const Card*) const override { return false; }
    using ColumnRuleProviderBase::CanMove;
    // The first face-up card in list order: the playable waste card.
    bool TryGetTopCard(const ColumnModel& column, CardModel*& card) const override;
    bool AreCardsStackable(const Card*, const Card*) const override { return false; }
    bool AreCardsStackable(const CardModel&, const CardModel&) const override { return false; }

protected:
    // Refuses even when a mask admits the waste.
    bool CanMoveInternal(const ICardsColumn*, const Move&) const override { return false; }
};

class FreeCellRuleProvider final : public ColumnRuleProviderBase {
public:
    FreeCellRuleProvider(const GameRules& rules, const FreeCellData& data)
        : ColumnRuleProviderBase(rules, Core::ColumnType::FreeCell), _columnData(data) {}

    bool CanMove(const ColumnModel& targetColumn, const CardModel& card) const override;
    bool CanMove(const ICardsColumn* column, const Card* card) const override;
    using ColumnRuleProviderBase::CanMove;
    // Reports no top card even for an occupied cell, so code that asks through this call does not
    // get the card stored there.
    bool TryGetTopCard(const ColumnModel&, CardModel*& card) const override {
        card = nullptr;
        return false;
    }
    // A cell holds one card at most under these rules, so no pair can form a run.
    bool AreCardsStackable(const Card*, const Card*) const override { return false; }
    bool AreCardsStackable(const CardModel&, const CardModel&) const override { return false; }

protected:
    bool CanMoveInternal(const ICardsColumn* column, const Move& move) const override;

private:
    const FreeCellData& _columnData;
};

// One rule provider per pile kind.
class RulesProvider {
public:
    void Add(Core::ColumnType type, std::unique_ptr<IColumnRuleProvider> provider);
    // The provider of `type`, or null.
    [[nodiscard]] IColumnRuleProvider* GetColumnRules(Core::ColumnType type) const;

private:
    // Sole owner of the providers; GetColumnRules lends out plain pointers that end with this map.
    std::map<Core::ColumnType, std::unique_ptr<IColumnRuleProvider>> _providers;
};

}  // namespace Harrowdeck::Core
