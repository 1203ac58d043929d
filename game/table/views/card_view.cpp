/*
 * Keeps one card's renderers, collider and tweens in step with the model card it refers to. The
 * side, the shadow and whether the card takes hits are worked out together from the model card,
 * its pile and the active state, then written to the renderers and collider. A new flight first
 * goes through StopMove, then takes the flying order, runs as a sequence and returns to the
 * resting order before its callback. Waste flips squeeze the width and hold off side changes
 * through two flags, while the flip open turns the angle, so the two do not disturb each other.
 */
#include "game/table/views/card_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/table/views/component_interactive_2d.h"
#include "game/table/views/punch_tween.h"

namespace Harrowdeck::GameView {
namespace {

// The art of a card is 2×2.8 units before CardScale.
constexpr Engine::Vector2 CardArtSize{2.0f, 2.8f};
constexpr Engine::Color Dimmed{0.5f, 0.5f, 0.5f, 1};
// The old-style flash sits a hair below the card's centre and a little outside its edge.
constexpr Engine::Vector3 OutlineLocalPosition{0, -0.006f / CardView::CardScale, 0};
// The outline measures 2 × 1.08 = 2.16 by 2.8 × 1.08 = 3.024 art units.
constexpr float OutlineMargin = 1.08f;
// The ease of the waste flips: a quick start that settles.
constexpr Engine::Anim::CubicBezier WasteEase{0.25f, 0.1f, 0.25f, 1};
// The waste flip's narrowing and widening, at fixed times from the start of the flight.
constexpr float WasteFlightDuration = 0.25f;
// The narrowing ends at 0.03 + 0.12 = 0.15 s, exactly when the widening begins, so the side
// changes at zero width. Change these times together, or the swap becomes visible.
constexpr float WasteNarrowAt = 0.03f, WasteNarrowDuration = 0.12f;
// The widening ends at 0.15 + 0.13 = 0.28 s, a little after the 0.25 s a flight without delay
// takes.
constexpr float WasteWidenAt = 0.15f, WasteWidenDuration = 0.13f;
// The turn-back: up to the gathering point, then down onto the stock.
constexpr float TurnBackRiseDuration = 0.1f, TurnBackFlightDuration = 0.2f, TurnBackTurnDuration = 0.1f;

// A tween of the transform's world position to `target`, read from where it is when it starts.
Engine::Anim::Tween MoveTween(Engine::Transform* transform, Core::Vector3 target, float seconds) {
    // The tween holds a bare pointer to the transform, so it must not outlive the card's object.
    // Callers link it to that object. A negative duration counts as zero.
    return Engine::Anim::To<Engine::Vector3>([transform] { return transform->Position(); },
                                             [transform](Engine::Vector3 v) { transform->SetPosition(v); },
                                             {target.x, target.y, target.z}, std::max(seconds, 0.0f));
}

Engine::Color WithAlpha(Engine::Color c, float alpha) {
    c.a = alpha;
    return c;
}

}  // namespace

// The delegated constructor has built the renderers by the time ApplySkin gives them sprites.
CardView::CardView(const Core::Card& card, const CardSkin& skin, Engine::Transform* parent) : CardView(card, parent) {
    ApplySkin(skin);
}

CardView::CardView(const Core::Card& card, Engine::Transform* parent) : _card(card) {
    _object = Engine::GameObject::Create("Card " + CardSkin::FaceName(card.Suit(), card.Rank()), parent);
    _object->GetTransform().SetLocalScale({CardScale, CardScale, 1});
    _face = _object->AddComponent<Engine::SpriteRenderer>();
    _back = _object->AddComponent<Engine::SpriteRenderer>();
    _shadowObject = Engine::GameObject::Create("Shadow", &_object->GetTransform());
    _shadowObject->GetTransform().SetLocalPosition(ShadowLocalPosition);
    _shadow = _shadowObject->AddComponent<Engine::SpriteRenderer>();
    for (auto* r : {_face.get(), _back.get(), _shadow.get()}) r->SetSortingLayerName(SortingLayer);
    _collider = _object->AddComponent<Engine::BoxCollider2D>();
    // The size is in the card's local units: under an unscaled parent the collider covers 2 × 0.5
    // by 2.8 × 0.5, that is 1 by 1.4 world units.
    _collider->SetSize(CardArtSize);
    _collider->SetLayer(CardLayer);
    ComponentInteractive2D::Register(_collider.get(), this);
    // The active state and the sorting orders must be set before SetOpenedState, which reads both
    // to place the shadow.
    _isActive = _object->ActiveSelf();
    ApplySortingOrder(0);
    SetOpenedState(_card.IsOpened());
}

// The tweens and the auto-solve subscription call back into this view, so they are ended here,
// before its members go. The collider is unregistered while it still exists, since its
// registration points at this view.
CardView::~CardView() {
    _autosolveToken.Reset();
    StopAllEffect();
    _flipBack.Kill();
    _slide.Kill();
    _move.Kill();
    _shake.Kill();
    ComponentInteractive2D::Unregister(_collider.get());
}

void CardView::ApplySkin(const CardSkin& skin) {
    _face->SetSprite(skin.Face(_card.Suit(), _card.Rank()));
    _back->SetSprite(skin.Back());
    _shadow->SetSprite(skin.SkinSprite("card_shadow"));
    UpdateSide();
}

// Only the big picture is drawn; the whole set is kept for FaceSprites.
void CardView::SetFaceSprites(const CardSprites& sprites) {
    _spritesConfig = sprites;
    _face->SetSprite(sprites.BigImgSprite);
    UpdateCanMoveCard();
}

void CardView::SetBackSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    _back->SetSprite(std::move(sprite));
}

void CardView::SetShadowSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    _shadow->SetSprite(std::move(sprite));
}

void CardView::UpdateSide() {
    SetOpenedStateWithoutScale(_card.IsOpened());
}

void CardView::SetOpenedState(bool open) {
    // A waste flip narrows the card itself: it ends flat on its own.
    if (!_wasteTurnAnimatePlaying && !WasteOpenAnimateStart) SetFlipWidth(1);
    SetOpenedStateWithoutScale(open);
}

// Does nothing during the first half of a waste flip, up to the moment the card stands on its
// edge. After that the model's side may be applied again, even though the flight still runs.
void CardView::SetOpenedStateWithoutScale(bool open) {
    if (_wasteTurnAnimatePlaying) return;
    _isOpened = open;
    ShowSide(open);
    _isOpenedShadowEnabled = open && _isActive;
    // This flag ignores the side: a card in any pile but the waste has it, and in the waste only
    // the one at place 0. A card in no pile yet never has it.
    _isClosedShadowEnabled =
        CurrentColumn != Core::ColumnType::None && (CurrentColumn != Core::ColumnType::Waste || _card.Place() == 0);
    _shadow->SetEnabled((_isOpenedShadowEnabled || _isClosedShadowEnabled) && !_autosolveStarted);
    // Both flags can be set, and the second write then wins: an active face-up card on base 12
    // outside the waste gets its shadow at 12 − 100 = −88, not at 12.
    if (_isOpenedShadowEnabled) _shadow->SetSortingOrder(_openedShadowOrder);
    if (_isClosedShadowEnabled) _shadow->SetSortingOrder(_closedShadowOrder);
    SetInteractive(open);
}

// The tests on CurrentColumn look at the pile the card is leaving, so they must come before the
// new type is stored. What they set on the shadow lasts only while a waste flip is narrowing;
// otherwise SetOpenedState at the end works the shadow out again for the new pile.
void CardView::SetCurrentColumn(Core::ColumnType type) {
    if (type == Core::ColumnType::None) return;
    _shadow->SetSortingOrder(_openedShadowOrder);
    if (type == Core::ColumnType::Waste && CurrentColumn != Core::ColumnType::None &&
        (CurrentColumn != Core::ColumnType::Waste || _card.Place() == 0)) {
        _shadow->SetEnabled(true);
        _shadow->SetSortingOrder(_closedShadowOrder);
    }
    CurrentColumn = type;
    SetOpenedState(_card.IsOpened());
}

void CardView::SetShadowEnabled(bool enabled) {
    _shadow->SetEnabled(enabled);
}

void CardView::Subscribe(Quillfern::Core::Event<bool>& autoSolveStarted) {
    _autosolveToken = autoSolveStarted.Subscribe([this](bool started) { OnAutosolveStarted(started); });
}

// The shadow flag of a face-up card depends on this state but is only worked out again at the next
// side update.
void CardView::SetActive(bool active) {
    _isActive = active;
    _object->SetActive(active);
}

void CardView::UpdateState(float openDelay, float openDuration) {
    if (_wasteTurnAnimatePlaying) return;
    if (_card.IsOpened() && !ShowsFace()) {
        // A flip already waiting or turning is left alone, so repeated updates do not restart its
        // delay. The side is not updated here because the flip does that itself when the card is
        // edge on.
        if (!_open.IsActive()) Open(openDelay, openDuration);
        return;
    }
    if (!_card.IsOpened()) {
        // The pending flip must go first, or it would later set the angle again on a card that has
        // turned face down.
        _open.Kill();
        SetTurnAngle(0);
    }
    UpdateSide();
}

// The card keeps its present side during the delay, then jumps to 90 degrees, where it has no
// visible width, and swaps sides there. UpdateSide reads the model at that moment, not when the
// flip was requested.
void CardView::Open(float delay, float duration) {
    if (_wasteTurnAnimatePlaying) return;
    _open.Kill();
    auto seq = Engine::Anim::Sequence::Create();
    seq.AppendInterval(std::max(delay, 0.0f));
    seq.AppendCallback([this] {
        SetTurnAngle(90);
        UpdateSide();
    });
    seq.Append(Engine::Anim::Float(90, 0, std::max(duration, 0.0f), [this](float a) {
                   SetTurnAngle(a);
               }).SetEase(Engine::Anim::Ease::Linear));
    seq.SetLink(*_object);
    _open = seq;
}

void CardView::SetTurnAngle(float degrees) {
    Engine::Transform& t = _object->GetTransform();
    const Engine::Vector3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, degrees, e.z});
}

// Width scales x alone and starts from CardScale, so 1 means a local x scale of 0.5 and 0.5 means
// 0.25.
void CardView::SetFlipWidth(float width) {
    Engine::Transform& t = _object->GetTransform();
    const Engine::Vector3 s = t.LocalScale();
    t.SetLocalScale({CardScale * width, s.y, s.z});
}

// Combines both ways of turning: the cosine of the flip-open angle and the squeezed scale of a
// waste flip. At 60 degrees with a local x scale of 0.25 the result is 0.5 × 0.5 = 0.25.
float CardView::FlipWidth() const {
    const Engine::Transform& t = _object->GetTransform();
    const float turn = std::cos(t.LocalEulerAngles().y * 3.14159265f / 180);
    return std::fabs(turn) * t.LocalScale().x / CardScale;
}

// Replaces only the alpha, so a dimmed face stays dimmed. The value is stored because
// UpdateCanMoveCard writes the whole face colour and must put it back.
void CardView::SetAlpha(float alpha) {
    _alpha = alpha;
    _face->SetColor(WithAlpha(_face->GetColor(), alpha));
    _back->SetColor(WithAlpha(_back->GetColor(), alpha));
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

// Order 3 gives base 12: the back draws at −85, the face at 13, the outline at 15 and the
// particles at 16. The next card's face is at 17, over all of these.
void CardView::SetSortingOrder(int order) {
    _baseSortingOrder = OrderStep * order;
    ApplySortingOrder(_baseSortingOrder);
}

void CardView::ApplySortingOrder(int order) {
    _back->SetSortingOrder(order + BackOffset);
    _face->SetSortingOrder(order + FaceOffset);
    _closedShadowOrder = order + ClosedShadowOffset;
    _openedShadowOrder = order;
    // `_isOpened` is an optional, so these tests ask whether a side has been shown yet, not which
    // one. The face-down shadow order is written last and wins when both flags are set.
    if (!_isOpened || _isOpenedShadowEnabled) _shadow->SetSortingOrder(_openedShadowOrder);
    if (_isOpened && _isClosedShadowEnabled) _shadow->SetSortingOrder(_closedShadowOrder);
    if (_outline) _outline->SetSortingOrder(order + OutlineOffset);
    if (_particleSystem != nullptr) _particleSystem->SetSortingOrder(order + ParticleOffset);
}

// The first entry for the card's pile type counts, and without one the offset is 0. The base
// already holds 4 × the order and is multiplied again here: order 3 has base 12, and with an
// offset of 5 the card flies at 1000 + 4 × 17 = 1068.
void CardView::ApplyFlyingSortingOrder() {
    int offset = 0;
    for (const ColumnOrderLayerOffset& entry : _layerOffsets) {
        if (entry.Type == CurrentColumn) {
            offset = entry.Offset;
            break;
        }
    }
    ApplySortingOrder(SortingOrderOffsetOnMove + OrderStep * (_baseSortingOrder + offset));
}

void CardView::SetSortingLayer(const char* layer) {
    // A shake still running ends where the card rests before the card changes layer.
    _shake.CompleteNow();
    for (auto* r : {_face.get(), _back.get(), _shadow.get()}) r->SetSortingLayerName(layer);
    // The outline exists only after the first flash and the particle system only while borrowed,
    // hence the checks.
    if (_outline) _outline->SetSortingLayerName(layer);
    if (_particleSystem != nullptr) _particleSystem->SetSortingLayerName(layer);
}

void CardView::AnimateOutline(std::shared_ptr<const Engine::Sprite> outline) {
    _outlineSequence.Kill();
    // The outline object is built once and reused by later flashes; its sprite, layer, order and
    // colour are set afresh each time.
    if (!_outlineObject) {
        _outlineObject = Engine::GameObject::Create("Outline", &_object->GetTransform());
        _outline = _outlineObject->AddComponent<Engine::SpriteRenderer>();
        _outline->SetDrawMode(Engine::SpriteDrawMode::Sliced);
        _outline->SetSize({CardArtSize.x * OutlineMargin, CardArtSize.y * OutlineMargin});
    }
    _outlineObject->GetTransform().SetLocalPosition(OutlineLocalPosition);
    _outlineObject->GetTransform().SetLocalEulerAngles({0, 0, 0});
    _outline->SetSprite(std::move(outline));
    _outline->SetSortingLayerName(_face->SortingLayerName());
    // Over the card's face and under the card above it.
    _outline->SetSortingOrder(_face->SortingOrder() - FaceOffset + OutlineOffset);
    _outline->SetColor({1, 1, 1, 0});
    _outline->SetEnabled(true);
    Engine::SpriteRenderer* renderer = _outline.get();
    auto fade = [renderer](float from, float to, float seconds) {
        return Engine::Anim::Float(from, to, seconds,
                                   [renderer](float a) {
                                       renderer->SetColor({1, 1, 1, a});
                                   })
            .SetEase(Engine::Anim::Ease::Linear);
    };
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Append(fade(0, 1, OutlineFadeIn));
    sequence.AppendInterval(OutlineHold);
    sequence.Append(fade(1, 0, OutlineFadeOut));
    // Runs only when the flash reaches its end; StopAllEffect therefore hides the outline itself.
    sequence.OnComplete([renderer] { renderer->SetEnabled(false); });
    sequence.SetLink(*_object);
    _outlineSequence = sequence;
}

void CardView::RunParticles(ICardParticlesPool& pool) {
    _particlesSequence.Kill();
    // An effect still on loan goes back before another is requested, so the card holds at most
    // one. When the pool has none to give, the card simply shows no particles.
    ReturnParticles();
    Engine::Anim::ParticleSystem* ps = pool.GetParticles();
    if (ps == nullptr) return;
    // The pool is kept as a bare pointer and must stay alive until the effect has been returned.
    _particlesPool = &pool;
    _particleSystem = ps;
    ps->SetSortingLayerName(_face->SortingLayerName());
    // Taking FaceOffset off the face's order gives the base in use now, so the particles also sit
    // right on a flying card.
    ps->SetSortingOrder(_face->SortingOrder() - FaceOffset + ParticleOffset);
    Engine::GameObject& object = ps->GetGameObject();
    object.SetActive(true);
    Engine::Transform& t = object.GetTransform();
    t.SetParent(&_object->GetTransform(), Engine::WorldPositionStays::No);
    t.SetLocalPosition(ParticleLocalPosition);
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    auto seq = Engine::Anim::Sequence::Create();
    seq.AppendCallback([ps] { ps->Play(); });
    seq.AppendInterval(ps->duration + 0.1f);
    seq.AppendCallback([this] { ReturnParticles(); });
    seq.SetLink(*_object);
    _particlesSequence = seq;
}

void CardView::ReturnParticles() {
    if (_particleSystem == nullptr) return;
    // The members are cleared before the pool is called, so a second call finds nothing to return
    // and the same effect cannot go back twice.
    Engine::Anim::ParticleSystem* ps = std::exchange(_particleSystem, nullptr);
    ICardParticlesPool* pool = std::exchange(_particlesPool, nullptr);
    ps->Stop();
    if (pool != nullptr) pool->ReturnParticles(*ps);
}

void CardView::StopAllEffect() {
    _outlineSequence.Kill();
    if (_outline) _outline->SetEnabled(false);
    // Particles under the card go back to their pool before the card can take them along.
    _particlesSequence.Kill();
    ReturnParticles();
    // A flip cut short lies flat again.
    if (_open.IsActive()) {
        _open.Kill();
        SetTurnAngle(0);
    }
}

void CardView::UpdateCanMoveCard(bool canMove) {
    // A face-down card is never marked dimmed, whatever `canMove` says.
    _dimmed = _card.IsOpened() && !canMove;
    _face->SetColor(WithAlpha(_dimmed ? Dimmed : Engine::Color::White(), _alpha));
}

void CardView::SetMoveOffset(Core::Vector3 pointer) {
    const Core::Vector3 p = Position();
    _moveOffset = {p.x - pointer.x, p.y - pointer.y, 0};
}

void CardView::Move(Core::Vector3 pointer) {
    // Held by the pointer: a slide to its slot that began under the finger is over.
    _slide.Kill();
    _slide = {};
    const Core::Vector3 p = Position();
    SetPosition({pointer.x + _moveOffset.x, pointer.y + _moveOffset.y, p.z});
}

void CardView::DoMoveSimple(Core::Vector3 target, float duration, Engine::Anim::CubicBezier curve, float delay,
                            bool showShadow, std::function<void()> onComplete) {
    StopMove(false);
    TargetPosition2 = target;
    // With neither duration nor delay the card lands at once and `onComplete` runs before this
    // method returns. A zero duration with a delay still goes through the sequence.
    if (duration <= 0 && delay <= 0) {
        if (showShadow && !_autosolveStarted) SetShadowEnabled(true);
        SetPosition(target);
        ResetSortingOrder();
        if (onComplete) onComplete();
        return;
    }
    ApplyFlyingSortingOrder();
    auto seq = Engine::Anim::Sequence::Create();
    seq.AppendInterval(std::max(delay, 0.0f));
    seq.AppendCallback([this, showShadow] {
        if (showShadow && !_autosolveStarted) SetShadowEnabled(true);
    });
    seq.Append(MoveTween(&_object->GetTransform(), target, duration).SetEase(curve));
    seq.OnComplete([this, onComplete = std::move(onComplete)] {
        // The resting order comes back before the callback, so a new flight started from
        // `onComplete` keeps its flying order.
        ResetSortingOrder();
        if (onComplete) onComplete();
    });
    seq.SetLink(*_object).SetTarget(*_object);
    _move = seq;
}

void CardView::DoMoveWaste(Core::Vector3 target, float delay, bool isUndo, std::function<void()> onComplete,
                           bool showShadow) {
    StopMove(false);
    TargetPosition2 = target;
    ApplyFlyingSortingOrder();
    // Drawing shows the back until the card stands on its edge; undo the other way round.
    ShowSide(isUndo);
    // Two flags cover different spans: this one blocks side changes until the card is edge on,
    // while WasteOpenAnimateStart stays set until landing and keeps SetOpenedState from flattening
    // the card. Both are set after StopMove, which clears them.
    _wasteTurnAnimatePlaying = true;
    WasteOpenAnimateStart = true;
    auto seq = Engine::Anim::Sequence::Create();
    seq.AppendInterval(std::max(delay, 0.0f));
    seq.Append(MoveTween(&_object->GetTransform(), target, WasteFlightDuration).SetEase(WasteEase));
    seq.Insert(WasteNarrowAt, Engine::Anim::Float(1, 0, WasteNarrowDuration, [this](float w) { SetFlipWidth(w); })
                                  .SetEase(WasteEase)
                                  .OnComplete([this, isUndo] {
                                      _wasteTurnAnimatePlaying = false;
                                      ShowSide(!isUndo);
                                  }));
    seq.Insert(WasteWidenAt,
               Engine::Anim::Float(0, 1, WasteWidenDuration, [this](float w) { SetFlipWidth(w); }).SetEase(WasteEase));
    seq.OnComplete([this, showShadow, onComplete = std::move(onComplete)] {
        EndWasteFlip(showShadow);
        if (onComplete) onComplete();
    });
    seq.SetLink(*_object).SetTarget(*_object);
    _move = seq;
}

// With a delay of 0.05 s the rise ends at 0.1 s, the flight starts at 0.15 s, the card is edge on
// at 0.25 s and lands flat on its back at 0.35 s.
void CardView::DoMoveWasteTurnBack(Core::Vector3 target, Core::Vector3 gather, float delay, bool staysVisible,
                                   std::function<void()> onComplete, bool showShadow) {
    StopMove(false);
    TargetPosition2 = target;
    ApplyFlyingSortingOrder();
    ShowSide(true);
    SetShadowEnabled(false);
    _wasteTurnAnimatePlaying = true;
    WasteOpenAnimateStart = true;
    Engine::Transform* transform = &_object->GetTransform();
    auto moveTo = [transform](Core::Vector3 p, float seconds) {
        return MoveTween(transform, p, seconds).SetEase(WasteEase);
    };
    auto seq = Engine::Anim::Sequence::Create();
    seq.Append(moveTo(gather, TurnBackRiseDuration));
    seq.Join(Engine::Anim::Float(1, staysVisible ? 1.0f : 0.0f, TurnBackRiseDuration, [this](float a) {
                 SetAlpha(a);
             }).SetEase(Engine::Anim::Ease::Linear));
    seq.AppendInterval(std::max(delay, 0.0f));
    // A card that faded out during the rise becomes opaque again just before it flies down to the
    // stock.
    seq.AppendCallback([this] { SetAlpha(1); });
    seq.Append(moveTo(target, TurnBackFlightDuration));
    seq.Join(Engine::Anim::Float(1, 0, TurnBackTurnDuration, [this](float w) { SetFlipWidth(w); })
                 .SetEase(WasteEase)
                 .OnComplete([this] {
                     _wasteTurnAnimatePlaying = false;
                     ShowSide(false);
                     // The widening is a tween of its own, outside the sequence, so killing
                     // `_move` does not stop it. ClearWasteFlip has to kill it separately.
                     _flipBack = Engine::Anim::Float(0, 1, TurnBackTurnDuration, [this](float w) { SetFlipWidth(w); })
                                     .SetEase(WasteEase)
                                     .SetLink(*_object);
                 }));
    seq.OnComplete([this, showShadow, onComplete = std::move(onComplete)] {
        EndWasteFlip(showShadow);
        if (onComplete) onComplete();
    });
    seq.SetLink(*_object).SetTarget(*_object);
    _move = seq;
}

void CardView::EndWasteFlip(bool showShadow) {
    ResetSortingOrder();
    if (showShadow && !_autosolveStarted) SetShadowEnabled(true);
    ClearWasteFlip();
}

void CardView::ClearWasteFlip() {
    // Killed before the width is reset, or a widening still running would overwrite it on its next
    // step.
    _flipBack.Kill();
    _flipBack = {};
    WasteOpenAnimateStart = false;
    SetAlpha(1);
    SetFlipWidth(1);
}

// Does not touch the flip open, which goes on through a move. With `complete` false the card stays
// where it is and keeps its flying order until an order is applied again.
void CardView::StopMove(bool complete) {
    const auto how = complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No;
    _slide.Kill(how);
    _slide = {};
    _shake.Kill(how);
    _move.Kill(how);
    _move = {};
    // A waste flip cut short ends flat, opaque and on the model card's side.
    const bool flipping = _wasteTurnAnimatePlaying || WasteOpenAnimateStart;
    // `flipping` is read before the flags are cleared, and this flag must be down before
    // UpdateSide, which would otherwise do nothing.
    _wasteTurnAnimatePlaying = false;
    ClearWasteFlip();
    if (flipping) UpdateSide();
}

// Replaces only an earlier slide; the sorting order and TargetPosition2 stay as they are.
void CardView::SlideTo(Core::Vector3 target, float duration) {
    _slide.Kill();
    _slide = MoveTween(&_object->GetTransform(), target, duration).SetLink(*_object);
}

void CardView::Punch(Core::Vector3 direction, float duration, int vibrato, float elasticity) {
    _shake.Kill();
    _shake = PunchPosition(*_object, {direction.x, direction.y, direction.z}, duration, vibrato, elasticity);
}

}  // namespace Harrowdeck::GameView
