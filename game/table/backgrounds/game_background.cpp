/*
 * Fits one main picture to the camera's view and keeps a pool of extra pictures as children of its
 * object. Removing extras only clears their sprites, and adding one fills the first empty element
 * before a new one is created. Moving or scaling the main object also carries its children along,
 * so a refit ends by placing the first extra picture again. Each new extra is placed twice, at
 * once and by a delayed call.
 */
#include "game/table/backgrounds/game_background.h"

#include "engine/anim/tween.h"

namespace Harrowdeck::Klondike::GameView {

AdditionalBackgroundElement::AdditionalBackgroundElement(Engine::Transform* parent) {
    _object = Engine::GameObject::Create("AdditionalBackgroundElement", parent);
    _spriteRenderer = _object->AddComponent<Engine::SpriteRenderer>();
    _spriteRenderer->SetSortingLayerName(GameBackground::SortingLayer);
}

AdditionalBackgroundElement::~AdditionalBackgroundElement() {
    Engine::DestroyImmediate(*_object);
}

void AdditionalBackgroundElement::SetSprite(std::shared_ptr<const Engine::Sprite> sprite, int order) {
    _spriteRenderer->SetSprite(std::move(sprite));
    _spriteRenderer->SetSortingOrder(order);
}

GameBackground::GameBackground(Engine::Camera& mainCamera, const Core::GameViewData& layout)
    : _mainCamera(mainCamera), _layout(layout) {
    _object = Engine::GameObject::Create("GameBackground");
    _spriteRenderer = _object->AddComponent<Engine::SpriteRenderer>();
    _spriteRenderer->SetSortingLayerName(SortingLayer);
}

GameBackground::~GameBackground() {
    // The elements' objects are children of _object, so they go first, while their parent still
    // exists.
    _additionalBackgroundElements.clear();
    Engine::DestroyImmediate(*_object);
}

void GameBackground::SetSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    _spriteRenderer->SetSprite(std::move(sprite));
    UpdateBackground();
}

void GameBackground::UpdateBackground() {
    const auto& sprite = _spriteRenderer->GetSprite();
    // With the camera's centre under it, the picture covers the whole view.
    const Engine::Vector3 c = _mainCamera.GetTransform().Position();
    _object->GetTransform().SetPosition({c.x, c.y, 0});
    if (sprite) {
        const float s = _mainCamera.OrthographicSize();
        const float w = static_cast<float>(_mainCamera.PixelWidth());
        const float h = static_cast<float>(_mainCamera.PixelHeight());
        const Engine::Rect bounds = sprite->Bounds();
        // A zero-sized view or sprite would divide by zero; the last scale stays instead.
        if (w > 0 && h > 0 && bounds.width > 0 && bounds.height > 0) {
            // The larger of the two fits wins, so no edge shows. With s = 5 and an 8 x 10 picture,
            // a 1000 x 2000 view (0.5 < 0.8) gives 10 / 10 = 1, and a 2000 x 1000 view gives 10 *
            // 2 / 8 = 2.5.
            const float scale =
                w / h < bounds.width / bounds.height ? 2 * s / bounds.height : 2 * s * w / h / bounds.width;
            _object->GetTransform().SetLocalScale({scale, scale, 1});
        }
    }
    if (!_additionalBackgroundElements.empty() && _additionalBackgroundElements.front()->SpriteRenderer().GetSprite())
        PlaceLater(*_additionalBackgroundElements.front());
}

void GameBackground::AddAdditionalElement(std::shared_ptr<const Engine::Sprite> sprite, int order) {
    AdditionalBackgroundElement* element = nullptr;
    for (auto& e : _additionalBackgroundElements) {
        if (!e->SpriteRenderer().GetSprite()) {
            element = e.get();
            break;
        }
    }
    if (element == nullptr) {
        // Elements are held by pointer because delayed calls keep their addresses while the vector
        // grows.
        _additionalBackgroundElements.push_back(
            std::make_unique<AdditionalBackgroundElement>(&_object->GetTransform()));
        element = _additionalBackgroundElements.back().get();
    }
    element->SetSprite(std::move(sprite), order);
    SetMedievalImagePos(*element);
    PlaceLater(*element);
}

void GameBackground::RemoveAdditionalElements() {
    for (auto& e : _additionalBackgroundElements) e->RemoveSprite();
}

void GameBackground::SetMedievalImagePos(AdditionalBackgroundElement& element) {
    const auto border = Core::BorderCardsPositionProvider(_layout).GetBorderCardsPositions()[0];
    const std::optional<float> anchor = _anchorY ? _anchorY() : std::nullopt;
    const float y = anchor.value_or(border.y);
    element.Object().GetTransform().SetPosition({border.x, y, 0});
    // Keeps the plain border point, so the two stored positions can differ in y when an anchor is
    // set.
    _leftBorderPosition = border;
    _medievalImagePosition = {border.x, y};
}

void GameBackground::PlaceLater(AdditionalBackgroundElement& element) {
    AdditionalBackgroundElement* e = &element;
    // The lambda holds raw pointers, so the call is linked to the element's object, which this
    // background owns.
    Engine::Anim::DelayedCall(0, [this, e] { SetMedievalImagePos(*e); }).SetLink(element.Object());
}

}  // namespace Harrowdeck::Klondike::GameView
