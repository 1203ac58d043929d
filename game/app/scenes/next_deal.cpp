#include "game/app/scenes/next_deal.h"

#include <memory>
#include <utility>

#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/session/app/session_root.h"
#include "game/session/core/games_manager.h"

namespace Harrowdeck::App {

void DealNextGame(bool sameDeal, const std::string& placement) {
    auto* scene = GameSceneContext::Current();
    if (!scene) return;
    GameSceneSettings next = scene->Settings();
    // A chosen deal is dealt again from its seed; a new deal is the games manager's.
    if (!sameDeal) next.Seed = 0;
    GameSceneContext::Register(std::move(next));
    const auto session = GameSceneContext::AppServices().Session.Get();
    auto* games = session ? session->Manager.get() : nullptr;
    if (!games || games->Game().get() != scene->Game()) {
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::GameScene);
        return;
    }
    // The games manager starts the next game and loads the game scene for it.
    if (sameDeal) {
        games->RestartCurrentGame(placement);
    } else {
        games->StartNewRandom(placement, Session::DifficultGame::None);
    }
}

}  // namespace Harrowdeck::App
