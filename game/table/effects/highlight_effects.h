#pragma once
// The highlights laid over cards and piles: the card outline flash and the
// suit-coloured particle burst of a card landing on a foundation, the
// foundation outline arc drawn in three parts, and two passive sprites
// (column outline, face-up flare) that their users place.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "game/core/pool.h"
#include "game/rules/model/card_enums.h"
#include "game/table/effects/effect_object.h"
#include "game/table/effects/win_animation_settings.h"

namespace Harrowdeck::GameView {

// The table effects are pooled by the utilities' object types.
using PoolObjectType = Utils::PoolObjectType;

class CardOutlineAnimation final : public EffectObject {
public:
    static constexpr float Duration = 0.3f;
    static constexpr float OutlineScale = 0.65f;
    CardOutlineAnimation(const EffectSprites& sprites, Engine::Transform* parent);

    // The flash: the root grows from nothing in 0.05 s, then glow, outline
    // and card fade out in 0.25 s while the outline grows from the start to
    // the end size over 0.3 s of frame time; `onComplete` after 0.3 s.
    void PlayAnimation(const std::string& sortingLayerName, int outlineSortingOrder, std::function<void()> onComplete);
    void SetSorting(const std::string& sortingLayerName, int outlineSortingOrder);
    void SetStartPosition();
    [[nodiscard]] Engine::Vector2 OutlineSize() const { return _outline->Size(); }

    float _startWidth = 3.4f;
    float _endWidth = 4.2f;
    float _startHeight = 4.4f;
    float _endHeight = 5.2f;

private:
    std::shared_ptr<Engine::GameObject> _root;
    std::shared_ptr<Engine::SpriteRenderer> _outline;
    std::shared_ptr<Engine::SpriteRenderer> _glow;
    std::shared_ptr<Engine::SpriteRenderer> _card;
};

class CardParticlesNew final : public EffectObject {
public:
    CardParticlesNew(const EffectSprites& sprites, Engine::Transform* parent);

    // Plays the burst in the suit's colour; `onComplete` 0.1 s after the
    // particle system's main duration.
    void PlayParticles(Core::CardSuit suit, int particleSortingOrder, std::function<void()> onComplete);
    void KillTween(bool complete) override;
    // The colour by suit; any other value leaves it unchanged.
    void SetMaterials(Core::CardSuit suit);
    [[nodiscard]] Engine::Anim::ParticleSystem& Particles() const { return *_particleSystem; }

private:
    std::shared_ptr<Engine::Anim::ParticleSystem> _particleSystem;
};

// An arc of dots around a foundation: the float properties "_Angle", "_Arc1"
// and "_Arc2" (degrees) of the arc, which shows from _Angle + _Arc1 to
// _Angle + 360 - _Arc2.
class ArcOutline {
public:
    static constexpr int Dots = 48;
    ArcOutline(const EffectSprites& sprites, Engine::Transform* parent, const std::string& name);
    void SetAngle(float degrees);
    void SetArc1(float degrees);
    void SetArc2(float degrees);
    [[nodiscard]] float Angle() const { return _angle; }
    [[nodiscard]] float Arc1() const { return _arc1; }
    [[nodiscard]] float Arc2() const { return _arc2; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool Enabled() const { return _enabled; }
    // The dots drawn now.
    [[nodiscard]] int VisibleDots() const;

private:
    void Refresh();
    std::shared_ptr<Engine::GameObject> _object;
    std::vector<std::shared_ptr<Engine::SpriteRenderer>> _dots;
    float _angle = 0, _arc1 = 0, _arc2 = 0;
    bool _enabled = true;
};

class FoundationOutlineAnimation final : public EffectObject {
public:
    FoundationOutlineAnimation(const EffectSprites& sprites, Engine::Transform* parent);

    // Draws the arc in three parts of FramePart1..3Duration; the help arc
    // shows only between the end of part 1 and the end of part 2.
    void PlayAnimation(const WinAnimationSettings& settings, std::function<void()> onComplete);
    void SetAngleOutline(float v) { _outline.SetAngle(v); }
    void SetArcPoint1Outline(float v) { _outline.SetArc1(v); }
    void SetArcPoint2Outline(float v) { _outline.SetArc2(v); }
    void SetAngleHelpOutline(float v) { _helpOutline.SetAngle(v); }
    void SetArcPoint1HelpOutline(float v) { _helpOutline.SetArc1(v); }
    void SetArcPoint2HelpOutline(float v) { _helpOutline.SetArc2(v); }
    [[nodiscard]] const ArcOutline& Outline() const { return _outline; }
    [[nodiscard]] const ArcOutline& HelpOutline() const { return _helpOutline; }

private:
    void Reset();
    ArcOutline _outline;
    ArcOutline _helpOutline;
};

class ColumnOutline final : public EffectObject {
public:
    ColumnOutline(const EffectSprites& sprites, Engine::Transform* parent);
    [[nodiscard]] Engine::SpriteRenderer& Outline() const { return *_outline; }
    void SetOutlineLocalPosition(Engine::Vector3 position) { _outline->GetTransform().SetLocalPosition(position); }
    void SetOutlineSortingOrder(int order) { _outline->SetSortingOrder(order); }
    void SetOutlineSizeY(float y) { _outline->SetSize({_outline->Size().x, y}); }
    void SetSortingLayer(const std::string& layer) { _outline->SetSortingLayerName(layer); }
    void SetAlpha(float alpha);

private:
    std::shared_ptr<Engine::SpriteRenderer> _outline;
};

class FaceUpFlare final : public EffectObject {
public:
    FaceUpFlare(const EffectSprites& sprites, Engine::Transform* parent);
    void SetSortingOrder(int order) { _spriteRenderer->SetSortingOrder(order); }
    void SetLocalPosition(Engine::Vector3 position) { Transform().SetLocalPosition(position); }
    void SetFlareLocalPosition(Engine::Vector3 position) { _spriteRenderer->GetTransform().SetLocalPosition(position); }
    void SetSortingGroupOrder(int order) { _sortingGroupOrder = order; }
    void SetScaleY(float y);

private:
    std::shared_ptr<Engine::SpriteRenderer> _spriteRenderer;
    int _sortingGroupOrder = 0;
};

}  // namespace Harrowdeck::GameView
