#pragma once
// Tests: the UI sub-controller on a screen of a device profile, whose windows
// manager has the standard popup (the alerts) and the framework's own
// templates from data/templates/events, with the game's UI adapter counting
// its start-screen requests.

#include <memory>
#include <string>

#include "engine/platform/device_profile.h"
#include "hd_source_dir.h"
#include "sdk/events/core/settings/event_core_settings_ui_scriptable.h"
#include "sdk/events/core/ui/events_ui_templates.h"
#include "sdk/events/core/ui/sub_controller_ui.h"
#include "sdk/events/core/ui/testing/game_ui.h"
#include "sdk/ui/standard/testing/popup_templates.h"
#include "sdk/ui/standard/testing/ui_screen.h"

namespace Quillfern::Events::Core::Testing {

struct EventsUiScreen {
    GameUi game;
    EventCoreSettingsUiScriptable uiSettings;
    EventsSceneTemplates framework;
    std::unique_ptr<UI::Testing::UiScreen> screen;
    std::unique_ptr<SubControllerUi> ui;

    EventsUiScreen(const std::string& profile, const EventCoreSettingsUiScriptable::Values& values,
                   Native::IQuillZendesk& desk)
        : uiSettings(values) {
        const auto* device = Engine::FindDeviceProfile(profile);
        Engine::Screen::SetProfile(*device);
        screen = std::make_unique<UI::Testing::UiScreen>(device->width, device->height);
        screen->AddWindow(UI::Testing::MakePopupTemplate(screen->templates));
        framework = MakeEventsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/events");
        screen->manager->Initialize({screen->settings, framework.Scene}, nullptr, nullptr);
        game.manager = screen->manager.get();
        ui = std::make_unique<SubControllerUi>();
        ui->Initialize(*framework.Scene, uiSettings, game, desk);
        screen->Frames(1);
    }
    ~EventsUiScreen() {
        ui.reset();  // before the scene asset it is linked to
        screen.reset();
    }
    EventsUiScreen(const EventsUiScreen&) = delete;
    EventsUiScreen& operator=(const EventsUiScreen&) = delete;

    [[nodiscard]] std::string TopId() const {
        auto* top = screen->manager->GetTop();
        return top ? top->ScreenId() : "";
    }
};

}  // namespace Quillfern::Events::Core::Testing
