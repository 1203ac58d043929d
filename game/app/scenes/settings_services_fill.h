#pragma once
// The settings windows' services as both scenes read them from their app
// bundle (GameSceneServices, MenuSceneServices: the same field names) and
// from the session; each scene adds its own table and tutorial.

#include <memory>

#include "game/app/scenes/service_fields.h"
#include "game/menus/customization/style_provider.h"
#include "game/menus/settings/settings_services.h"
#include "game/session/app/session_root.h"

namespace Harrowdeck::App {

template <typename AppBundle>
[[nodiscard]] std::shared_ptr<Menus::SettingsServices> SettingsServicesFrom(
    const AppBundle& app, Menus::MenuServices menu, const std::shared_ptr<Session::SessionRoot>& session) {
    auto services = std::make_shared<Menus::SettingsServices>();
    services->Menu = std::move(menu);
    services->ScoringMode = app.ScoringMode.Get();
    services->VegasScore = app.VegasScore.Get();
    services->VegasEnabled = app.VegasEnabled.Get();
    if (session) {
        services->Modes = PartOf(session, &Session::SessionRoot::Modes);
        services->Games = PartOf(session, &Session::SessionRoot::Manager);
        services->HighScores = PartOf(session, &Session::SessionRoot::HighScore);
        services->Openings = PartOf(session, &Session::SessionRoot::Openings);
    }
    services->Stats = app.Stats.Get();
    services->App = app.App.Get();
    services->Zendesk = app.Zendesk.Get();
    services->About = app.About.Get();
    services->Vibration = app.Vibration.Get();
    services->AutoLock = app.AutoLock.Get();
    services->AutoFoundation = app.AutoFoundation.Get();
    services->Styles = app.Styles.Get();
    return services;
}

}  // namespace Harrowdeck::App
