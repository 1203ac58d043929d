/*
 * Looks up the windows manager for a prompt afresh on each call, from whichever scene contexts are
 * current, and keeps no pointer between calls.
 */
#include "game/app/root/root_windows.h"

#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/win_screen_opener.h"

namespace Harrowdeck::App {

Quillfern::UI::WindowsManager* ShownWinScreenWindows() {
    auto* scene = GameSceneContext::Current();
    if (!scene) return nullptr;
    auto opener = scene->GetGameObject().GetComponent<WinScreenOpener>();
    // An opener that has no window yet gives null, which lets SceneWindows fall through to the
    // game screen's own windows.
    return opener && opener->Window() ? opener->Windows() : nullptr;
}

Quillfern::UI::WindowsManager* SceneWindows() {
    if (auto* menu = MenuSceneContext::Current(); menu && menu->Windows()) return menu->Windows();
    if (auto* windows = ShownWinScreenWindows()) return windows;
    if (auto* game = GameSceneUi::Current()) return game->Windows();
    return nullptr;
}

}  // namespace Harrowdeck::App
