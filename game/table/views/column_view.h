#pragma once
// ColumnView: the view of one model pile. It owns the pile's position
// calculator, lays its cards out when the card count or the table fit
// changes, and puts each card view of the pile at its place.

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/rules/model/cards_column.h"
#include "game/table/views/card_skin.h"
#include "game/table/views/card_view.h"
#include "game/table/views/cards_position_calculator.h"

namespace Harrowdeck::GameView {

class ColumnView {
public:
    ColumnView(const Core::ICardsColumn& column, std::optional<Core::ColumnViewData> viewData, const CardSkin& skin,
               Engine::Transform* parent);

    [[nodiscard]] const Core::ICardsColumn& Column() const { return _column; }
    [[nodiscard]] bool HasLayout() const { return _viewData.has_value(); }
    [[nodiscard]] Core::Vector3 Position() const { return _viewData ? _viewData->GetPosition() : Core::Vector3{}; }
    // Pile order × CardView::OrdersPerPile + place.
    [[nodiscard]] int CardSortingOrder(int place) const;

    // Lays the pile out; `bottomY` is the lowest world y a card's centre may
    // take, `extraSpace` what face-up cards may still use below it.
    void Layout(float bottomY, float extraSpace);
    // Where the card at `place` stands: the squeezed/default layout when it
    // covers the place, else the position the pile's rules give; places above
    // the top card follow it one face-up step each.
    [[nodiscard]] Core::Vector3 CardPosition(int place) const;
    [[nodiscard]] bool IsSqueezed() const { return _calculator.IsSqueezed(); }

    // Places kept free on top of the pile for cards a hint shows flying in;
    // the count never goes below 0. Takes effect at the next layout.
    void AddHintCardsCount(int count);
    void ClearHintCards() { AddHintCardsCount(-_hintCardsCount); }
    [[nodiscard]] int HintCardsCount() const { return _hintCardsCount; }
    // Lays the pile out again within the bounds of the last Layout.
    void RecalculatePositions() { Layout(_bottomY, _extraSpace); }

    // Puts every card view of this pile at its place and band.
    void PlaceCards(const std::unordered_map<const Core::Card*, CardView*>& views) const;
    void ApplySkin(const CardSkin& skin);

private:
    const Core::ICardsColumn& _column;
    std::optional<Core::ColumnViewData> _viewData;
    CardsPositionCalculator _calculator;
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::SpriteRenderer> _outline;
    int _hintCardsCount = 0;
    float _bottomY = -1e9f;
    float _extraSpace = 0;
};

}  // namespace Harrowdeck::GameView
