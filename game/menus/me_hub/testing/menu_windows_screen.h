#pragma once
// A screen for tests of the app's menu windows: the windows manager of the
// menu test screen with every template of these windows, a packaged
// language, a chosen device kind and new-loop group, and taps on parts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/template_parts.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/ui_screenshot.h"
#include "engine/ui/text.h"
#include "game/menus/customization/customization_screen_vc.h"
#include "game/menus/customization/style_provider.h"
#include "game/menus/me_hub/menu_windows.h"
#include "game/menus/me_hub/testing/packaged_texts.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/menus/testing/menu_screen.h"
#include "game/session/ports/app_services.h"
#include "sdk/core/screen/device_type.h"
#include "sdk/core/screen/safe_area_detector.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_listener.h"

namespace Harrowdeck::Menus::Testing {

// Picks the device before the screen is made (the screen keeps the device's kind).
// The safe area is the screen's own, without the native bridge.
struct OnDevice {
    explicit OnDevice(const char* profile) {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile(profile));
        Quillfern::Core::ScreenUtils::Reset();
        Quillfern::Core::ScreenUtils::SetSafeAreaDetector(std::make_shared<Quillfern::Core::SafeAreaDetectorEngine>());
    }
    ~OnDevice() { Quillfern::Core::ScreenUtils::Reset(); }
};

class FixedDevice final : public Quillfern::Core::IDeviceTypeProvider {
public:
    explicit FixedDevice(bool tablet) : _tablet(tablet) {}
    [[nodiscard]] bool IsTablet() const override { return _tablet; }

private:
    bool _tablet;
};

class FixedGroup final : public Session::IAbTests {
public:
    explicit FixedGroup(bool on) : _on(on) {}
    [[nodiscard]] Session::NewLoopGroup GetNewLoopGroup() const override {
        return _on ? Session::NewLoopGroup::ab_newloop_on : Session::NewLoopGroup::ab_newloop_off;
    }

private:
    bool _on;
};

// A packaged language that outlives the screen's objects.
struct InLanguage {
    explicit InLanguage(const std::string& code)
        : language(PackagedLanguage(code)),
          listener(std::make_unique<Quillfern::Localization::LocalizationListener>(language.get())) {}
    std::unique_ptr<Quillfern::Localization::LocalizationController> language;
    std::unique_ptr<Quillfern::Localization::LocalizationListener> listener;
};

// The app's menu windows (settings, customization) on a menu screen, in a
// packaged language, with the style provider over the screen's profile.
struct MenuWindowsScreen : OnDevice, InLanguage, MenuScreen {
    ExtraServices extra;

    explicit MenuWindowsScreen(const char* profile = "phone-portrait", const std::string& code = "en",
                               bool newLoop = false)
        : OnDevice(profile),
          InLanguage(code),
          // The screen's own texts are in the same language: the labels follow the controller made last.
          MenuScreen(Engine::Screen::IsTablet() ? 1024 : 375, Engine::Screen::IsTablet() ? 768 : 667, code) {
        extra.Bind<Session::IAbTests>(std::make_shared<FixedGroup>(newLoop));
        extra.Bind<Quillfern::Localization::ILocalizationController>(
            std::shared_ptr<Quillfern::Localization::ILocalizationController>(
                std::shared_ptr<void>(),
                static_cast<Quillfern::Localization::ILocalizationController*>(language.get())));
        styles = std::make_shared<StyleProvider>(data.profile, CardsStyleConfig::Packaged(), CardBackConfig::Packaged(),
                                                 BackgroundStylesConfig::Packaged());
        extra.Bind<IStyleProvider>(std::shared_ptr<IStyleProvider>(styles));
        const Engine::Vector2 size{static_cast<float>(width), static_cast<float>(height)};
        AddSettingsWindowTemplates(*settings, size);
        AddCustomizationWindowTemplates(*settings, size, HD_ART_DIR);
        manager->Initialize({settings}, std::make_shared<FixedDevice>(Engine::Screen::IsTablet()), listener.get());
    }
    // The windows go before the language they follow.
    ~MenuWindowsScreen() { manager->Unload(); }
    SettingsScreenVc* Open() {
        auto* window = OpenSettingsScreen(*manager, "main_screen");
        RunFor(0.6f);
        return window;
    }
    CustomizationScreenVc* OpenCustomization() {
        auto* window = Menus::OpenCustomization(*manager, "game_screen");
        RunFor(0.6f);
        return window;
    }
    std::shared_ptr<StyleProvider> styles;
    // Clicks the centre of `part`.
    void Tap(const Engine::Transform& part) {
        const auto c = static_cast<const Engine::UI::RectTransform&>(part).GetWorldCorners();
        Click({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        RunFor(0.6f);
    }
    // Clicks the centre of the top window's active part named `name`.
    bool Press(const std::string& name) {
        auto* top = dynamic_cast<Engine::Component*>(manager->GetTop());
        auto* part = top ? Engine::FindDescendant(top->GetTransform(), name) : nullptr;
        if (!part || !part->GetGameObject().ActiveInHierarchy()) return false;
        Tap(*part);
        return true;
    }
    [[nodiscard]] bool Active(const std::string& name) const {
        auto* top = dynamic_cast<Engine::Component*>(manager->GetTop());
        auto* part = top ? Engine::FindDescendant(top->GetTransform(), name) : nullptr;
        return part && part->GetGameObject().ActiveInHierarchy();
    }
    [[nodiscard]] std::string TextOf(const std::string& name) const {
        auto* top = dynamic_cast<Engine::Component*>(manager->GetTop());
        auto* text = top ? Engine::FindPart<Engine::UI::Text>(*top, name) : nullptr;
        return text ? text->GetText() : "<none>";
    }
    void Shot(const std::string& name) {
        auto shot = Engine::UI::Testing::CaptureCanvases(width, height);
        ASSERT_TRUE(shot);
        std::string error;
        EXPECT_TRUE(Engine::UI::Testing::SaveScreenshot(*shot, name, error)) << error;
    }
};

}  // namespace Harrowdeck::Menus::Testing
