#pragma once
// Keeper: keeps its object across scene loads when `_keep` is set.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace LiveOps::Helpers {

class Keeper : public Engine::Behaviour {
public:
    bool _keep = true;

protected:
    void Awake() override {
        if (_keep) Engine::DontDestroyOnLoad(GetGameObject());
    }
};

}  // namespace LiveOps::Helpers
