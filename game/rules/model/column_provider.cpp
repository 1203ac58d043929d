/*
 * Turns the rule records of a game into live piles and keeps them findable by id and by kind. The
 * provider's constructor walks the record lists and passes each record to the factory, which
 * stamps the next id into the record itself and builds the matching pile around it. Add then files
 * the result in one owning list and three non-owning indexes, and Dispose empties all four
 * together.
 */
#include "game/rules/model/column_provider.h"

#include <stdexcept>
#include <string>

#include "game/rules/model/passes_limit_provider.h"

namespace Harrowdeck::Core {

std::unique_ptr<ICardsColumn> ColumnFactory::CreateColumn(ColumnData& data, const RulesProvider& rules) {
    const auto* ruleProvider = rules.GetColumnRules(data.ColumnType);
    switch (data.ColumnType) {
        case Core::ColumnType::Foundation:
            // The id is written before the pile is built from this record. If the record's real
            // type does not match its ColumnType, the reference cast throws std::bad_cast.
            data.Id = _nextColumnId++;
            return std::make_unique<Foundation>(dynamic_cast<FoundationData&>(data), ruleProvider, _services.Table);
        case Core::ColumnType::Tableau:
            data.Id = _nextColumnId++;
            return std::make_unique<Tableau>(dynamic_cast<TableauData&>(data), ruleProvider, _services.Table);
        case Core::ColumnType::Waste:
            data.Id = _nextColumnId++;
            return std::make_unique<Waste>(dynamic_cast<WasteData&>(data), ruleProvider, _services.Table,
                                           _wastePassesLimitProvider, _game, _services.Analytics);
        case Core::ColumnType::FreeCell:
            data.Id = _nextColumnId++;
            return std::make_unique<FreeCell>(dynamic_cast<FreeCellData&>(data), ruleProvider, _services.Table);
        default:
            throw std::out_of_range("Unsupported column type " + std::to_string(ToInt(data.ColumnType)));
    }
}

ColumnProvider::ColumnProvider(IColumnFactory& factory, GameRules& rules, const RulesProvider& rulesProvider) {
    // Ids follow the order of these loops. With a fresh ColumnFactory, four foundations and seven
    // tableaux get 0 to 3 and 4 to 10, and the first waste gets 11, so reordering the loops
    // renumbers the piles.
    for (auto& data : rules.Foundations) Add(factory.CreateColumn(data, rulesProvider));
    for (auto& data : rules.Tableaux) Add(factory.CreateColumn(data, rulesProvider));
    for (auto& data : rules.Wastes) Add(factory.CreateColumn(data, rulesProvider));
    for (auto& data : rules.FreeCells) Add(factory.CreateColumn(data, rulesProvider));
}

ColumnProvider::~ColumnProvider() {
    Dispose();
}

void ColumnProvider::Add(std::unique_ptr<ICardsColumn> column) {
    // The duplicate test comes before the containers are touched, so a refused pile leaves them as
    // they were.
    if (_columns.count(column->Id()) != 0) {
        throw std::invalid_argument("Column with Id " + std::to_string(column->Id()) + " already added!");
    }
    _columns[column->Id()] = column.get();
    _columnsByType[column->ColumnType()].push_back(column.get());
    _ordered.push_back(column.get());
    // Moving must come last, because it leaves column null and the lines above still read from it.
    _owned.push_back(std::move(column));
}

ICardsColumn* ColumnProvider::GetColumn(int id) const {
    // Ids are dense from 0, so the ordered list answers most lookups directly.
    if (id >= 0 && id < static_cast<int>(_ordered.size()) && _ordered[static_cast<std::size_t>(id)]->Id() == id) {
        return _ordered[static_cast<std::size_t>(id)];
    }
    auto it = _columns.find(id);
    if (it == _columns.end()) throw std::invalid_argument("Column with Id " + std::to_string(id) + " not found!");
    return it->second;
}

const std::vector<ICardsColumn*>* ColumnProvider::TryGetColumns(Core::ColumnType type) const {
    auto it = _columnsByType.find(type);
    return it == _columnsByType.end() ? nullptr : &it->second;
}

void ColumnProvider::Dispose() {
    // Piles are disposed while still owned, then the raw pointers go before the objects they point
    // to. A second call finds _owned empty, so an explicit Dispose followed by the destructor does
    // nothing more.
    for (auto& column : _owned) column->Dispose();
    _columns.clear();
    _columnsByType.clear();
    _ordered.clear();
    _owned.clear();
}

}  // namespace Harrowdeck::Core
