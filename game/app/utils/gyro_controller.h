#pragma once
// GyroController: the device-orientation component of the root's scene,
// switched off: Initialize removes its own object at once and does nothing
// else (the analytics hub it is handed is not used).

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}

namespace Harrowdeck::Utils {

class GyroController final : public Engine::Behaviour {
public:
    void Initialize(Events::EventManagerHarrowdeck* /*analytics*/) { Engine::Destroy(GetGameObject()); }
};

}  // namespace Harrowdeck::Utils
