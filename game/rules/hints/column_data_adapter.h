#pragma once
// Copies one live pile into the search model.

#include "game/rules/hints/game_field_model.h"

namespace Harrowdeck::Core {
class ICardsColumn;
class Card;
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Scripts::Klondike::Hint::Implementations {

class IColumnDataAdapter {
public:
    virtual ~IColumnDataAdapter() = default;
    virtual Core::ColumnModel GetColumnModel(const Core::ICardsColumn& column, Core::GameFieldModel& field) const = 0;
};

class ColumnDataAdapter final : public IColumnDataAdapter {
public:
    // The pile's cards bottom first; a face-up tableau card the pile would not let
    // the player take is marked blocked.
    Core::ColumnModel GetColumnModel(const Core::ICardsColumn& column, Core::GameFieldModel& field) const override;
    static Core::ColumnModel CreateColumnData(int id, Core::ColumnType type);
    static Core::CardModel CreateCardModel(const Core::Card& card, bool blocked);
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint::Implementations
