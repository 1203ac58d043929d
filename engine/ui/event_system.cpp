/*
 * Polls the frame's touches and mouse once per frame and turns each into a pointer whose state
 * persists between frames in a map. A pointer is ray cast when needed, and the best hit then
 * drives press and release, enter and exit, dragging and scrolling, in an order that differs for
 * touch and mouse. Handlers receive that same pointer state, so fields are set before the calls
 * that read them and cleared after. Objects are held through handles, so one destroyed between
 * steps reads as null. Enabled systems share one list, whose first usable entry is the current
 * one.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/structure_revision.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/raycaster.h"

namespace Engine::UI {
namespace {

std::vector<Handle<EventSystem>>& Systems() {
    static std::vector<Handle<EventSystem>> all;
    return all;
}

// Null for a null object and for a root, which ends the upward walks below.
GameObject* ParentOf(GameObject* o) {
    Transform* p = o ? o->GetTransform().Parent() : nullptr;
    return p ? &p->GetGameObject() : nullptr;
}

// The result is non-owning: it is good for comparing and calling, while anything kept across
// frames is stored as a handle.
GameObject* Raw(const Handle<GameObject>& h) {
    return h.Get().get();
}

// An object counts as under itself; a null object is under nothing.
bool IsUnder(GameObject* object, GameObject* ancestor) {
    for (GameObject* o = object; o; o = ParentOf(o)) {
        if (o == ancestor) return true;
    }
    return false;
}

}  // namespace

// At 480 DPI this gives 10 * 480 / 160 = 30 pixels; at 4 DPI the quotient 0.25 rounds to 0 and is
// raised to 1.
int DragThresholdForDpi(float dpi) {
    if (dpi <= 0) return 10;
    return std::max(1, static_cast<int>(std::lround(10.0f * dpi / 160.0f)));
}

EventSystem& EventSystem::EnsureCurrent() {
    auto* current = Current();
    if (current && !current->GetGameObject().IsDestroyPending()) return *current;
    return *GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

// Dead handles are dropped on each call. The order is that of enabling, so a system switched off
// and on again goes to the back.
EventSystem* EventSystem::Current() {
    auto& all = Systems();
    std::erase_if(all, [](const auto& h) { return !h.IsAlive(); });
    for (const auto& h : all) {
        if (auto s = h.Get(); s && s->IsActiveAndEnabled()) return s.get();
    }
    return nullptr;
}

// Replaces any threshold set before Awake; a custom value has to be assigned afterwards.
void EventSystem::Awake() {
    pixelDragThreshold = DragThresholdForDpi(Screen::Dpi());
}

void EventSystem::OnEnable() {
    Systems().emplace_back(*this);
}

// Hovered objects get their exit and running drags their end, since no later step would send them.
// Pressed objects get neither up nor click.
void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const auto& h) {
        auto s = h.Get();
        return !s || s.get() == this;
    });
    for (auto& [id, p] : _pointers) ReleasePointer(p);
    _pointers.clear();
    _lastCasts.clear();
}

// During OnDeselect the old object is still recorded as selected; during OnSelect the new one
// already is. Selecting the same object again sends nothing.
void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = Raw(_selected);
    if (old == object) return;
    PointerEventData data;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    _selected = object ? object->Weak() : Handle<GameObject>();
    if (object) ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(const PointerEventData& eventData) const {
    std::vector<RaycastResult> results;
    for (const auto& r : BaseRaycaster::All()) r->Raycast(eventData, results);
    // Numbered before sorting, so the index keeps the discovery order across all ray casters for
    // the last tie-break.
    for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    std::stable_sort(results.begin(), results.end(), RaycastBefore);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Looks up without creating, so asking about an unknown pointer leaves no entry behind.
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.pointerEnter.IsAlive();
}

PointerEventData& EventSystem::Pointer(int id) {
    auto [it, added] = _pointers.try_emplace(id);
    if (added) it->second.pointerId = id;
    return it->second;
}

void EventSystem::Process() {
    // A second call within the same frame does nothing, so input edges such as a press are not
    // delivered twice.
    if (_processedFrame == Time::FrameCount()) return;
    _processedFrame = Time::FrameCount();
    const Input::InputState& in = Input::Current();
    if (in.BackPressed()) BackPressed.Raise();

    bool touched = false;
    for (const auto& t : in.Touches()) {
        if (!multiTouchEnabled && touched) break;
        touched = true;
        const bool pressed = t.phase == Input::TouchPhase::Began;
        const bool released = t.phase == Input::TouchPhase::Ended || t.phase == Input::TouchPhase::Canceled;
        PointerEventData& p = Pointer(t.fingerId);
        if (pressed) p.position = t.position;  // no delta on the first contact
        ProcessPointer(p, t.position, pressed, released, true, {}, true);
        if (released) {
            // A lifted finger's state is dropped, so the next touch with that id starts afresh and
            // its clickCount is 1 again.
            _pointers.erase(t.fingerId);
            _lastCasts.erase(t.fingerId);
        }
    }
    if (in.MousePresent()) {
        PointerEventData& m = Pointer(-1);
        ProcessPointer(m, in.MousePosition(), in.GetMouseButtonDown(0), in.GetMouseButtonUp(0), true,
                       in.MouseScrollDelta(), false);
    }
    // Read after the pointers, so an object selected by this frame's press gets its first update
    // in the same frame.
    if (GameObject* selected = Raw(_selected)) {
        PointerEventData data;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected,
                                                       [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
}

// Unscaled time keeps the recast going while game time is slowed or stopped.
bool EventSystem::CastAgain(int pointerId, Vector2 position) const {
    const auto last = _lastCasts.find(pointerId);
    return last == _lastCasts.end() || last->second.position != position ||
           last->second.revision != StructureRevision() ||
           Time::UnscaledTime() - last->second.time >= StillPointerRecastSeconds;
}

void EventSystem::ProcessPointer(PointerEventData& p, Vector2 position, bool pressed, bool released, bool /*present*/,
                                 Vector2 scroll, bool isTouch) {
    p.delta = position - p.position;
    p.position = position;
    p.scrollDelta = scroll;
    p.button = InputButton::Left;
    // When no cast is made, pointerCurrentRaycast still holds the previous best hit and is used
    // below.
    if (pressed || released || p.IsScrolling() || CastAgain(p.pointerId, position)) {
        auto hits = RaycastAll(p);
        p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        _lastCasts[p.pointerId] = {position, StructureRevision(), Time::UnscaledTime()};
    }
    GameObject* current = Raw(p.pointerCurrentRaycast.gameObject);

    // A touch has no hover before contact, so its enter comes ahead of the down. It then keeps
    // that hover until release, even if it slides elsewhere; only the mouse updates hover on every
    // step.
    if (isTouch && pressed) HandlePointerExitAndEnter(p, current);
    ProcessPress(p, pressed, released, current, isTouch);
    if (!isTouch) HandlePointerExitAndEnter(p, current);
    // Movement that arrives with the release sends no OnDrag; the release has already ended the
    // drag.
    if (!released) ProcessDrag(p);
    if (p.IsScrolling() && current) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(current, [&](IScrollHandler& h) { h.OnScroll(p); });
    }
}

// The press is handled before the release, so both arriving in one step still make a full click.
void EventSystem::ProcessPress(PointerEventData& p, bool pressed, bool released, GameObject* current, bool isTouch) {
    if (pressed) {
        p.eligibleForClick = true;
        p.delta = {};
        p.dragging = false;
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        // Pressing elsewhere than the selected object deselects it.
        if (GameObject* sel = Raw(_selected)) {
            // Compares the nearest select handler, not the hit itself, so pressing a child graphic
            // of the selected object keeps the selection. This runs before OnPointerDown, where a
            // selectable may select itself.
            if (ExecuteEvents::GetEventHandler<ISelectHandler>(current) != sel) SetSelectedGameObject(nullptr);
        }
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            current, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
        // Without a down handler the nearest click handler becomes the press target, so it can
        // still be clicked.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        const float now = static_cast<float>(Time::UnscaledTime());
        if (newPressed && newPressed == Raw(p.lastPress)) {
            // Measured from press to press on the same object: presses at 1.0, 1.2 and 1.6 seconds
            // count 1, 2, 1, as the last gap is 0.4.
            p.clickCount = now - p.clickTime < 0.3f ? p.clickCount + 1 : 1;
        } else {
            p.clickCount = 1;
        }
        p.clickTime = now;
        p.pointerPress = newPressed ? newPressed->Weak() : Handle<GameObject>();
        p.lastPress = p.pointerPress;
        p.rawPointerPress = current ? current->Weak() : Handle<GameObject>();
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        p.pointerDrag = drag ? drag->Weak() : Handle<GameObject>();
        // Sent after useDragThreshold was reset to true, so a handler can turn it off for this
        // press alone, as Slider does.
        if (drag) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
        }
    }
    if (released) {
        GameObject* press = Raw(p.pointerPress);
        // Up goes to the pressed object even when the pointer has left it; the click also needs
        // the nearest click handler under the pointer to be that object.
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        GameObject* drag = Raw(p.pointerDrag);
        if (press && press == clickHandler && p.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
        } else if (drag && p.dragging) {
            // Drop precedes end drag, and pointerDrag and dragging are cleared last, so both
            // handlers can still see what is being dragged.
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(p); });
        }
        p.eligibleForClick = false;
        p.pointerPress = {};
        p.rawPointerPress = {};
        if (drag && p.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
        p.dragging = false;
        p.pointerDrag = {};
        // Must run before Process erases the touch, which would lose the list of hovered objects.
        if (isTouch) HandlePointerExitAndEnter(p, nullptr);
    }
}

void EventSystem::ProcessDrag(PointerEventData& p) {
    GameObject* drag = Raw(p.pointerDrag);
    if (!drag || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        const Vector2 d = p.pressPosition - p.position;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared distance from the press point, so slow movement adds up. With a threshold of 10,
        // a move of 6 gives 36 < 100 and stays a press; 12 gives 144 and starts the drag.
        if (!p.useDragThreshold || d.x * d.x + d.y * d.y >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
            p.dragging = true;
        }
    }
    if (!p.dragging) return;
    GameObject* press = Raw(p.pointerPress);
    // Once the drag belongs to another object, such as a list behind a row, the row is let go.
    // Clearing pointerPress makes this happen once per press.
    if (press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = {};
        p.rawPointerPress = {};
    }
    // The step that begins a drag also delivers its first OnDrag.
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& p, GameObject* newEnter) {
    GameObject* oldEnter = Raw(p.pointerEnter);
    if (!newEnter || !oldEnter) {
        // Exit everything hovered.
        if (!newEnter) {
            // hovered is filled outermost first, so walking it backwards exits children before
            // their parents.
            for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it) {
                ExecuteEvents::Execute<IPointerExitHandler>(Raw(*it),
                                                            [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
            }
            p.hovered.clear();
            p.pointerEnter = {};
            return;
        }
    }
    if (oldEnter == newEnter) return;
    // The nearest common parent of the old and the new object.
    GameObject* common = nullptr;
    // Moving between siblings a and b stops at their parent, so only a exits and b enters. From a
    // child to its own parent, the parent is the common one and only the child gets an exit.
    for (GameObject* o = oldEnter; o && !common; o = ParentOf(o)) {
        if (IsUnder(newEnter, o)) common = o;
    }
    for (GameObject* o = oldEnter; o && o != common; o = ParentOf(o)) {
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
        std::erase_if(p.hovered, [o](const Handle<GameObject>& h) { return Raw(h) == o || !h.IsAlive(); });
    }
    p.pointerEnter = newEnter->Weak();
    std::vector<GameObject*> entering;
    for (GameObject* o = newEnter; o && o != common; o = ParentOf(o)) entering.push_back(o);
    // Collected from the inside out and entered in reverse, parents first, which keeps hovered in
    // the order the full exit relies on.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        ExecuteEvents::Execute<IPointerEnterHandler>(*it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
        p.hovered.push_back((*it)->Weak());
    }
}

// End drag is sent only if the drag had really begun, and before the exits.
void EventSystem::ReleasePointer(PointerEventData& p) {
    if (GameObject* drag = Raw(p.pointerDrag); drag && p.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    }
    HandlePointerExitAndEnter(p, nullptr);
}

}  // namespace Engine::UI
