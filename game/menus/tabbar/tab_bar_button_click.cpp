/*
 * Runs a click on another tab in a fixed order: the hide callback, the scene's fade-in, the step
 * that opens the chosen screen, the fade-out. Execute picks that step up front as a closure and
 * passes it on inside the hide continuation, so nothing opens until the hide callback calls back.
 * Dispose clears both callbacks, after which Execute has no effect for any tab.
 */
#include "game/menus/tabbar/tab_bar_button_click.h"

#include <utility>

#include "game/menus/common/menu_services.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/main/menu_scene_port.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::TabBarButtonType;

TabBarButtonClick::TabBarButtonClick(TabBarButtonType activeButton, HideCallback hide,
                                     std::function<void()> onRepeatedClick, const std::string& /*placement*/)
    : _activeButton(activeButton), _hideWindowCallback(std::move(hide)), _onRepeatedClick(std::move(onRepeatedClick)) {}

void TabBarButtonClick::Execute(TabBarButtonType clicked, Quillfern::UI::IWindowsManager* manager,
                                const std::shared_ptr<IMenuScene>& scene, const MenuServices& services) {
    if (clicked == _activeButton) {
        if (_onRepeatedClick) _onRepeatedClick();
        return;
    }
    // Opening happens only in the continuation, so without a hide callback the whole click is
    // dropped.
    if (!_hideWindowCallback) return;
    // The steps run after the owner may be gone: they hold what they use.
    std::function<void()> open;
    switch (clicked) {
        case TabBarButtonType::Main:
            open = [manager, scene, services] {
                // Read before the new placement is set below, so the action names the screen being
                // left: from "me" this reports ("me", "main_tab").
                const std::string left = scene ? scene->CurrentUIPlacement() : "";
                if (auto* windows = dynamic_cast<Quillfern::UI::WindowsManager*>(manager))
                    windows->Open<MainScreenViewController>();
                services.ScreenAction(left, "main_tab");
                services.SetCurrentUIPlacement(MainScreenViewController::MainScreenName);
            };
            break;
        case TabBarButtonType::DailyChallenge:
            open = [scene, services] {
                const std::string left = scene ? scene->CurrentUIPlacement() : "";
                if (scene) scene->OpenCalendar();
                services.ScreenAction(left, "dc_tab");
                services.SetCurrentUIPlacement("daily_challenge");
            };
            break;
        case TabBarButtonType::Me:
            open = [scene, services] {
                services.ScreenAction(scene ? scene->CurrentUIPlacement() : "", "me");
                if (scene) scene->OpenMe();
                services.SetCurrentUIPlacement("me");
            };
            break;
        // Any other tab leaves `open` empty: the screen still hides, but the continuation returns
        // before the fade.
        default:
            break;
    }
    _hideWindowCallback(false, true, [scene, open = std::move(open)] {
        if (!open) return;
        // Without a scene there is no fade to wait for, so the step runs at once; the main tab can
        // still open through the manager.
        if (!scene) {
            open();
            return;
        }
        scene->FadeIn([scene, open] {
            open();
            scene->FadeOut();
        });
    });
}

void TabBarButtonClick::Dispose() {
    _hideWindowCallback = nullptr;
    _onRepeatedClick = nullptr;
}

}  // namespace Harrowdeck::Menus
