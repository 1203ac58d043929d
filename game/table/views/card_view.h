#pragma once
// CardView: one card on the table, drawn from the model card it shows. Its
// face and back are two sprite renderers; the one matching the model card's
// side is shown. A card draws in the band of sorting orders given by its pile
// and place, so that a card above lies over the cards below it.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/rules/model/card.h"
#include "game/rules/model/game_view_data.h"
#include "game/table/views/card_skin.h"

namespace Harrowdeck::GameView {

class CardView {
public:
    // The world size of a card view relative to its art (the art is 2×2.8 units).
    static constexpr float CardScale = 0.5f;
    // Sorting orders per pile: pile order × OrdersPerPile + place.
    static constexpr int OrdersPerPile = 1000;
    static constexpr const char* SortingLayer = "Card";

    CardView(const Core::Card& card, const CardSkin& skin, Engine::Transform* parent);

    [[nodiscard]] const Core::Card& Card() const { return _card; }
    // Shows the side the model card has now.
    void UpdateSide();
    void ApplySkin(const CardSkin& skin);
    void SetPosition(Core::Vector3 world);
    [[nodiscard]] Core::Vector3 Position() const;
    void SetSortingOrder(int order);
    [[nodiscard]] int SortingOrder() const { return _face->SortingOrder(); }
    [[nodiscard]] bool ShowsFace() const { return _face->Enabled(); }
    [[nodiscard]] Engine::GameObject& Object() const { return *_object; }

private:
    const Core::Card& _card;
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::SpriteRenderer> _face;
    std::shared_ptr<Engine::SpriteRenderer> _back;
};

}  // namespace Harrowdeck::GameView
