#pragma once
// HintCardView: the look-alike of a card that a hint flies over the table.
// It draws the card's face on the hint sorting layer, at the card's size, and
// never touches the model.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/rules/model/card.h"
#include "game/rules/model/game_view_data.h"
#include "game/table/views/card_skin.h"

namespace Harrowdeck::GameView {

class HintCardView {
public:
    HintCardView(Engine::Transform* parent, const std::string& sortingLayer);
    HintCardView(const HintCardView&) = delete;
    HintCardView& operator=(const HintCardView&) = delete;
    ~HintCardView();

    // Takes the look of `card`'s face from `skin` and shows it face up.
    void CopyViewFrom(const Core::Card& card, const CardSkin& skin);
    [[nodiscard]] const Core::Card* Card() const { return _card; }
    void SetVisible(bool visible) { _face->SetEnabled(visible); }
    [[nodiscard]] bool Visible() const { return _face->Enabled(); }
    void SetSortingOrder(int order) { _face->SetSortingOrder(order); }
    [[nodiscard]] int SortingOrder() const { return _face->SortingOrder(); }
    void SetPosition(Core::Vector3 world);
    [[nodiscard]] Core::Vector3 Position() const;
    [[nodiscard]] Engine::GameObject& Object() const { return *_object; }
    [[nodiscard]] const Engine::SpriteRenderer& Renderer() const { return *_face; }

    // Where the real card lay when the hint started, and where the hint takes it.
    Core::Vector3 StartPosition;
    Core::Vector3 TargetPosition;

private:
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::SpriteRenderer> _face;
    const Core::Card* _card = nullptr;
};

}  // namespace Harrowdeck::GameView
