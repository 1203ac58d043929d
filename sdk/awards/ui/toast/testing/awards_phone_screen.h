#pragma once
// Test screen of the awards views: a 375 x 667 phone on a test's frame pump
// with an overlay canvas, a ray caster, an event system and injected
// pointer clicks; and the host's sounds, recording the clicks asked for.

#include <memory>

#include "engine/core/frame_pump.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "sdk/awards/core/manager/i_awards_adapters.h"

namespace Quillfern::Awards::Testing {

struct RecordedSounds : IAwardsAdapterSounds {
    int clicks = 0;
    void SoundRequest(AwardsSoundPlacements placement) override { clicks += placement == AwardsSoundPlacements::click; }
};

class AwardsPhoneScreen {
public:
    explicit AwardsPhoneScreen(Engine::FramePump& pump) : _pump(pump) {
        Engine::DeviceProfile profile = Engine::Screen::Profile();
        profile.width = 375;
        profile.height = 667;
        Engine::Screen::SetProfile(profile);
        Engine::Input::Current().Clear();
        Engine::Input::AttachFrames(pump.GetWorld());
        CanvasObject = Engine::UI::RectTransform::Create("Canvas");
        CanvasObject->AddComponent<Engine::UI::Canvas>();
        CanvasObject->AddComponent<Engine::UI::GraphicRaycaster>();
        _events = Engine::GameObject::Create("EventSystem");
        _events->AddComponent<Engine::UI::EventSystem>();
    }
    ~AwardsPhoneScreen() {
        CanvasObject.reset();
        _events.reset();
        Engine::Input::Current().Clear();
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
    }
    AwardsPhoneScreen(const AwardsPhoneScreen&) = delete;
    AwardsPhoneScreen& operator=(const AwardsPhoneScreen&) = delete;

    // A pointer event at `at`, then a frame.
    void Inject(Engine::Input::InputEvent::Kind kind, Engine::Vector2 at) {
        Engine::Input::InputEvent e;
        e.kind = kind;
        e.position = at;
        Engine::Input::Current().Inject(e);
        _pump.Step(1.0 / 60);
    }
    // A press and a release at `at`, a frame after each.
    void Click(Engine::Vector2 at) {
        for (auto kind : {Engine::Input::InputEvent::Kind::MouseDown, Engine::Input::InputEvent::Kind::MouseUp})
            Inject(kind, at);
    }
    // A click at the middle of `target`.
    void Click(const Engine::UI::RectTransform& target) {
        const auto c = target.GetWorldCorners();
        Click(Engine::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }

    std::shared_ptr<Engine::GameObject> CanvasObject;

private:
    Engine::FramePump& _pump;
    std::shared_ptr<Engine::GameObject> _events;
};

}  // namespace Quillfern::Awards::Testing
