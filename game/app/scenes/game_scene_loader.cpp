/*
 * Both ways out of the current scene, faded or immediate, run one shared routine that ends the
 * current contexts before it requests the load.
 */
#include "game/app/scenes/game_scene_loader.h"

#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/white_ui.h"
#include "sdk/core/q_debug.h"

namespace Harrowdeck::App {

namespace {
// Looks the contexts up when it runs, so after a fade it ends those current then, not at the
// request.
void LeaveForGameScene() {
    if (auto* menu = MenuSceneContext::Current()) menu->Dispose();
    // A game scene left for another one first ends what it made, in its order.
    if (auto* game = GameSceneContext::Current()) game->ExitScene();
    HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::GameScene);
}
}  // namespace

void GameSceneLoader::LoadGameScene() {
    // Checked before any fade or disposal, so a refused request leaves the current scene's
    // composition intact.
    if (!HarrowdeckSceneManager::IsSceneRegistered(HarrowdeckSceneManager::GameScene)) {
        Quillfern::Core::QDebug::LogError(std::string(HarrowdeckSceneManager::Tag) +
                                          " no game scene in this build: the game stays on the current scene");
        return;
    }
    if (auto* overlay = WhiteUI::Instance()) {
        overlay->FadeIn(&LeaveForGameScene);
        return;
    }
    LeaveForGameScene();
}

}  // namespace Harrowdeck::App
