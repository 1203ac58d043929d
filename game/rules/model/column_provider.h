#pragma once
// Creates the piles of a game from its rule data, numbers them and finds
// them by id and by kind.

#include <map>
#include <memory>
#include <vector>

#include "game/rules/model/cards_column.h"

namespace Harrowdeck::Core {

class IColumnFactory {
public:
    virtual ~IColumnFactory() = default;
    virtual std::unique_ptr<ICardsColumn> CreateColumn(ColumnData& data, const RulesProvider& rules) = 0;
};

// Numbers piles 0, 1, 2 ... in call order.
class ColumnFactory final : public IColumnFactory {
public:
    ColumnFactory(const IPassesLimitProvider* passesLimit, GameBase* game, const RulesServices& services)
        : _wastePassesLimitProvider(passesLimit), _game(game), _services(services) {}

    // Throws std::out_of_range for a record whose type is not one of the four pile kinds.
    std::unique_ptr<ICardsColumn> CreateColumn(ColumnData& data, const RulesProvider& rules) override;

private:
    int _nextColumnId = 0;
    const IPassesLimitProvider* _wastePassesLimitProvider;
    GameBase* _game;
    RulesServices _services;
};

class IColumnProvider {
public:
    virtual ~IColumnProvider() = default;
    // Throws std::invalid_argument "Column with Id {0} not found!" for an unknown id.
    [[nodiscard]] virtual ICardsColumn* GetColumn(int id) const = 0;
    [[nodiscard]] virtual const std::vector<ICardsColumn*>& GetColumns() const = 0;
    // The piles of one kind in creation order, or null when the game has none.
    [[nodiscard]] virtual const std::vector<ICardsColumn*>* TryGetColumns(Core::ColumnType type) const = 0;
};

class ColumnProvider final : public IColumnProvider {
public:
    // Creates every pile at once: foundations, tableaux, wastes, free cells.
    ColumnProvider(IColumnFactory& factory, GameRules& rules, const RulesProvider& rulesProvider);
    ~ColumnProvider() override;

    [[nodiscard]] ICardsColumn* GetColumn(int id) const override;
    [[nodiscard]] const std::vector<ICardsColumn*>& GetColumns() const override { return _ordered; }
    [[nodiscard]] const std::vector<ICardsColumn*>* TryGetColumns(Core::ColumnType type) const override;
    void Dispose();

private:
    void Add(std::unique_ptr<ICardsColumn> column);

    std::vector<std::unique_ptr<ICardsColumn>> _owned;
    std::vector<ICardsColumn*> _ordered;
    std::map<int, ICardsColumn*> _columns;
    std::map<Core::ColumnType, std::vector<ICardsColumn*>> _columnsByType;
};

}  // namespace Harrowdeck::Core
