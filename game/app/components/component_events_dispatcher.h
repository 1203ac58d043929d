#pragma once
// ComponentEventsDispatcher: relays its own life-cycle hooks to whoever
// attaches: created, started (before its first frame), activated and
// deactivated (each time), destroyed. After the destroyed notice it drops
// every handler.

#include "engine/core/behaviour.h"
#include "sdk/core/event.h"

namespace Harrowdeck::App::Components {

class ComponentEventsDispatcher final : public Engine::Behaviour {
public:
    Quillfern::Core::Event<> CreatedEvent;
    Quillfern::Core::Event<> StartedEvent;
    Quillfern::Core::Event<> ActivatedEvent;
    Quillfern::Core::Event<> DeactivatedEvent;
    Quillfern::Core::Event<> DestroyedEvent;

protected:
    void Awake() override { CreatedEvent.Raise(); }
    void Start() override { StartedEvent.Raise(); }
    void OnEnable() override { ActivatedEvent.Raise(); }
    void OnDisable() override { DeactivatedEvent.Raise(); }
    void OnDestroy() override {
        DestroyedEvent.Raise();
        for (auto* event : {&CreatedEvent, &StartedEvent, &ActivatedEvent, &DeactivatedEvent, &DestroyedEvent})
            event->Clear();
    }
};

}  // namespace Harrowdeck::App::Components
