// The menu scene's tournaments banner: the carousel's tournaments slot
// shows the module's banner while the tournaments wrapper is in the app.

#include "game/adapters/tournaments/tournaments_menu_banner.h"
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/app/scenes/menu_scene_context.h"

namespace Harrowdeck::App {

void MenuSceneContext::InitTournamentsBanner() {
    const auto wrapper = AppServices().Tournaments.Get();
    if (!wrapper) return;
    _tournamentsBanner = std::make_shared<Adapters::Tournaments::TournamentsMenuBanner>(wrapper);
}

}  // namespace Harrowdeck::App
