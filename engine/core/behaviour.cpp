/*
 * Switches a behaviour on and off and starts or stops its routines. The enabled flag is kept here,
 * while the owning GameObject delivers the hooks and the World runs the routines and takes the
 * error reports.
 */
#include "engine/core/behaviour.h"

#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/structure_revision.h"
#include "engine/core/world.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Noted before the early return below, so a switch on an inactive object counts as a change
    // too.
    Internal::NoteStructureChanged();
    GameObject* object = GameObjectOrNull();
    // In these states only the flag changes and no hook is called.
    if (!object || !_awake || _destroyPending || IsDestroyed() || !object->ActiveInHierarchy()) return;
    if (enabled) {
        object->EnableBehaviour(*this);
    } else {
        object->DisableBehaviour(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    const GameObject* object = GameObjectOrNull();
    // During Awake the flag may already be true, but OnEnable is still to come, so the answer is
    // false.
    return _enabled && _enableDelivered && object && object->ActiveInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Comes first, so a missing World is an error even for an empty routine.
    World& world = World::Require();
    if (!routine.Valid()) return {};
    GameObject* object = GameObjectOrNull();
    if (IsDestroyed() || _destroyPending || !object || !object->ActiveInHierarchy() || object->IsDestroyPending()) {
        const std::string name = object ? object->Name() : std::string("(destroyed)");
        world.ReportError(std::make_exception_ptr(std::logic_error("routine not started: the behaviour on \"" + name +
                                                                   "\" is inactive or destroyed")),
                          "StartRoutine");
        return {};
    }
    return world.Routines().Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    if (World* world = World::Current()) world->Routines().StopAll(*this);
}

}  // namespace Engine
