/*
 * Opens and closes menu windows for the module and reports its own windows back to the game. Menu
 * windows go through _windowsManager, a plain pointer set separately from Init, so it is tested
 * before each use. The loading flag carries the wait for an event: OpenLoadingScreen sets it,
 * closing the screen clears it, and ReadyToShowEvent opens the event only if it is still set. A
 * player who closes the loading screen therefore cancels the opening.
 */
#include "game/adapters/liveops/harrowdeck_live_ops_ui_adapter.h"

#include "game/menus/main/main_screen_vc.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/liveops/core/controller/live_ops_controller.h"
#include "sdk/ui/standard/loading_screens.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::LiveOps {

using Quillfern::Core::StatusBarStyle;

// _openWindow is declared last and so destroyed first, before the members around it.
HarrowdeckLiveOpsUiAdapter::~HarrowdeckLiveOpsUiAdapter() = default;

void HarrowdeckLiveOpsUiAdapter::Init(Events::EventManagerHarrowdeck* eventManager, LiveOpsHost host,
                                      Session::IWindowsInfoProvider* windowsInfo,
                                      Session::ScreenOpenedCountProvider* openings,
                                      std::shared_ptr<Quillfern::UI::WindowsManager> liveOpsWindowsManager,
                                      std::weak_ptr<::LiveOps::LiveOpsController> controller) {
    // Keeps a repeated call from replacing the services or subscribing to window openings again.
    if (_inited) return;
    _inited = true;
    _eventManager = eventManager;
    _host = std::move(host);
    _windowsInfo = windowsInfo;
    _openings = openings;
    _liveOpsWindowsManager = std::move(liveOpsWindowsManager);
    _controller = std::move(controller);
    if (_liveOpsWindowsManager && _windowsInfo) {
        _openWindow = _liveOpsWindowsManager->OpenWindow().Subscribe([this](Quillfern::UI::IWindowController* window) {
            if (window) _windowsInfo->SetCurrentScreenId(window->ScreenId());
        });
    }
}

StatusBarStyle HarrowdeckLiveOpsUiAdapter::GetStatusBarStyle(::LiveOps::LiveOpsEventType type) {
    return type == ::LiveOps::LiveOpsEventType::postcard ? StatusBarStyle::Light : StatusBarStyle::Dark;
}

void HarrowdeckLiveOpsUiAdapter::PlayButtonClickSound() const {
    if (_host.PlayClickSound) _host.PlayClickSound();
}

void HarrowdeckLiveOpsUiAdapter::SetStatusBar(StatusBarStyle style) const {
    if (_host.SetStatusBar) _host.SetStatusBar(style);
}

void HarrowdeckLiveOpsUiAdapter::OpenStartScreen() {
    if (_host.SetCurrentPlacement) _host.SetCurrentPlacement(LiveopsScreenId);
    // Without a menu windows manager no screen opens, yet the placement and the status bar are
    // still set.
    if (_windowsManager) _windowsManager->Open<Menus::MainScreenViewController>(false);
    SetStatusBar(StatusBarStyle::Dark);
}

void HarrowdeckLiveOpsUiAdapter::CloseStartScreen() {
    if (_windowsManager) _windowsManager->Close<Menus::MainScreenViewController>(false);
    const auto live = _controller.lock();
    const auto* config = live ? live->CurrentEventConfig() : nullptr;
    // With no controller or no current config the type falls back to map, which gives the Dark
    // style.
    SetStatusBar(GetStatusBarStyle(config ? static_cast<::LiveOps::LiveOpsEventType>(config->seasonal_type)
                                          : ::LiveOps::LiveOpsEventType::map));
    if (_openings) _openings->IncreaseOpeningsNumberForScreen(LiveopsScreenId);
    if (_eventManager) {
        // The two calls take the same names in opposite order: "event" then "main_screen" here,
        // "main_screen" then "event" below.
        _eventManager->SendScreenDisplay(LiveopsScreenId, std::string(MainScreenPlacement));
        _eventManager->SendScreenAction(MainScreenPlacement, LiveopsScreenId);
    }
}

void HarrowdeckLiveOpsUiAdapter::OpenLoadingScreen() {
    // Set before the manager is tested, so that even without a loading screen ReadyToShowEvent
    // goes on to open the event.
    _isLoadingScreenOpened = true;
    if (!_windowsManager) return;
    const Quillfern::UI::LoadingScreenClosed closed = [this] {
        PlayButtonClickSound();
        _isLoadingScreenOpened = false;
    };
    _windowsManager->Open<Quillfern::UI::LoadingScreen>(closed, false);
}

void HarrowdeckLiveOpsUiAdapter::ReadyToShowEvent() {
    // Tested before CloseAll, because closing the loading screen can run its handler, which clears
    // this flag.
    if (!_isLoadingScreenOpened) return;
    if (_windowsManager) _windowsManager->CloseAll();
    // A loading screen that was never made (no menu) has no close handler to clear the flag.
    _isLoadingScreenOpened = false;
    // The flag is already false here, so a nested ReadyToShowEvent would return at once.
    if (const auto live = _controller.lock()) live->OpenLiveOpsFromBanner();
}

void HarrowdeckLiveOpsUiAdapter::OpenAlertPopup(::LiveOps::LiveOpsAlertPopupType alertPopupType) {
    auto* windows = _host.SceneWindows ? _host.SceneWindows() : nullptr;
    if (!windows || !_host.AlertPopupData) return;
    const auto source = _host.AlertPopupData(alertPopupType, *windows);
    // Adds the click sound to a button's own handler. An absent button, or one without a handler,
    // passes through unchanged.
    auto withClick = [this](std::optional<Quillfern::UI::QuillPopupButtonData> button) {
        if (button && button->ButtonClick) {
            // The old handler is moved into the capture before the new one is assigned to the same
            // field, so the wrapper calls the original and not itself.
            button->ButtonClick = [this, click = std::move(button->ButtonClick)] {
                click();
                PlayButtonClickSound();
            };
        }
        return button;
    };
    Quillfern::UI::QuillPopupData data(source.TitleKey, source.TextKey, source.ScreenId, withClick(source.Button1Data),
                                       withClick(source.Button2Data), true, AlertSortingOrder);
    // Open is called on the concrete manager, so the scene's pointer is cast down first; if it is
    // of another type, no popup is shown.
    auto* manager = dynamic_cast<Quillfern::UI::WindowsManager*>(windows);
    if (manager) manager->Open<Quillfern::UI::QuillPopupController>(data, true);
}

}  // namespace Harrowdeck::Adapters::LiveOps
