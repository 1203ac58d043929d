#pragma once
// Test helper: a banner in the start screen's carousel slot without the game.
// A holder that records what the banner asks of its slot, the screen of a
// device with a canvas painted as the start screen and the slot the carousel
// gives a banner on that device, and the check that a banner's drawing stays
// inside its slot.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "sdk/events/ui/banner/i_banner_holder.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/testing/pixel_probe.h"

namespace Quillfern::Events::Core::Testing {

// A slot that records what the banner asks of it: shows finish at once, hides when the test calls
// PendingHide.
class RecordingHolder final : public IBannerHolder {
public:
    explicit RecordingHolder(Engine::UI::RectTransform* parent) : _parent(parent) {}
    [[nodiscard]] Engine::UI::RectTransform* ContentParent() const override { return _parent; }
    [[nodiscard]] bool IsFocus() const override { return true; }
    Quillfern::Core::Event<bool>& OnFocusChanged() override { return _focus; }
    void DoAnimationShow(bool isFirstShow, std::function<void()> done) override {
        Shows.push_back(isFirstShow);
        if (done) done();
    }
    void DoAnimationHide(std::function<void()> done) override {
        ++Hides;
        PendingHide = std::move(done);
    }
    void DoDestroy() override {}

    std::vector<bool> Shows;
    int Hides = 0;
    std::function<void()> PendingHide;

private:
    Engine::UI::RectTransform* _parent;
    Quillfern::Core::Event<bool> _focus;
};

// The start screen's colour around the slot.
inline constexpr Engine::Color StartScreenColor{0.93f, 0.9f, 0.84f, 1};

// The screen of device `profile`, the input fed by `pump`'s frames and the event system (made once in
// `eventSystem`); a new canvas in `canvas` that takes taps, painted as the start screen, holding the
// carousel's slot for this device: the slot.
inline std::shared_ptr<Engine::GameObject> MakeStartScreenSlot(const char* profile, Engine::FramePump& pump,
                                                               std::shared_ptr<Engine::GameObject>& eventSystem,
                                                               std::shared_ptr<Engine::GameObject>& canvas) {
    namespace T = UI::Templates;
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
    Engine::Input::Current().Clear();
    Engine::Input::AttachFrames(pump.GetWorld());
    if (!eventSystem) eventSystem = Engine::GameObject::Create("EventSystem");
    if (!eventSystem->GetComponent<Engine::UI::EventSystem>()) eventSystem->AddComponent<Engine::UI::EventSystem>();
    canvas = Engine::UI::RectTransform::Create("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    T::Paint(*T::Stretched(*canvas, "StartScreen"), StartScreenColor);
    const Engine::Vector2 slotSize = Engine::Screen::IsTablet() ? Engine::Vector2{280, 209} : Engine::Vector2{165, 190};
    return T::Centered(*canvas, "Slot", slotSize, {0, 120});
}

// Every part `banner` draws lies inside `slot`, and the start screen shows around it in `shot`.
inline void ExpectInsideTheSlot(const Engine::GameObject& banner, const Engine::UI::RectTransform& slot,
                                const Engine::Texture& shot) {
    const auto s = slot.GetWorldCorners();
    for (const auto& graphic : banner.GetComponentsInChildren<Engine::UI::Graphic>()) {
        SCOPED_TRACE(graphic->GetGameObject().Name());
        const auto c = static_cast<const Engine::UI::RectTransform&>(graphic->GetTransform()).GetWorldCorners();
        EXPECT_GE(c[0].x, s[0].x - 0.5f);
        EXPECT_GE(c[0].y, s[0].y - 0.5f);
        EXPECT_LE(c[2].x, s[2].x + 0.5f);
        EXPECT_LE(c[2].y, s[2].y + 0.5f);
    }
    const float midY = (s[0].y + s[2].y) / 2, midX = (s[0].x + s[2].x) / 2;
    for (const Engine::Vector2 at : {Engine::Vector2{s[0].x - 3, midY}, Engine::Vector2{s[2].x + 3, midY},
                                     Engine::Vector2{midX, s[0].y - 3}, Engine::Vector2{midX, s[2].y + 3}})
        UI::Testing::ExpectPixel(shot, Engine::Screen::SafeArea(), at, StartScreenColor,
                                 "the start screen around the slot", 4);
}

}  // namespace Quillfern::Events::Core::Testing
