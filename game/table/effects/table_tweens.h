#pragma once
// Tweens of table objects, each linked to the object it moves (destroying the
// object kills it) and targeted at it (Anim::Kill(object) finds it).

#include <functional>

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/table/views/punch_tween.h"

namespace Harrowdeck::GameView {

// Moves the object's world position to `end`.
Engine::Anim::Tween MoveTo(Engine::GameObject& object, Engine::Vector3 end, float seconds);
// Turns the object's local z rotation to `degrees`.
Engine::Anim::Tween RotateTo(Engine::GameObject& object, float degrees, float seconds);
// Turns the object about its local z axis by `degrees` added to its
// rotation when the tween starts.
Engine::Anim::Tween TurnBy(Engine::GameObject& object, float degrees, float seconds);
// Scales the object's local scale to `end`.
Engine::Anim::Tween ScaleTo(Engine::GameObject& object, Engine::Vector3 end, float seconds);
// Fades a renderer's alpha to `alpha`, keeping its colour; the tween is
// linked to `owner` (the renderer's object).
Engine::Anim::Tween FadeTo(Engine::GameObject& owner, Engine::SpriteRenderer& renderer, float alpha, float seconds);
// Sets a renderer's alpha, keeping the colour's other channels.
void SetAlpha(Engine::SpriteRenderer& renderer, float alpha);

}  // namespace Harrowdeck::GameView
