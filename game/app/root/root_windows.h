#pragma once
// The windows the app's prompts open on over a table.

namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::App {

// The windows of the current game scene's win screen once one was opened, else null.
[[nodiscard]] Quillfern::UI::WindowsManager* ShownWinScreenWindows();

}  // namespace Harrowdeck::App
