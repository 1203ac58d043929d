#pragma once
// CardView: one card on the table, drawn from the model card it shows. Its
// face and back are two sprite renderers; the one matching the model card's
// side is shown. A card draws in the band of sorting orders given by its pile
// and place, so that a card above lies over the cards below it; while it is
// dragged or flies it draws on the selection layer, above every card at rest.
// Its box collider is what the table's pointer hits.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/render/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/rules/model/card.h"
#include "game/rules/model/game_view_data.h"
#include "game/table/views/card_skin.h"
#include "game/table/views/card_sprites.h"
#include "sdk/core/event.h"

namespace Harrowdeck::GameView {

// What the table's pointer can hit: a card view or a pile view.
class IInteractive2D {
public:
    virtual ~IInteractive2D() = default;
    [[nodiscard]] virtual bool IsInteractive() const = 0;
    virtual void SetInteractive(bool interactive) = 0;
};

// An extra sorting offset of a card flying while it belongs to a pile of `Type`.
struct ColumnOrderLayerOffset {
    Core::ColumnType Type = Core::ColumnType::None;
    int Offset = 0;
};

// Where a card's old-style foundation particles come from and go back to.
class ICardParticlesPool {
public:
    virtual ~ICardParticlesPool() = default;
    // An idle particle effect, or null when none can be had.
    virtual Engine::Anim::ParticleSystem* GetParticles() = 0;
    virtual void ReturnParticles(Engine::Anim::ParticleSystem& particles) = 0;
};

class CardView final : public IInteractive2D {
public:
    // The world size of a card view relative to its art (the art is 2×2.8 units).
    static constexpr float CardScale = 0.5f;
    // Sorting orders per pile: pile order × OrdersPerPile + place.
    static constexpr int OrdersPerPile = 1000;
    static constexpr const char* SortingLayer = "Card";
    static constexpr const char* SelectionSortingLayer = "CardSelection";
    // Physics layers of card and pile colliders.
    static constexpr int CardLayer = 8;
    static constexpr int ColumnLayer = 9;
    // Drawing order around a base o (4 × the order given, so neighbours are 4 apart): the shadow
    // of a face-down card o − 100 (under the pile's backs), the back o − 97, the shadow of a
    // face-up card o, the face o + 1, the outline flash o + 3, the particles o + 4.
    static constexpr int OrderStep = 4;
    static constexpr int ClosedShadowOffset = -100, BackOffset = -97, FaceOffset = 1, OutlineOffset = 3,
                         ParticleOffset = 4;
    // Added while the card flies, over every card at rest.
    static constexpr int SortingOrderOffsetOnMove = 1000;
    // Where the shadow and the particles sit on the card (local units of the card's art).
    static constexpr Engine::Vector3 ShadowLocalPosition{0.04f, -0.08f, 0};
    static constexpr Engine::Vector3 ParticleLocalPosition{0, 0, -1};

    CardView(const Core::Card& card, const CardSkin& skin, Engine::Transform* parent);
    // A view without sprites yet: the card-view builder dresses it (SetFaceSprites, SetBackSprite).
    CardView(const Core::Card& card, Engine::Transform* parent);
    ~CardView() override;
    CardView(const CardView&) = delete;
    CardView& operator=(const CardView&) = delete;

    [[nodiscard]] const Core::Card& Card() const { return _card; }
    // Shows the side the model card has now (nothing while a waste flip runs: the flip ends on
    // the side it was started for): SetOpenedStateWithoutScale with the model's side.
    void UpdateSide();
    // Flat again (the card's own scale), then SetOpenedStateWithoutScale.
    void SetOpenedState(bool open);
    // Shows one side for good (nothing while a waste flip runs): the back or the face, the shadow
    // (on for a face-up card that is shown, or a card lying in a pile other than the waste, or
    // at the waste's bottom; never during auto-solve; the face-down order wins), and only a
    // face-up card takes hits.
    void SetOpenedStateWithoutScale(bool open);
    // The side last shown for good; unset until the first one.
    [[nodiscard]] std::optional<bool> OpenedState() const { return _isOpened; }
    // The card now lies in a pile of `type` (None changes nothing): its shadow follows and its
    // side is shown again.
    void SetCurrentColumn(Core::ColumnType type);
    void SetShadowEnabled(bool enabled);
    [[nodiscard]] bool IsShadowEnabled() const { return _shadow->Enabled(); }
    [[nodiscard]] int ShadowSortingOrder() const { return _shadow->SortingOrder(); }
    [[nodiscard]] int BackSortingOrder() const { return _back->SortingOrder(); }
    void SetShadowSprite(std::shared_ptr<const Engine::Sprite> sprite);
    // Auto-solve runs: no shadow is switched on while it does.
    void OnAutosolveStarted(bool started) { _autosolveStarted = started; }
    [[nodiscard]] bool AutosolveStarted() const { return _autosolveStarted; }
    // Follows (until Unsubscribe or the view goes) the table's auto-solve notifications.
    void Subscribe(Quillfern::Core::Event<bool>& autoSolveStarted);
    void Unsubscribe() { _autosolveToken.Reset(); }
    // Shows one side whatever the model card says (a flip in flight); UpdateSide goes back.
    void ShowSide(bool faceUp);
    // Shows the model card's side: a card turning face up flips open (`Open`), a card turning
    // face down shows its back at once, any other card shows its side again.
    void UpdateState(float openDelay, float openDuration);
    // The flip open: after `delay` the card stands edge on, shows its face and turns flat again
    // over `duration`.
    void Open(float delay, float duration);
    [[nodiscard]] bool IsOpening() const { return _open.IsActive(); }
    void ApplySkin(const CardSkin& skin);
    // The face of a face style (the big picture), then the brightness again.
    void SetFaceSprites(const CardSprites& sprites);
    [[nodiscard]] const CardSprites& FaceSprites() const { return _spritesConfig; }
    void SetBackSprite(std::shared_ptr<const Engine::Sprite> sprite);
    void SetPosition(Core::Vector3 world);
    [[nodiscard]] Core::Vector3 Position() const;

    // The resting order (base 4 × `order`); also applied now.
    void SetSortingOrder(int order);
    // The face's order as drawn now.
    [[nodiscard]] int SortingOrder() const { return _face->SortingOrder(); }
    [[nodiscard]] int BaseSortingOrder() const { return _baseSortingOrder; }
    void ResetSortingOrder() { ApplySortingOrder(_baseSortingOrder); }
    // The flying order: 1000 + 4 × (base + the layer offset of the card's pile type).
    void ApplyFlyingSortingOrder();
    void SetLayerOffsets(std::vector<ColumnOrderLayerOffset> offsets) { _layerOffsets = std::move(offsets); }
    void SetSortingLayer(const char* layer);
    [[nodiscard]] const std::string& SortingLayerName() const { return _face->SortingLayerName(); }

    [[nodiscard]] bool ShowsFace() const { return _face->Enabled(); }
    [[nodiscard]] Engine::GameObject& Object() const { return *_object; }
    [[nodiscard]] Engine::BoxCollider2D& Collider() const { return *_collider; }

    // A hidden card (covered by the card above it) is not drawn.
    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    // Shows or hides the object without changing IsActive.
    void SetViewState(bool active) { _object->SetActive(active); }
    [[nodiscard]] bool IsInteractive() const override { return _collider->Enabled(); }
    void SetInteractive(bool interactive) override { _collider->SetEnabled(interactive); }

    // Full brightness when the model card may be taken, dimmed otherwise.
    void UpdateCanMoveCard() { UpdateCanMoveCard(_card.CanMove); }
    void UpdateCanMoveCard(bool canMove);
    [[nodiscard]] bool IsDimmed() const { return _dimmed; }

    // Dragging: the offset from the pointer is kept while the card follows it.
    void SetMoveOffset(Core::Vector3 pointer);
    void Move(Core::Vector3 pointer);

    // Flies to `target` over `duration` seconds after `delay`, on `curve`;
    // `onComplete` runs when it lands (not when stopped without completing).
    void DoMove(Core::Vector3 target, float duration, Engine::Anim::CubicBezier curve, float delay,
                std::function<void()> onComplete) {
        DoMoveSimple(target, duration, curve, delay, false, std::move(onComplete));
    }
    // The plain flight: on the flying order; after `delay` the shadow comes on when `showShadow`
    // (not during auto-solve); it lands on its resting order.
    void DoMoveSimple(Core::Vector3 target, float duration, Engine::Anim::CubicBezier curve, float delay,
                      bool showShadow, std::function<void()> onComplete);
    // A card drawn from the stock (`isUndo`: sent back to it) flies to `target` after `delay`
    // and turns over on the way: it narrows to its edge from 0.03 s after the start, shows its
    // other side, and widens again from 0.15 s. `onComplete` runs when it lands.
    // Both waste flips fly on the flying order, land on the resting one and switch the shadow on
    // at the end when `showShadow` (not during auto-solve).
    void DoMoveWaste(Core::Vector3 target, float delay, bool isUndo, std::function<void()> onComplete,
                     bool showShadow = false);
    // A waste card going back to the stock: it rises to `gather` in 0.1 s (fading out unless
    // `staysVisible`), waits `delay`, then flies to `target` in 0.2 s, turning to its back.
    void DoMoveWasteTurnBack(Core::Vector3 target, Core::Vector3 gather, float delay, bool staysVisible,
                             std::function<void()> onComplete, bool showShadow = false);
    // Ends a running flight, slide, shake or waste flip (at its end when `complete`): full
    // opacity, flat, the side of the model card.
    void StopMove(bool complete);
    // Slides to a new slot in the same pile (the pile lays its cards out again).
    void SlideTo(Core::Vector3 target, float duration);
    // A punch of the card's position by `direction`, `vibrato` swings over `duration`, each swing
    // back reaching `elasticity` of the one before; the card ends where it started. A move of the
    // card (StopMove) cuts it short, so the card flies on from where the punch left it and lands.
    void Punch(Core::Vector3 direction, float duration, int vibrato, float elasticity);
    // The refused-move shake: a punch.
    void OnMoveFailed(Core::Vector3 direction, float duration, int vibrato, float elasticity) {
        Punch(direction, duration, vibrato, elasticity);
    }
    [[nodiscard]] bool IsShaking() const { return _shake.IsActive(); }
    // The alpha of the face and back (colours kept).
    void SetAlpha(float alpha);
    [[nodiscard]] float Alpha() const { return _alpha; }
    // The old-style flash of a card that reached a foundation: `outline` (sliced around the
    // card) fades in to opaque white over 0.15 s, stays 0.3 s and fades out over 0.3 s, just
    // over the card. Playing again restarts it.
    void AnimateOutline(std::shared_ptr<const Engine::Sprite> outline);
    static constexpr float OutlineFadeIn = 0.15f, OutlineHold = 0.3f, OutlineFadeOut = 0.3f;
    // Null until the first flash.
    [[nodiscard]] const Engine::SpriteRenderer* OutlineRenderer() const { return _outline.get(); }
    [[nodiscard]] bool IsOutlinePlaying() const { return _outlineSequence.IsActive(); }
    // The old-style particles of a card that reached a foundation: an effect of `pool` on the
    // particles' order, just over the card, plays its cycle and 0.1 s more, then goes back.
    void RunParticles(ICardParticlesPool& pool);
    [[nodiscard]] bool AreParticlesPlaying() const { return _particlesSequence.IsActive(); }
    // Ends the card's effects (the flip open, the flash, the particles) without completing them;
    // the particles go back to their pool, also when the card view is destroyed.
    void StopAllEffect();
    // The card's width as drawn, 1 flat, 0 edge on (a flip or waste turn runs when below 1).
    [[nodiscard]] float FlipWidth() const;

    // A flight runs (set by the card mover).
    bool IsMoving = false;
    // Target of the last flight.
    Core::Vector3 TargetPosition2;
    // Type of the pile the card is shown in (SetCurrentColumn also sets the shadow).
    Core::ColumnType CurrentColumn = Core::ColumnType::None;
    // A waste flip (open or turn back) runs.
    bool WasteOpenAnimateStart = false;

private:
    void ApplySortingOrder(int order);
    void ReturnParticles();
    void SetFlipWidth(float width);
    void SetTurnAngle(float degrees);
    // The end of a waste flip: the resting order, the shadow as asked, then ClearWasteFlip.
    void EndWasteFlip(bool showShadow);
    // Flat and opaque again, no flip running.
    void ClearWasteFlip();

    const Core::Card& _card;
    std::shared_ptr<Engine::GameObject> _object;
    std::shared_ptr<Engine::SpriteRenderer> _face;
    std::shared_ptr<Engine::SpriteRenderer> _back;
    std::shared_ptr<Engine::GameObject> _shadowObject;
    std::shared_ptr<Engine::SpriteRenderer> _shadow;
    std::shared_ptr<Engine::BoxCollider2D> _collider;
    Engine::Anim::Tween _move;
    Engine::Anim::Tween _shake;
    Engine::Anim::Tween _slide;
    Engine::Anim::Tween _open;
    Engine::Anim::Tween _outlineSequence;
    std::shared_ptr<Engine::GameObject> _outlineObject;
    std::shared_ptr<Engine::SpriteRenderer> _outline;
    Engine::Anim::Tween _flipBack;
    Engine::Anim::Tween _particlesSequence;
    Engine::Anim::ParticleSystem* _particleSystem = nullptr;
    ICardParticlesPool* _particlesPool = nullptr;
    Quillfern::Core::Subscription _autosolveToken;
    std::vector<ColumnOrderLayerOffset> _layerOffsets;
    Core::Vector3 _moveOffset;
    CardSprites _spritesConfig;
    int _baseSortingOrder = 0;
    int _closedShadowOrder = 0, _openedShadowOrder = 0;
    std::optional<bool> _isOpened;
    bool _isActive = true;
    bool _isOpenedShadowEnabled = false, _isClosedShadowEnabled = false;
    bool _autosolveStarted = false;
    bool _dimmed = false;
    bool _wasteTurnAnimatePlaying = false;
    float _alpha = 1;
};

}  // namespace Harrowdeck::GameView
