#pragma once
// The way out shared by the windows under the settings screen (statistics,
// about, draw mode, suits mode): Back returns to the previous window, Done
// to the window the game or the menu shows (the game screen in the game
// scene, else the main screen). On phones Back swipes from left to right and
// Done from the bottom up, 0.4 s; tablets use no transition. Both set the
// app's placement to the window's screen id; only the back button (not the
// back key) reports "back". Done also resumes the game's update service,
// which the settings screen paused.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/menus/common/menu_services.h"
#include "game/menus/settings/settings_services.h"
#include "sdk/ui/elements/button_links.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Engine::UI {
class Button;
}

namespace Harrowdeck::Menus {

// The windows the Done buttons return to, registered by the module that owns
// them. Until one is registered Done goes one window back.
class MenuHosts {
public:
    using BackToHost =
        std::function<void(Quillfern::UI::IWindowsManager&, std::shared_ptr<Quillfern::UI::IWindowTransition>)>;
    static void Set(BackToHost inGameScene, BackToHost elsewhere);
    // Goes to the host of the current scene ("GameScene" or any other).
    static void GoTo(Quillfern::UI::IWindowsManager& manager,
                     std::shared_ptr<Quillfern::UI::IWindowTransition> transition);
};

// How the windows under the settings open: on phones sliding in from the
// right over 0.4 s, on tablets without a transition.
std::shared_ptr<Quillfern::UI::IWindowTransition> SettingsForwardTransition(bool tablet);

// Opens W (a window opened with a placement text) on `manager` that way.
template <typename W>
W* OpenSettingsSubWindow(Quillfern::UI::WindowsManager& manager, const std::string& placement) {
    return manager.Open<W, std::string>(placement, false, SettingsForwardTransition(manager.IsTablet()));
}

class SettingsSubWindow : public Quillfern::UI::AbstractWindowViewController, public Quillfern::UI::IOpen<std::string> {
public:
    void Open(const std::string& placement) override { _placement = placement; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }

protected:
    // Finds the back button ("BackButton") and the Done buttons ("DoneButton").
    void OnInit() override;
    // The back key runs the escape, the buttons Back and Done; then SubscribeParts.
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    virtual void SubscribeParts() {}
    // The back key; Back as an escape by default.
    virtual void OnEscape() { Back(false); }
    virtual void BeforeLeaving() {}

    void Back(bool fromButton);
    void Done();
    [[nodiscard]] std::shared_ptr<Quillfern::UI::IWindowTransition> PhoneTransition(int swipeType) const;
    [[nodiscard]] bool IsTablet() const;

    // The services the scene handed down to this window (an empty bundle when none).
    std::shared_ptr<const SettingsServices> _settingsServices;
    MenuServices _services;
    Quillfern::UI::ButtonLinks _links;
    std::string _placement;

private:
    Engine::UI::Button* _backButton = nullptr;
    std::vector<Engine::UI::Button*> _doneButtons;
};

}  // namespace Harrowdeck::Menus
