#pragma once
// GameBackground: the picture behind the cards. It scales its main picture to
// cover the camera's view and keeps the decorative extra pictures near the
// upper left corner of the card area.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/rules/model/game_view_data.h"

namespace Harrowdeck::Klondike::GameView {

// One extra picture; an element without a sprite is free for reuse.
class AdditionalBackgroundElement {
public:
    explicit AdditionalBackgroundElement(Engine::Transform* parent);
    ~AdditionalBackgroundElement();
    AdditionalBackgroundElement(const AdditionalBackgroundElement&) = delete;
    AdditionalBackgroundElement& operator=(const AdditionalBackgroundElement&) = delete;
    [[nodiscard]] Engine::SpriteRenderer& SpriteRenderer() const { return *_spriteRenderer; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite, int order);
    void RemoveSprite() { _spriteRenderer->SetSprite(nullptr); }
    [[nodiscard]] Engine::GameObject& Object() const { return *_object; }

private:
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::SpriteRenderer> _spriteRenderer;
};

class GameBackground {
public:
    static constexpr const char* SortingLayer = "Background";

    // `layout` gives the card area (its upper left border point).
    GameBackground(Engine::Camera& mainCamera, const Core::GameViewData& layout);
    ~GameBackground();
    GameBackground(const GameBackground&) = delete;
    GameBackground& operator=(const GameBackground&) = delete;

    [[nodiscard]] const std::shared_ptr<const Engine::Sprite>& Sprite() const { return _spriteRenderer->GetSprite(); }
    // Sets the main picture and refits.
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite);
    // Scales the picture to cover the view (the height on screens narrower
    // than the picture, else the width) and re-places the first extra picture.
    void UpdateBackground();
    void AddAdditionalElement(std::shared_ptr<const Engine::Sprite> sprite, int order);
    // Clears the sprite of every extra picture.
    void RemoveAdditionalElements();
    // Puts the element at the card area's left border and the anchor's y.
    void SetMedievalImagePos(AdditionalBackgroundElement& element);
    // The world y of the game screen's anchor of the extra pictures (its
    // `MedievalImageAnchorY` transform), asked at every placement so that the
    // pictures follow the screen's layout; the card area's top border while
    // unset or while the anchor gives none.
    void SetMedievalImageAnchorY(std::function<std::optional<float>()> anchorY) { _anchorY = std::move(anchorY); }
    void SetMedievalImageAnchorY(float y) {
        _anchorY = [y] { return std::optional<float>(y); };
    }
    [[nodiscard]] Core::Vector2 LeftBorderPosition() const { return _leftBorderPosition; }
    [[nodiscard]] Core::Vector2 MedievalImagePosition() const { return _medievalImagePosition; }

    [[nodiscard]] const std::vector<std::unique_ptr<AdditionalBackgroundElement>>& AdditionalElements() const {
        return _additionalBackgroundElements;
    }
    [[nodiscard]] Engine::Vector3 Scale() const { return _object->GetTransform().LocalScale(); }
    [[nodiscard]] Engine::GameObject& Object() const { return *_object; }

private:
    // Places again at the end of the frame, after the layout has settled.
    void PlaceLater(AdditionalBackgroundElement& element);

    Engine::Camera& _mainCamera;
    const Core::GameViewData& _layout;
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<std::unique_ptr<AdditionalBackgroundElement>> _additionalBackgroundElements;
    Core::Vector2 _leftBorderPosition;
    Core::Vector2 _medievalImagePosition;
    std::function<std::optional<float>()> _anchorY;
};

}  // namespace Harrowdeck::Klondike::GameView
