#pragma once
// Switching a whole subtree of windows between taking and refusing touches,
// as an input lock does while an animation or a purchase runs.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

// Marker: a canvas group on an object that carries it keeps taking touches
// while the windows above it are locked.
class IgnoreInputLocker : public Behaviour {};

// A group a lock turned off, with the look it had then.
struct RefusedGroup {
    Handle<CanvasGroup> group;
    float alpha = 1;
    bool interactable = true;
};

// Stops ray casts at the canvas group on the root canvas of `object` (when
// there is one) and at every canvas group on the active objects from `object`
// down, except groups whose object carries IgnoreInputLocker. Every group is
// set, since a group that ignores its parents would otherwise keep taking
// touches under a locked parent. Returns the groups it turned off: groups that
// refused touches already (a hidden panel) are not among them.
[[nodiscard]] std::vector<RefusedGroup> RefuseTouches(GameObject& object);

// Lets the groups RefuseTouches turned off take touches again. Skipped: groups
// that have gone, and groups hidden while the lock held (made inert, or faded
// out to alpha 0, as a closing window is), which keep refusing touches.
void RestoreTouches(const std::vector<RefusedGroup>& groups);

}  // namespace Engine::UI
