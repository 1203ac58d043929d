/*
 * Builds the tweens the table effects put in their sequences. Each one reads and writes its object
 * through lambdas holding raw pointers, and passes through Linked, which ties its life to a game
 * object so that the pointers are not used after that object is gone. The callers choose the
 * easing and the start time.
 */
#include "game/table/effects/table_tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace Harrowdeck::GameView {
namespace {

// Handles stay valid while the tween lives: the link kills it with the object.
Engine::Anim::Tween Linked(Engine::Anim::Tween tween, Engine::GameObject& object) {
    tween.SetLink(object).SetTarget(object);
    return tween;
}

}  // namespace

Engine::Anim::Tween MoveTo(Engine::GameObject& object, Engine::Vector3 end, float seconds) {
    Engine::Transform* t = &object.GetTransform();
    return Linked(Engine::Anim::To<Engine::Vector3>([t] { return t->Position(); },
                                                    [t](Engine::Vector3 v) { t->SetPosition(v); }, end, seconds),
                  object);
}

// Only z is tweened; x and y are read afresh at each step and written back as they are.
Engine::Anim::Tween RotateTo(Engine::GameObject& object, float degrees, float seconds) {
    Engine::Transform* t = &object.GetTransform();
    return Linked(Engine::Anim::To<float>([t] { return t->LocalEulerAngles().z; },
                                          [t](float z) {
                                              Engine::Vector3 e = t->LocalEulerAngles();
                                              e.z = z;
                                              t->SetLocalEulerAngles(e);
                                          },
                                          degrees, seconds),
                  object);
}

// Tweens progress from 0 to 1 instead of an angle, so turns of 360 degrees or more work: from 30
// with degrees 360, halfway gives 210 and the end 390.
Engine::Anim::Tween TurnBy(Engine::GameObject& object, float degrees, float seconds) {
    Engine::Transform* t = &object.GetTransform();
    // Shared by the two callbacks: OnStart stores the rotation found when the tween begins, and
    // the setter adds to it.
    auto start = std::make_shared<float>(0);
    auto tween = Engine::Anim::Float(0, 1, seconds, [t, start, degrees](float p) {
        Engine::Vector3 e = t->LocalEulerAngles();
        e.z = *start + degrees * p;
        t->SetLocalEulerAngles(e);
    });
    tween.OnStart([t, start] { *start = t->LocalEulerAngles().z; });
    return Linked(tween, object);
}

Engine::Anim::Tween ScaleTo(Engine::GameObject& object, Engine::Vector3 end, float seconds) {
    Engine::Transform* t = &object.GetTransform();
    return Linked(Engine::Anim::To<Engine::Vector3>([t] { return t->LocalScale(); },
                                                    [t](Engine::Vector3 v) { t->SetLocalScale(v); }, end, seconds),
                  object);
}

// The link goes to the owner, not to the renderer, so the owner must not outlive the renderer's
// object while the tween runs. An ancestor of the renderer will do, as its destruction takes the
// renderer along.
Engine::Anim::Tween FadeTo(Engine::GameObject& owner, Engine::SpriteRenderer& renderer, float alpha, float seconds) {
    Engine::SpriteRenderer* r = &renderer;
    return Linked(
        Engine::Anim::To<float>([r] { return r->GetColor().a; }, [r](float a) { SetAlpha(*r, a); }, alpha, seconds),
        owner);
}

void SetAlpha(Engine::SpriteRenderer& renderer, float alpha) {
    Engine::Color c = renderer.GetColor();
    c.a = alpha;
    renderer.SetColor(c);
}

}  // namespace Harrowdeck::GameView
