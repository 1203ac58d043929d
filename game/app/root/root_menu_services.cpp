// The root's part of the menu windows: the Me hub's holder, made once per
// launch while the Me tab is on, whose sender and factory every menu scene uses.

#include "engine/platform/screen.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/app/root/awards_installer.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_table_services.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/menus/me_hub/menu_windows.h"
#include "game/menus/settings/about_links.h"
#include "sdk/core/q_debug.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/support/quill_zendesk.h"

namespace Harrowdeck::App {

void ProjectContextHarrowdeck::InitUiElementsWrapper() {
    const auto& me = TableServices().MeButton;
    if (!me || !me->Enabled()) return;
    // Its templates fit the menu windows on the screen the app starts on; a
    // menu of another size (a turned tablet) gives it templates of its own.
    // It reports through the menu windows' services (its sender lives as long as the app).
    const auto& menu = MenuSceneContext::AppServices();
    const Menus::MeHubServices services{MenuSceneContext::WindowServices(), menu.Zendesk.Get(), menu.App.Get()};
    auto hub = Menus::MakeMeHub(Menus::MenuWindowsUnits(), Engine::Screen::IsTablet(), services, nullptr, true);
    _installed.Ui.MeHub = hub.wrapper;
    Note("make UiElementsWrapper");
    if (_installed.Awards.Manager) _installed.Awards.Manager->SetMeHub(hub.wrapper);
    // The Me tab's badge counts the started awards manager's unwatched awards.
    if (_awards) _installed.Awards.Badges = MakeMeBadges(*_awards);
    Note("InitUiElementsWrapper");
}

void ProjectContextHarrowdeck::BindAboutInfo() {
    auto about = std::make_shared<Menus::AboutInfo>();
    std::string error;
    if (auto links = Menus::AboutLinks::Load(_settings.ConfigsFolder() / "about_links.json", error)) {
        about->Links = std::move(*links);
    } else {
        // The windows still show; their link buttons open nothing.
        Quillfern::Core::QDebug::LogWarning(std::string(Tag) + " " + error);
    }
    about->AppVersion = _settings.AppVersion;
    _installed.Ui.About = about;
    Bind<Menus::AboutInfo>(std::move(about));
}

}  // namespace Harrowdeck::App
