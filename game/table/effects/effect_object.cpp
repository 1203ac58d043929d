/*
 * Creates an effect's scene object, destroys it with the effect, and steers the sequence that Run
 * stores. The control methods test that the sequence is active first, so calling them on an idle
 * effect does nothing.
 */
#include "game/table/effects/effect_object.h"

namespace Harrowdeck::GameView {

EffectObject::EffectObject(const std::string& name, Engine::Transform* parent) {
    _object = Engine::GameObject::Create(name, parent);
}

EffectObject::~EffectObject() {
    _sequence.Kill();
    // The object may already be on its way out, for instance with a parent, and must not be
    // destroyed twice.
    if (!_object->IsDestroyPending()) Engine::DestroyImmediate(*_object);
}

void EffectObject::KillTween(bool complete) {
    // Completing runs the end callback at once; otherwise it never runs.
    if (_sequence.IsActive()) _sequence.Kill(complete ? Engine::Anim::Complete::Yes : Engine::Anim::Complete::No);
}

void EffectObject::Pause() {
    if (_sequence.IsActive()) _sequence.Pause();
}

void EffectObject::Play() {
    if (_sequence.IsActive()) _sequence.Play();
}

std::shared_ptr<Engine::SpriteRenderer> EffectObject::AddRenderer(const std::string& name, Engine::Transform* parent,
                                                                  std::shared_ptr<const Engine::Sprite> sprite) {
    // A null parent puts the child under the effect's own object.
    auto child = Engine::GameObject::Create(name, parent != nullptr ? parent : &_object->GetTransform());
    auto renderer = child->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    _children.push_back(child);
    return renderer;
}

void EffectObject::Run(Engine::Anim::Sequence sequence) {
    sequence.SetLink(*_object);
    _sequence = sequence;
}

}  // namespace Harrowdeck::GameView
