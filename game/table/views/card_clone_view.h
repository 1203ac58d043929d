#pragma once
// CardCloneView: a look-alike of a card view that hints and win animations
// fly over the table. It draws a card's face (or the back) on its own sorting
// layer at the card's size, and never touches the model.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/rules/model/card.h"
#include "game/rules/model/game_view_data.h"
#include "game/table/views/card_skin.h"

namespace Harrowdeck::GameView {

class CardCloneView {
public:
    CardCloneView(Engine::Transform* parent, const std::string& sortingLayer);
    CardCloneView(const CardCloneView&) = delete;
    CardCloneView& operator=(const CardCloneView&) = delete;
    ~CardCloneView();

    // Takes the look of `card` from `skin` and shows it face up.
    void CopyViewFrom(const Core::Card& card, const CardSkin& skin);
    // Shows the back of the skin instead of the face.
    void ShowBack(const CardSkin& skin);
    void SetSortingLayer(const std::string& layer) { _face->SetSortingLayerName(layer); }
    [[nodiscard]] const Core::Card* Card() const { return _card; }
    void SetVisible(bool visible) { _face->SetEnabled(visible); }
    [[nodiscard]] bool Visible() const { return _face->Enabled(); }
    void SetSortingOrder(int order) { _face->SetSortingOrder(order); }
    [[nodiscard]] int SortingOrder() const { return _face->SortingOrder(); }
    void SetPosition(Core::Vector3 world);
    [[nodiscard]] Core::Vector3 Position() const;
    [[nodiscard]] Engine::GameObject& Object() const { return *_object; }
    [[nodiscard]] const Engine::SpriteRenderer& Renderer() const { return *_face; }

    // Where the real card lay when the flight started, and where it goes.
    Core::Vector3 StartPosition;
    Core::Vector3 TargetPosition;

private:
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::SpriteRenderer> _face;
    const Core::Card* _card = nullptr;
};

}  // namespace Harrowdeck::GameView
