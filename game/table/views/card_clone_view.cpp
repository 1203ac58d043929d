/*
 * Wraps one scene object with a single sprite renderer, created in the constructor and destroyed
 * with the clone; the copy methods only swap its sprite.
 */
#include "game/table/views/card_clone_view.h"

#include "game/table/views/card_view.h"

namespace Harrowdeck::GameView {

CardCloneView::CardCloneView(Engine::Transform* parent, const std::string& sortingLayer) {
    _object = Engine::GameObject::Create("HintCard", parent);
    _object->GetTransform().SetLocalScale({CardView::CardScale, CardView::CardScale, 1});
    _face = _object->AddComponent<Engine::SpriteRenderer>();
    _face->SetSortingLayerName(sortingLayer);
}

CardCloneView::~CardCloneView() {
    Engine::DestroyImmediate(*_object);
}

void CardCloneView::CopyViewFrom(const Core::Card& card, const CardSkin& skin) {
    // Only the address is kept, so the card must outlive any use of Card().
    _card = &card;
    _object->SetName("HintCard" + CardSkin::FaceName(card.Suit(), card.Rank()));
    _face->SetSprite(skin.Face(card.Suit(), card.Rank()));
}

void CardCloneView::ShowBack(const CardSkin& skin) {
    // The card and the object's name stay, so Card() still tells which card is being shown from
    // behind.
    _face->SetSprite(skin.Back());
}

void CardCloneView::SetPosition(Core::Vector3 world) {
    _object->GetTransform().SetPosition({world.x, world.y, world.z});
}

Core::Vector3 CardCloneView::Position() const {
    const Engine::Vector3 p = _object->GetTransform().Position();
    return {p.x, p.y, p.z};
}

}  // namespace Harrowdeck::GameView
