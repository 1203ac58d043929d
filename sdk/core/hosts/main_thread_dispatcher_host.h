#pragma once
// MainThreadDispatcherHost: the behaviour that drains the main-thread
// dispatcher's queue once per frame. Create makes the one host (kept across
// scene loads); any other host object destroys itself when it wakes.

#include <memory>

#include "engine/core/behaviour.h"

namespace Quillfern::Core {

class MainThreadDispatcherHost final : public Engine::Behaviour {
public:
    // Makes the host when there is none; null when the application is not
    // running.
    static std::shared_ptr<MainThreadDispatcherHost> Create();

protected:
    void Awake() override;
    // Drains the queue; an action that throws ends this frame's drain and is
    // reported through the World's error handler.
    void Update() override;
};

}  // namespace Quillfern::Core
