#include "game/table/views/column_view.h"

#include <algorithm>

#include "game/rules/model/card.h"

namespace Harrowdeck::GameView {

ColumnView::ColumnView(const Core::ICardsColumn& column, std::optional<Core::ColumnViewData> viewData,
                       const CardSkin& skin, Engine::Transform* parent)
    : _column(column),
      _viewData(viewData),
      _calculator(std::move(viewData), column, column.ColumnType() == Core::ColumnType::Tableau) {
    _object = Engine::GameObject::Create("Pile " + std::to_string(column.Id()), parent);
    const Core::Vector3 p = Position();
    _object->GetTransform().SetPosition({p.x, p.y, p.z});
    _object->GetTransform().SetLocalScale({CardView::CardScale, CardView::CardScale, 1});
    _outline = _object->AddComponent<Engine::SpriteRenderer>();
    _outline->SetSortingLayerName(CardView::SortingLayer);
    _outline->SetSortingOrder(CardSortingOrder(0) - 1);
    _outline->SetEnabled(HasLayout());
    ApplySkin(skin);
}

void ColumnView::ApplySkin(const CardSkin& skin) {
    _outline->SetSprite(skin.SkinSprite("pile_outline"));
}

int ColumnView::CardSortingOrder(int place) const {
    const int pileOrder = _viewData ? _viewData->SortingOrder() : 0;
    return pileOrder * CardView::OrdersPerPile + place;
}

void ColumnView::Layout(float bottomY, float extraSpace) {
    _bottomY = bottomY;
    _extraSpace = extraSpace;
    const Core::Vector3 start = Position();
    _calculator.CalculateCardsPositions(start, start.y - bottomY, extraSpace);
}

void ColumnView::AddHintCardsCount(int count) {
    _hintCardsCount = std::max(_hintCardsCount + count, 0);
    _calculator.SetHintCardsCount(_hintCardsCount);
}

Core::Vector3 ColumnView::CardPosition(int place) const {
    const auto& positions = _calculator.CardsPositions();
    if (place >= 0 && place < static_cast<int>(positions.size())) return positions[static_cast<std::size_t>(place)];
    if (!_viewData || place < 0) return Position();
    const int count = _column.CardsCount();
    if (place >= count) {
        // Places above the top card (kept for hint cards): one face-up step each.
        const Core::Vector3 step =
            _viewData->OpenedRules() ? _viewData->OpenedRules()->GetOffset(false) : Core::Vector3{};
        if (count == 0) return Position() + step * static_cast<float>(place);
        return CardPosition(count - 1) + step * static_cast<float>(place - count + 1);
    }
    const Core::Card* card = _column.Cards()[static_cast<std::size_t>(place)];
    return _viewData->GetCardPosition(_column, card->IsOpened(), place);
}

void ColumnView::PlaceCards(const std::unordered_map<const Core::Card*, CardView*>& views) const {
    const auto& cards = _column.Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto it = views.find(cards[i]);
        if (it == views.end()) continue;
        it->second->UpdateSide();
        it->second->SetPosition(CardPosition(static_cast<int>(i)));
        it->second->SetSortingOrder(CardSortingOrder(static_cast<int>(i)));
    }
}

}  // namespace Harrowdeck::GameView
