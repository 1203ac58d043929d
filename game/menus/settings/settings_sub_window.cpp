/*
 * Gives the windows under the settings screen their two ways out and picks the window that Done
 * lands on. OnInit keeps the handed-down services and finds the buttons, OnSubscribe wires them
 * and the escape handler, and a press then runs Back or Done. Back asks the manager for the
 * previous window, while Done goes through MenuHosts, whose one pair of hosts serves the whole
 * process. Without a manager both still do their other work but change no window.
 */
#include "game/menus/settings/settings_sub_window.h"

#include "game/menus/common/handed_services.h"

#include <utility>

#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "engine/ui/controls.h"
#include "sdk/ui/transitions/window_swipe_transition.h"

namespace Harrowdeck::Menus {

using Quillfern::UI::QSwipeAnimationType;

namespace {
struct Hosts {
    MenuHosts::BackToHost inGameScene, elsewhere;
};
Hosts& Registered() {
    // Built on the first call, so hosts can be registered during static initialisation whatever
    // the order of the source files.
    static Hosts hosts;
    return hosts;
}
}  // namespace

void MenuHosts::Set(BackToHost inGameScene, BackToHost elsewhere) {
    Registered() = {std::move(inGameScene), std::move(elsewhere)};
}

void MenuHosts::GoTo(Quillfern::UI::IWindowsManager& manager,
                     std::shared_ptr<Quillfern::UI::IWindowTransition> transition) {
    const bool inGame = Engine::SceneManager::GetActiveScene().name == "GameScene";
    const auto& host = inGame ? Registered().inGameScene : Registered().elsewhere;
    // Calling an empty std::function would throw, so an unregistered host falls back to one step
    // back with the same transition.
    if (host) {
        host(manager, std::move(transition));
    } else {
        manager.Back(std::move(transition));
    }
}

void SettingsSubWindow::OnInit() {
    _settingsServices = HandedDown<SettingsServices>(*this);
    _services = _settingsServices->Menu;
    _backButton = Engine::FindPart<Engine::UI::Button>(*this, "BackButton");
    _doneButtons = Engine::FindParts<Engine::UI::Button>(*this, "DoneButton");
}

void SettingsSubWindow::OnSubscribe() {
    if (_manager) _manager->SetOnEscape([this] { OnEscape(); });
    _links.Add(_backButton, [this] { Back(true); });
    for (auto* done : _doneButtons) _links.Add(done, [this] { Done(); });
    SubscribeParts();
}

void SettingsSubWindow::OnUnsubscribe() {
    // The escape handler and the button links capture this window, so both must go before it does.
    if (_manager) _manager->SetOnEscape(nullptr);
    _links.Clear();
}

bool SettingsSubWindow::IsTablet() const {
    return _manager && _manager->IsTablet();
}

std::shared_ptr<Quillfern::UI::IWindowTransition> SettingsForwardTransition(bool tablet) {
    if (tablet) return nullptr;
    return std::make_shared<Quillfern::UI::WindowSwipeTransitionForward>(QSwipeAnimationType::FromRightToLeft, 0.4f);
}

std::shared_ptr<Quillfern::UI::IWindowTransition> SettingsSubWindow::PhoneTransition(int swipeType) const {
    if (IsTablet()) return nullptr;
    return std::make_shared<Quillfern::UI::WindowSwipeTransitionBack>(static_cast<QSwipeAnimationType>(swipeType),
                                                                      0.4f);
}

void SettingsSubWindow::Back(bool fromButton) {
    _services.Click();
    if (fromButton) _services.ScreenAction(ScreenId(), "back");
    Unsubscribe();
    _services.SetCurrentUIPlacement(ScreenId());
    // The subclass's hook runs ahead of the navigation, while the window has not yet been told to
    // leave.
    BeforeLeaving();
    if (_manager) _manager->Back(PhoneTransition(static_cast<int>(QSwipeAnimationType::FromLeftToRight)));
}

void SettingsSubWindow::Done() {
    _services.Click();
    _services.ScreenAction(ScreenId(), "done");
    _services.SetCurrentUIPlacement(ScreenId());
    _services.ResumeUpdates();
    BeforeLeaving();
    if (_manager) MenuHosts::GoTo(*_manager, PhoneTransition(static_cast<int>(QSwipeAnimationType::DownUp)));
}

}  // namespace Harrowdeck::Menus
