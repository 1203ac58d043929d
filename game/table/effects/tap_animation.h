#pragma once
// The rings shown where the player taps an empty spot of the table, and the
// small fixed pool that plays them: a tap while every ring plays shows nothing.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "game/table/effects/effect_object.h"

namespace Harrowdeck::GameView {

class TapAnimation final : public EffectObject {
public:
    TapAnimation(const EffectSprites& sprites, Engine::Transform* parent);

    // Six tweens together: both borders and the glow grow and fade; when the
    // second border's fade ends the rings are reset and `onComplete` runs
    // (0.75 s with the defaults).
    void Play(std::function<void(TapAnimation&)> onComplete);
    // Every ring at scale 0 and opaque white.
    void SetDefaultView();
    [[nodiscard]] float Border1Scale() const { return _border1->GetTransform().LocalScale().x; }
    [[nodiscard]] float Border2Alpha() const { return _border2->GetColor().a; }

    Engine::Anim::CubicBezier _curveBorders{0.01f, 0, 0.58f, 1};
    Engine::Anim::CubicBezier _curveGlow{0.25f, 0.1f, 0.25f, 1};
    float _durationBorder1Scale = 0.6f;
    float _delayBorder1Alpha = 0.3f, _durationBorder1Alpha = 0.3f;
    float _delayBorder2Scale = 0.15f, _durationBorder2Scale = 0.6f;
    float _delayBorder2Alpha = 0.45f, _durationBorder2Alpha = 0.3f;
    float _durationGlowScale = 0.6f;
    float _delayGlowAlpha = 0.3f, _durationGlowAlpha = 0.3f;

private:
    std::shared_ptr<Engine::SpriteRenderer> _border1;
    std::shared_ptr<Engine::SpriteRenderer> _border2;
    std::shared_ptr<Engine::SpriteRenderer> _glow;
};

class TapAnimationsHandler {
public:
    // `count` tap effects, all idle, under `parent`.
    TapAnimationsHandler(const EffectSprites& sprites, Engine::Transform* parent, int count = 3);
    // Plays the first idle effect at (x, y, 0); nothing when none is idle.
    void CreateTap(Engine::Vector3 position);
    void OnCompletePlay(TapAnimation& tap);
    [[nodiscard]] std::size_t Idle() const { return _tapAnimInPool.size(); }
    [[nodiscard]] std::size_t Playing() const { return _activeTapAnim.size(); }

private:
    std::vector<std::unique_ptr<TapAnimation>> _owned;
    std::vector<TapAnimation*> _tapAnimInPool;
    std::vector<TapAnimation*> _activeTapAnim;
    Engine::Transform* _parent;
};

}  // namespace Harrowdeck::GameView
