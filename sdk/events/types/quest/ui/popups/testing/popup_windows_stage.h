#pragma once
// Tests: a windows manager over the whole screen of a device for the quest's
// popups, mixed into a fixture beside the course fixture that runs the frames.
//
//   class MyTest : public Testing::BramblerunCourseFixture, protected Testing::PopupWindowsStage {};
//   OpenStage("phone-portrait", Pump); manager->Initialize(...); ... CloseStage();

#include <memory>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/template_builder.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Events::Bramblerun::Testing {

class PopupWindowsStage {
protected:
    // The screen of device `profile` at 160 dpi with the engine's safe area, the templates' shelf at its
    // size and the input fed by `pump`'s frames; a new event system, and a canvas that takes taps with a
    // windows manager (the back key listened to) over all of it, not yet initialised.
    void OpenStage(const char* profile, Engine::FramePump& pump) {
        CloseStage();
        auto device = *Engine::FindDeviceProfile(profile);
        device.dpi = 160;
        Engine::Screen::SetProfile(device);
        width = device.width;
        height = device.height;
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
        UI::Templates::Rect(UI::Templates::Shelf())
            .SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
        Engine::Input::Current().Clear();
        // Once per world: a second attachment would end each input frame twice.
        if (!_inputAttached) Engine::Input::AttachFrames(pump.GetWorld());
        _inputAttached = true;
        eventSystem = Engine::GameObject::Create("EventSystem");
        eventSystem->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::UI::RectTransform::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::GraphicRaycaster>();
        auto root = UI::Templates::Stretched(*canvas, "Windows");
        root->AddComponent<UI::DefaultBackButtonListener>();
        manager = root->AddComponent<UI::WindowsManager>();
    }
    // The windows unloaded, the canvas and the event system gone.
    void CloseStage() {
        if (manager && manager->IsInitialized()) manager->Unload();
        manager.reset();
        if (canvas) Engine::DestroyImmediate(*canvas);
        canvas.reset();
        if (eventSystem) Engine::DestroyImmediate(*eventSystem);
        eventSystem.reset();
    }

    std::shared_ptr<Engine::GameObject> canvas, eventSystem;
    std::shared_ptr<UI::WindowsManager> manager;
    int width = 0, height = 0;

private:
    bool _inputAttached = false;
};

}  // namespace Quillfern::Events::Bramblerun::Testing
