#pragma once
// ICardViewFactory: where a table's card views come from. The card-view
// builder of the styles makes them dressed in the player's face and back
// styles; a table without one makes them from its card skin.

#include <memory>

#include "game/rules/model/card.h"
#include "game/table/views/card_view.h"

namespace Harrowdeck::GameView {

class ICardViewFactory {
public:
    virtual ~ICardViewFactory() = default;
    // A new view of `card`, fully dressed, handed to the caller. A view made without a parent
    // is put under the table's root by the table.
    [[nodiscard]] virtual std::unique_ptr<CardView> MakeCardView(const Core::Card& card) = 0;
};

}  // namespace Harrowdeck::GameView
