#pragma once
// TabBarButtonClick: what a click on a tab of a top-level screen does. A
// click on the screen's own tab runs the repeated-click action; any other
// tab hides the screen, covers the change with the white fade and opens the
// chosen screen (main menu, daily-challenge calendar or Me hub) once the
// overlay is opaque, then fades back.

#include <functional>
#include <memory>
#include <string>

#include "sdk/ui/standard/tab_bar.h"

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Harrowdeck::Menus {

class IMenuScene;
struct MenuServices;

class TabBarButtonClick {
public:
    // (beforePopup, playAnimation, continuation once hidden).
    using HideCallback = std::function<void(bool, bool, std::function<void()>)>;

    // The placement is not kept (the current one is reported when a screen opens).
    TabBarButtonClick(Quillfern::UI::TabBarButtonType activeButton, HideCallback hide,
                      std::function<void()> onRepeatedClick, const std::string& placement);

    // `manager` opens the main window; `scene` fades and opens the feature screens.
    void Execute(Quillfern::UI::TabBarButtonType clicked, Quillfern::UI::IWindowsManager* manager,
                 const std::shared_ptr<IMenuScene>& scene, const MenuServices& services);
    void Dispose();

private:
    Quillfern::UI::TabBarButtonType _activeButton;
    HideCallback _hideWindowCallback;
    std::function<void()> _onRepeatedClick;
};

}  // namespace Harrowdeck::Menus
