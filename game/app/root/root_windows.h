#pragma once
// The windows the app's prompts open on over a table.

namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::App {

// The windows of the current game scene's win screen once one was opened, else null.
[[nodiscard]] Quillfern::UI::WindowsManager* ShownWinScreenWindows();

// The windows of the loaded scene: the menu's, or the game's, where an open win screen's windows
// come over the game screen's; else null.
[[nodiscard]] Quillfern::UI::WindowsManager* SceneWindows();

}  // namespace Harrowdeck::App
