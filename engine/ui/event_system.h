#pragma once
// EventSystem: turns the frame's input into UI events. Each Update it
//   - ray casts every pointer (the mouse as pointer -1, each touch by finger
//     id; only the first touch while multi-touch is off) across all enabled
//     ray casters, the best hit first (see RaycastBefore);
//   - sends enter/exit as the hovered object changes (common parents get
//     neither), down on press (to the nearest handler up the hierarchy;
//     the click target is the nearest click handler), initialize-potential-
//     drag to the nearest drag handler, up and click on release over the
//     pressed object, drop on the object under a released drag, begin drag
//     once the pointer moved `pixelDragThreshold` from the press (the press
//     then gets up and loses its click), drag, end drag, and scroll;
//   - keeps a selected object (selectables select themselves on press),
//     which gets OnUpdateSelected every frame;
//   - raises BackPressed on the frame Escape or the window's close request
//     arrives.
// Input comes from Input::Current(), which must have had its BeginFrame for
// this frame (Input::AttachFrames does that in the input phase).

#include <map>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/ui/event_data.h"

namespace Engine::UI {

// 10 pixels at 160 DPI, in proportion to the screen's density (10 when
// the density is unknown); at least 1.
[[nodiscard]] int DragThresholdForDpi(float dpi);

class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;
    bool multiTouchEnabled = true;
    CallbackList<> BackPressed;

    // The first enabled event system, or null.
    [[nodiscard]] static EventSystem* Current();
    // The current event system; without one, or when the current one goes
    // with the scene being left, makes one for the scene being built (a new
    // scene would otherwise be left without input once the old one is gone).
    static EventSystem& EnsureCurrent();

    [[nodiscard]] std::shared_ptr<GameObject> CurrentSelectedGameObject() const { return _selected.Get(); }
    // Deselects the old object (OnDeselect) and selects the new (OnSelect).
    void SetSelectedGameObject(GameObject* object);

    // Every hit at `eventData.position`, best first.
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;
    // True when pointer `pointerId` (-1 the mouse) is over a UI object.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId = -1) const;
    // Runs one input step now (tests may call it between frames).
    void Process();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    PointerEventData& Pointer(int id);
    void ProcessPointer(PointerEventData& p, Vector2 position, bool pressed, bool released, bool present,
                        Vector2 scroll, bool isTouch);
    void ProcessPress(PointerEventData& p, bool pressed, bool released, GameObject* current, bool isTouch);
    void ProcessDrag(PointerEventData& p);
    void HandlePointerExitAndEnter(PointerEventData& p, GameObject* newEnter);
    void ReleasePointer(PointerEventData& p);

    std::map<int, PointerEventData> _pointers;
    Handle<GameObject> _selected;
    int _processedFrame = -1;
};

}  // namespace Engine::UI
