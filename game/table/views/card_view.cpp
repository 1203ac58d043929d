#include "game/table/views/card_view.h"

#include <cmath>

#include "game/table/views/component_interactive_2d.h"

namespace Harrowdeck::GameView {
namespace {

// The art of a card is 2×2.8 units before CardScale.
constexpr Engine::Vector2 CardArtSize{2.0f, 2.8f};
constexpr Engine::Color Dimmed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

CardView::CardView(const Core::Card& card, const CardSkin& skin, Engine::Transform* parent) : _card(card) {
    _object = Engine::GameObject::Create("Card " + CardSkin::FaceName(card.Suit(), card.Rank()), parent);
    _object->GetTransform().SetLocalScale({CardScale, CardScale, 1});
    _face = _object->AddComponent<Engine::SpriteRenderer>();
    _back = _object->AddComponent<Engine::SpriteRenderer>();
    for (auto* r : {_face.get(), _back.get()}) r->SetSortingLayerName(SortingLayer);
    _collider = _object->AddComponent<Engine::BoxCollider2D>();
    _collider->SetSize(CardArtSize);
    _collider->SetLayer(CardLayer);
    ComponentInteractive2D::Register(_collider.get(), this);
    ApplySkin(skin);
}

CardView::~CardView() {
    _slide.Kill();
    _move.Kill();
    _shake.Kill();
    ComponentInteractive2D::Unregister(_collider.get());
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

void CardView::ShowSide(bool faceUp) {
    _face->SetEnabled(faceUp);
    _back->SetEnabled(!faceUp);
}

void CardView::SetPosition(Core::Vector3 world) {
    _object->GetTransform().SetPosition({world.x, world.y, world.z});
}

Core::Vector3 CardView::Position() const {
    const Engine::Vector3 p = _object->GetTransform().Position();
    return {p.x, p.y, p.z};
}

void CardView::SetSortingOrder(int order) {
    _baseSortingOrder = order;
    ApplySortingOrder(order);
}

void CardView::ApplySortingOrder(int order) {
    _face->SetSortingOrder(order);
    _back->SetSortingOrder(order);
}

void CardView::SetSortingLayer(const char* layer) {
    _face->SetSortingLayerName(layer);
    _back->SetSortingLayerName(layer);
}

void CardView::UpdateCanMoveCard() {
    _dimmed = _card.IsOpened() && !_card.CanMove;
    _face->SetColor(_dimmed ? Dimmed : Engine::Color::White());
}

void CardView::SetMoveOffset(Core::Vector3 pointer) {
    const Core::Vector3 p = Position();
    _moveOffset = {p.x - pointer.x, p.y - pointer.y, 0};
}

void CardView::Move(Core::Vector3 pointer) {
    const Core::Vector3 p = Position();
    SetPosition({pointer.x + _moveOffset.x, pointer.y + _moveOffset.y, p.z});
}

void CardView::DoMove(Core::Vector3 target, float duration, Engine::Anim::CubicBezier curve, float delay,
                      std::function<void()> onComplete) {
    StopMove(false);
    TargetPosition2 = target;
    if (duration <= 0 && delay <= 0) {
        SetPosition(target);
        if (onComplete) onComplete();
        return;
    }
    Engine::Transform* transform = &_object->GetTransform();
    const Engine::Vector3 end{target.x, target.y, target.z};
    _move = Engine::Anim::To<Engine::Vector3>([transform] { return transform->Position(); },
                                              [transform](Engine::Vector3 v) { transform->SetPosition(v); }, end,
                                              std::max(duration, 0.0f))
                .SetEase(curve)
                .SetDelay(delay)
                .SetLink(*_object)
                .SetTarget(*_object);
    if (onComplete) _move.OnComplete(std::move(onComplete));
}

void CardView::StopMove(bool complete) {
    _slide.Kill(complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
    _slide = {};
    _shake.Kill(complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
    _move.Kill(complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
    _move = {};
}

void CardView::SlideTo(Core::Vector3 target, float duration) {
    _slide.Kill();
    Engine::Transform* transform = &_object->GetTransform();
    _slide = Engine::Anim::To<Engine::Vector3>([transform] { return transform->Position(); },
                                               [transform](Engine::Vector3 v) { transform->SetPosition(v); },
                                               {target.x, target.y, target.z}, duration)
                 .SetLink(*_object);
}

void CardView::OnMoveFailed(float duration) {
    _shake.Kill();
    Engine::Transform* transform = &_object->GetTransform();
    const Engine::Vector3 start = transform->Position();
    // A damped side-to-side punch that ends where it started.
    _shake = Engine::Anim::Float(0, 1, duration,
                                 [transform, start](float t) {
                                     const float amplitude = 0.12f * (1 - t);
                                     const float offset = amplitude * std::sin(t * 6.2831853f * 4);
                                     transform->SetPosition({start.x + offset, start.y, start.z});
                                 })
                 .SetEase(Engine::Anim::Ease::Linear)
                 .SetLink(*_object);
}

}  // namespace Harrowdeck::GameView
