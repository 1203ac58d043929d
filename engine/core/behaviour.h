#pragma once
// Behaviour: a component with frame callbacks and routines.
//
// Life cycle, in this order (pinned by tests):
//   Awake        once, when the behaviour first sits on an object that is
//                active in the hierarchy (at AddComponent, or at activation);
//   OnEnable     each time it becomes enabled and active in the hierarchy;
//   Start        once, at the start of the first frame after it became
//                enabled and active (so behaviours made during a frame's
//                updates start at the next frame);
//   Update       every frame while enabled and active, once started;
//   LateUpdate   every frame after all updates and routine steps;
//   OnDisable    when it stops being enabled and active (also before
//                destruction);
//   OnDestroy    once, when destroyed, if Awake ran.
// Application notifications: OnApplicationFocus(bool), OnApplicationPause(bool)
// and OnApplicationQuit reach every awake behaviour on an active object.
//
// An exception thrown by a callback is reported through World's error handler
// and the frame goes on with the next behaviour.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Engine {

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other), _enabled(other._enabled) {}
    ~Behaviour() override = default;

    [[nodiscard]] bool Enabled() const { return _enabled; }
    // Enables or disables the frame callbacks; calls OnEnable / OnDisable
    // when the object is active in the hierarchy. Routines keep running.
    void SetEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    [[nodiscard]] bool IsActiveAndEnabled() const;

    // Starts `routine` on this behaviour: its first step runs inside this call.
    // An exception thrown by that step ends the routine and propagates to the
    // caller. On a behaviour whose object is inactive or that is destroyed, the
    // routine does not run: the error is reported and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of any host (a no-op for finished or empty handles).
    static void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    // Stops every routine started on this behaviour.
    void StopAllRoutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class GameObject;

    bool _enabled = true;
    bool _awake = false;
    bool _started = false;
    bool _enableDelivered = false;  // OnEnable called and OnDisable not yet
    bool _startQueued = false;
};

}  // namespace Engine
