#pragma once
// The root's per-frame steps (network transfers, the audio system), run from
// the root's object with the frame's real time. Each step reaches its owner
// through a weak handle and does nothing once the owner is gone.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/time.h"

namespace Harrowdeck::App {

class RootTicker final : public Engine::Behaviour {
public:
    void Add(std::function<void(float realSeconds)> step) { _steps.push_back(std::move(step)); }

protected:
    void Update() override {
        const float delta = Engine::Time::UnscaledDeltaTime();
        for (auto& step : _steps) step(delta);
    }

private:
    std::vector<std::function<void(float)>> _steps;
};

}  // namespace Harrowdeck::App
