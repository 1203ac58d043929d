// The tournaments module in the composition root: its owner is bound in the
// second phase's binds and started in its initialisations, after the daily
// challenge and only when the remote switch and the new-loop group allow.

#include "engine/platform/screen.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/config/config_switches.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/root/root_audio.h"
#include "game/app/root/root_network.h"
#include "game/app/root/root_session_services.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/session/app/session_root.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/native/config/quill_ab_controller.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/support/quill_zendesk.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/tournaments_settings.h"

namespace Harrowdeck::App {

using Adapters::Tournaments::TournamentsWrapper;

struct RootTournaments {
    std::shared_ptr<TournamentsWrapper> Wrapper;
};

namespace {

template <typename T>
std::shared_ptr<T> Unowned(const std::shared_ptr<T>& service) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), service.get());
}

}  // namespace

void ProjectContextHarrowdeck::BindTournaments() {
    _tournaments = std::make_shared<RootTournaments>();
    _tournaments->Wrapper = std::make_shared<TournamentsWrapper>([config = std::weak_ptr(_configWrapper)] {
        const auto live = config.lock();
        return !live || ConfigSwitches::TournamentsEnabled(*live);
    });
    BindNoted<TournamentsWrapper>("TournamentsWrapper", _tournaments->Wrapper);
}

void ProjectContextHarrowdeck::InitTournaments() {
    auto& wrapper = *_tournaments->Wrapper;
    if (!wrapper.AreTournamentEnabled() || !_ab || !_ab->NewLoopOn()) return;
    auto& session = *_sessionServices->Session;
    Adapters::Tournaments::TournamentsHost host;
    host.DataProvider = Unowned(_dataProvider);
    host.LocalStorage = Unowned(_localStorage);
    host.RequestsProvider = Unowned(_network->Http());
    host.AbController = Unowned(_sdkAb);
    host.ResourcesProvider = Unowned(_network->Content());
    host.AppController = Unowned(_appController);
    host.ConfigController = Unowned(_config);
    host.Zendesk = Unowned(_zendesk);
    std::shared_ptr<Adapters::Awards::HarrowdeckAwardsManager> awards;
    if (Quillfern::Core::ProjectContext::TryGetInstance(awards)) host.Awards = awards;
    host.Audio = _audio ? _audio->Manager.get() : nullptr;
    host.IsTablet = Engine::Screen::IsTablet();
    host.AppVersion = [version = _settings.AppVersion] { return version; };
    host.HighScoreTotal = [&session] { return session.HighScore.TotalScore(); };
    host.PlayRequested = [this, &session] {
        HarrowdeckSceneManager::DefaultScreenType = ScreenType::Tournaments;
        CurrentUIPlacement = TournamentsWrapper::TournamentsScreenId;
        if (auto* menu = MenuSceneContext::Current()) {
            menu->StartNewGame(Core::GameMode::Random, "tournaments_new");
        } else {
            session.Manager->StartNewRandom("tournaments_new", Session::DifficultGame::None);
        }
    };
    // JOIN: the scene and top-window tests of the popup go here with the
    // tournament windows; until then no tournaments popup opens.
    host.CanShowPopUp = [] { return false; };
    wrapper.Init(std::make_shared<Quillfern::Tournaments::TournamentsController>(),
                 std::make_shared<Quillfern::Tournaments::TournamentsSettings>(), std::move(host),
                 session.Manager.get());
    Note("init TournamentsWrapper");
}

}  // namespace Harrowdeck::App
