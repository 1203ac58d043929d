#pragma once
// A test screen with a windows manager (back key = Escape), the packaged
// theme and a test language, pointer clicks on named parts, and screenshots.

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/testing/packaged_theme.h"
#include "sdk/ui/standard/testing/template_builder.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::UI::Testing {

struct UiScreen : Engine::UI::Testing::UiFixture {
    PackagedTheme theme;
    std::shared_ptr<UiSceneSettings> settings = std::make_shared<UiSceneSettings>();
    std::shared_ptr<WindowsManager> manager;
    std::vector<std::shared_ptr<Engine::GameObject>> templates;
    int width, height;

    UiScreen(int w, int h) : UiFixture(w, h), width(w), height(h) {
        Core::ScreenUtils::Reset();
        // The screen's own safe area, without the native bridge.
        Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Core::SafeAreaDetectorEngine>());
        // The windows manager copies window templates as they stand, so they
        // are laid out at this screen's size.
        Rect(Shelf()).SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
        auto root = Engine::UI::RectTransform::Create("Windows", &canvasObject->GetTransform());
        Rect(*root).SetAnchors({0, 0}, {1, 1});
        Rect(*root).SetSizeDelta({0, 0});
        root->AddComponent<DefaultBackButtonListener>();
        manager = root->AddComponent<WindowsManager>();
    }
    ~UiScreen() {
        Shutdown();
        Core::ScreenUtils::Reset();
    }
    // Unloads the windows (once); fixtures whose callbacks touch their own
    // members call it from their destructor.
    void Shutdown() {
        if (!manager->IsInitialized() || _shutDown) return;
        _shutDown = true;
        manager->Unload();
    }
    // Registers a view (or view controller) template for phones and tablets.
    void AddWindow(const std::shared_ptr<AbstractWindowView>& view) {
        settings->phone.Windows.push_back(view);
        settings->tablet.Windows.push_back(view);
    }
    void AddViewController(const std::shared_ptr<AbstractWindowViewController>& window) {
        settings->phone.ViewControllers.push_back(window);
        settings->tablet.ViewControllers.push_back(window);
    }
    void Start() { manager->Initialize({settings}, nullptr, nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    void BackKey() {
        Engine::Input::InputEvent e;
        e.kind = Engine::Input::InputEvent::Kind::KeyDown;
        e.key = Engine::Input::KeyCode::Escape;
        Engine::Input::Current().Inject(e);
        Step();
    }
    // The screen point at the centre of a rect (screen y grows upwards).
    static Engine::Vector2 CentreOf(const Engine::UI::RectTransform& rect) {
        const auto c = rect.GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Clicks the first active part named `name` below `owner`; false when there is none.
    bool ClickOn(const Engine::Component& owner, const std::string& name) {
        auto* rect = FindRect(owner, name);
        if (!rect || !rect->GetGameObject().ActiveInHierarchy()) return false;
        Click(CentreOf(*rect));
        return true;
    }
    bool Shot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        std::string error;
        return shot && Engine::UI::Testing::SaveScreenshot(*shot, name, error);
    }

private:
    bool _shutDown = false;
};

}  // namespace Quillfern::UI::Testing
