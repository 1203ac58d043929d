/*
 * Builds a small UI scene for tests and drives it with injected mouse events. The constructor sets
 * the shared screen profile and clears the shared input before it creates the canvas and the event
 * system; the destructor clears the input again and sets a fixed profile, so that neither leaks
 * into the next test. Tests add parts with the Make helpers and then send events, where the mouse
 * methods each run a frame after every event.
 */
#pragma once
// A test screen: a World on the test clock, a 400 x 300 overlay canvas at
// scale 1 with a ray caster, an event system, and injected pointer input.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycaster.h"

namespace Engine::UI::Testing {

class UiFixture {
public:
    // Declared first and so destroyed last, after the pointers below have let go of their objects.
    FramePump pump;
    std::shared_ptr<GameObject> canvasObject;
    std::shared_ptr<Canvas> canvas;
    std::shared_ptr<EventSystem> events;

    explicit UiFixture(int width = 400, int height = 300) {
        // Starts from a copy of the current profile, so whatever is not set here keeps its present
        // value.
        DeviceProfile profile = Screen::Profile();
        profile.width = width;
        profile.height = height;
        profile.dpi = 160;
        Screen::SetProfile(profile);
        Input::Current().Clear();
        Input::AttachFrames(pump.GetWorld());
        canvasObject = MakeCanvas("Canvas", 0);
        canvas = canvasObject->GetComponent<Canvas>();
        auto es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
    }
    ~UiFixture() {
        Input::Current().Clear();
        Screen::SetProfile(*FindDeviceProfile("phone-portrait"));
    }

    std::shared_ptr<GameObject> MakeCanvas(const std::string& name, int order) {
        auto o = RectTransform::Create(name);
        auto c = o->AddComponent<Canvas>();
        c->sortingOrder = order;
        o->AddComponent<GraphicRaycaster>();
        return o;
    }

    // The cast is unchecked: `o` must have been made with RectTransform::Create, as MakeCanvas and
    // MakeRect do.
    static RectTransform& RectOf(GameObject& o) { return static_cast<RectTransform&>(o.GetTransform()); }

    // A child rect of `size` whose centre sits at `center` in its parent's
    // centred coordinates.
    static std::shared_ptr<GameObject> MakeRect(const std::string& name, GameObject& parent, Vector2 center,
                                                Vector2 size) {
        auto o = RectTransform::Create(name, &parent.GetTransform());
        auto& rt = RectOf(*o);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(center);
        return o;
    }

    template <typename TGraphic = EmptyGraphic>
    static std::shared_ptr<GameObject> MakeTarget(const std::string& name, GameObject& parent, Vector2 center,
                                                  Vector2 size) {
        auto o = MakeRect(name, parent, center, size);
        o->AddComponent<TGraphic>();
        return o;
    }

    // Runs no frame, unlike the mouse methods below, so a test can inject several events before
    // one Step.
    void Inject(Input::InputEvent::Kind kind, Vector2 at, int finger = 0) {
        Input::InputEvent e;
        e.kind = kind;
        e.position = at;
        e.fingerId = finger;
        Input::Current().Inject(e);
    }
    void Step() { pump.Step(1.0 / 60); }
    void MouseDown(Vector2 at) {
        Inject(Input::InputEvent::Kind::MouseDown, at);
        Step();
    }
    void MouseMove(Vector2 at) {
        Inject(Input::InputEvent::Kind::MouseMove, at);
        Step();
    }
    void MouseUp(Vector2 at) {
        Inject(Input::InputEvent::Kind::MouseUp, at);
        Step();
    }
    // Press and release fall in separate frames, so a click moves the test clock on by 2/60 of a
    // second.
    void Click(Vector2 at) {
        MouseDown(at);
        MouseUp(at);
    }
};

}  // namespace Engine::UI::Testing
