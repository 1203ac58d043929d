#include "game/table/views/card_view.h"

namespace Harrowdeck::GameView {

CardView::CardView(const Core::Card& card, const CardSkin& skin, Engine::Transform* parent) : _card(card) {
    _object = Engine::GameObject::Create("Card " + CardSkin::FaceName(card.Suit(), card.Rank()), parent);
    _object->GetTransform().SetLocalScale({CardScale, CardScale, 1});
    _face = _object->AddComponent<Engine::SpriteRenderer>();
    _back = _object->AddComponent<Engine::SpriteRenderer>();
    for (auto* r : {_face.get(), _back.get()}) r->SetSortingLayerName(SortingLayer);
    ApplySkin(skin);
}

void CardView::ApplySkin(const CardSkin& skin) {
    _face->SetSprite(skin.Face(_card.Suit(), _card.Rank()));
    _back->SetSprite(skin.Back());
    UpdateSide();
}

void CardView::UpdateSide() {
    _face->SetEnabled(_card.IsOpened());
    _back->SetEnabled(!_card.IsOpened());
}

void CardView::SetPosition(Core::Vector3 world) {
    _object->GetTransform().SetPosition({world.x, world.y, world.z});
}

Core::Vector3 CardView::Position() const {
    const Engine::Vector3 p = _object->GetTransform().Position();
    return {p.x, p.y, p.z};
}

void CardView::SetSortingOrder(int order) {
    _face->SetSortingOrder(order);
    _back->SetSortingOrder(order);
}

}  // namespace Harrowdeck::GameView
