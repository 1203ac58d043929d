#pragma once
// EventSystem: turns the frame's input into UI events. Each Update it
//   - ray casts every pointer (the mouse as pointer -1, each touch by finger
//     id; only the first touch while multi-touch is off) across all enabled
//     ray casters, the best hit first (see RaycastBefore). A pointer that
//     stands where it was last cast, without a press, release or scroll,
//     keeps that cast until the object tree changes shape
//     (engine/core/structure_revision.h) or StillPointerRecastSeconds of
//     unscaled time pass: what slides under a still mouse enters within that;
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

#include <cstdint>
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
    static constexpr double StillPointerRecastSeconds = 0.1;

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

    // Where and when each pointer was last ray cast, and the tree's shape then.
    struct LastCast {
        Vector2 position{};
        std::uint64_t revision = 0;
        double time = 0;
    };
    [[nodiscard]] bool CastAgain(int pointerId, Vector2 position) const;

    std::map<int, PointerEventData> _pointers;
    std::map<int, LastCast> _lastCasts;
    Handle<GameObject> _selected;
    int _processedFrame = -1;
};

}  // namespace Engine::UI
