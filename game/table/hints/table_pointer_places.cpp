/*
 * Turns a pile id or card index into a point Lift above the thing it names, and builds the object
 * the pointers are made from. Positions are read from the table's views at the moment of the call,
 * so a returned place does not follow a card that moves later. Whatever has no view gives nullopt.
 */
#include "game/table/hints/table_pointer_places.h"

#include "engine/render/sprite_renderer.h"
#include "game/rules/model/card_provider.h"

namespace Harrowdeck::GameView {

Session::Views::TutorEffectPlace TablePointerPlaces::Over(Core::Vector3 at) {
    // The pointers stay under their own parent: a card may move or hide while one shows.
    return {{at.x, at.y + Lift, at.z}, nullptr};
}

std::optional<Session::Views::TutorEffectPlace> TablePointerPlaces::TopCardOrColumn(Core::ColumnType type,
                                                                                    std::int32_t id) const {
    if (_table == nullptr) return std::nullopt;
    const ColumnView* pile = _table->ColumnViewOf(id);
    if (pile == nullptr) return std::nullopt;
    // A pile whose top card has no view falls through to the place of the pile itself.
    if (const CardView* top = _table->ViewOf(pile->Column().TopCard())) return Over(top->Position());
    return Column(type, id);
}

std::optional<Session::Views::TutorEffectPlace> TablePointerPlaces::Column(Core::ColumnType /*type*/,
                                                                           std::int32_t id) const {
    if (_table == nullptr) return std::nullopt;
    const ColumnView* pile = _table->ColumnViewOf(id);
    if (pile == nullptr) return std::nullopt;
    return Over(pile->Position());
}

std::optional<Session::Views::TutorEffectPlace> TablePointerPlaces::Card(std::int32_t cardIndex) const {
    if (_table == nullptr) return std::nullopt;
    const Core::Cards::ICardProvider* cards = _table->Game().CardProvider.get();
    // The range is checked before GetCardAt is called: with 52 cards, 0 to 51 are accepted and 52
    // gives no place.
    if (cards == nullptr || cardIndex < 0 || cardIndex >= cards->CardsCount()) return std::nullopt;
    const CardView* view = _table->ViewOf(cards->GetCardAt(cardIndex));
    if (view == nullptr) return std::nullopt;
    return Over(view->Position());
}

std::shared_ptr<Engine::GameObject> TablePointerPlaces::CreateTemplate(std::shared_ptr<const Engine::Sprite> sprite) {
    // Without a sprite no object is made, so callers must be ready for null.
    if (!sprite) return nullptr;
    auto pointer = Engine::GameObject::Create("TutorPointer");
    // Switched off before the components are added, so the template itself does not show on the
    // table.
    pointer->SetActive(false);
    auto renderer = pointer->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingLayerName(SortingLayer);
    renderer->SetSortingOrder(SortingOrder);
    renderer->SetColor(Tint);
    pointer->AddComponent<Session::Views::TutorEffect>();
    return pointer;
}

}  // namespace Harrowdeck::GameView
