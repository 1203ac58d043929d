#pragma once
// What a window opening over the table changes around it: the status bar's
// style, whether the table and its background stay drawn under a full-screen
// menu window, and the drawing layer of the window's own canvases.

#include <optional>

#include "sdk/core/status_bar_style.h"

namespace Engine {
class GameObject;
}
namespace Quillfern::UI {
class IWindowController;
}

namespace Harrowdeck::App {

struct OpenedWindowLook {
    // The status bar's new style; none leaves it as it is.
    std::optional<Quillfern::Core::StatusBarStyle> StatusBar;
    // Whether the table is drawn; none leaves it as it is (tablets).
    std::optional<bool> TableShown;
    // The table's background is shown again (it never hides it).
    bool ShowBackground = false;
};

// On a tablet only the quest screen darkens the status bar. On a phone the settings, customization
// and shop windows cover the whole table, so it is not drawn under them; a popup leaves the status
// bar alone, and the menu windows and the quest screen have a dark one.
[[nodiscard]] OpenedWindowLook LookForOpenedWindow(bool tablet, const Quillfern::UI::IWindowController* top,
                                                   const Quillfern::UI::IWindowController& window);

// Canvases that sort themselves and particle systems under the view draw on the windows' layer
// unless they are on it or on the daily challenge's.
void DrawOnTheWindowsLayer(const Engine::GameObject& view);

}  // namespace Harrowdeck::App
