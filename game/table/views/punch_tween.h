#pragma once
// A punch of a scene object's world position: a shake along one direction
// that dies away and leaves the object where it started.

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"

namespace Harrowdeck::GameView {

// Swings the object out along `direction` and back past its start, `vibrato`
// half swings over `seconds`, shrinking to nothing at the end. Each swing
// back reaches `elasticity` (0..1) of the swing out: 1 swings evenly, 0 keeps
// the object on the direction's side. The start is read when the tween starts;
// the tween is linked to the object.
Engine::Anim::Tween PunchPosition(Engine::GameObject& object, Engine::Vector3 direction, float seconds, int vibrato,
                                  float elasticity);

}  // namespace Harrowdeck::GameView
