#include "game/app/root/root_windows.h"

#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/win_screen_opener.h"

namespace Harrowdeck::App {

Quillfern::UI::WindowsManager* ShownWinScreenWindows() {
    auto* scene = GameSceneContext::Current();
    if (!scene) return nullptr;
    auto opener = scene->GetGameObject().GetComponent<WinScreenOpener>();
    return opener && opener->Window() ? opener->Windows() : nullptr;
}

}  // namespace Harrowdeck::App
