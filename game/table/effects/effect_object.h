#pragma once
// EffectObject: the scene object of one pooled table effect, its renderers
// and its one running sequence. A new sequence kills the previous one first;
// destroying the effect kills it without completing.

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/table/effects/effect_sprites.h"
#include "game/table/effects/i_kill_tween.h"

namespace Harrowdeck::GameView {

class EffectObject : public Scripts::GameView::IKillTween {
public:
    EffectObject(const std::string& name, Engine::Transform* parent);
    EffectObject(const EffectObject&) = delete;
    EffectObject& operator=(const EffectObject&) = delete;
    ~EffectObject() override;

    [[nodiscard]] Engine::GameObject& Object() const { return *_object; }
    [[nodiscard]] Engine::Transform& Transform() const { return _object->GetTransform(); }
    void SetParent(Engine::Transform* parent) { Transform().SetParent(parent, Engine::WorldPositionStays::No); }
    void KillTween(bool complete) override;
    // Pauses the running sequence (nothing when idle); Play resumes it.
    void Pause();
    void Play();
    [[nodiscard]] bool IsPlaying() const { return _sequence.IsActive(); }
    [[nodiscard]] Engine::Anim::Tween& Sequence() { return _sequence; }

protected:
    // A sprite renderer on a child object named `name`.
    std::shared_ptr<Engine::SpriteRenderer> AddRenderer(const std::string& name, Engine::Transform* parent,
                                                        std::shared_ptr<const Engine::Sprite> sprite);
    // Starts `sequence` as the effect's one sequence, linked to its object.
    void Run(Engine::Anim::Sequence sequence);

    std::shared_ptr<Engine::GameObject> _object;
    Engine::Anim::Tween _sequence;
    std::vector<std::shared_ptr<Engine::GameObject>> _children;
};

}  // namespace Harrowdeck::GameView
