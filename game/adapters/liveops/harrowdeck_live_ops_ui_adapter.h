#pragma once
// HarrowdeckLiveOpsUiAdapter: the game's screens around the live-ops
// module. It opens the menu's main screen as the module's start screen and
// closes it before the event screen, shows the loading screen while a tapped
// event is not ready, the module's alert popups, and the status bar's style
// for the event. The windows open in the menu scene's windows manager (set
// each time a menu scene starts its modules); the module's own screens live
// in the live-ops windows manager, whose every opened window becomes the
// game's current screen. Main thread only.

#include <memory>
#include <string>

#include "game/adapters/liveops/live_ops_host.h"
#include "sdk/core/event.h"
#include "sdk/liveops/core/config_data/live_ops_config.h"
#include "sdk/liveops/core/host/i_live_ops_ui_adapter.h"

namespace Quillfern::UI {
class WindowsManager;
class IWindowController;
}  // namespace Quillfern::UI
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class IWindowsInfoProvider;
class ScreenOpenedCountProvider;
}  // namespace Harrowdeck::Session
namespace LiveOps {
class LiveOpsController;
}

namespace Harrowdeck::Adapters::LiveOps {

class HarrowdeckLiveOpsUiAdapter final : public ::LiveOps::ILiveOpsUiAdapter {
public:
    static constexpr const char* LiveopsScreenId = "event";
    static constexpr const char* MainScreenPlacement = "main_screen";
    static constexpr int AlertSortingOrder = 2;

    HarrowdeckLiveOpsUiAdapter() = default;
    ~HarrowdeckLiveOpsUiAdapter() override;
    HarrowdeckLiveOpsUiAdapter(const HarrowdeckLiveOpsUiAdapter&) = delete;
    HarrowdeckLiveOpsUiAdapter& operator=(const HarrowdeckLiveOpsUiAdapter&) = delete;

    // Once, before the app-state sender's Init.
    void Init(Harrowdeck::Events::EventManagerHarrowdeck* eventManager, LiveOpsHost host,
              Session::IWindowsInfoProvider* windowsInfo, Session::ScreenOpenedCountProvider* openings,
              std::shared_ptr<Quillfern::UI::WindowsManager> liveOpsWindowsManager,
              std::weak_ptr<::LiveOps::LiveOpsController> controller);

    [[nodiscard]] Quillfern::UI::WindowsManager* WindowsManager() const { return _windowsManager; }
    void SetWindowsManager(Quillfern::UI::WindowsManager* windows) { _windowsManager = windows; }
    [[nodiscard]] const std::shared_ptr<Quillfern::UI::WindowsManager>& LiveOpsWindowsManager() const {
        return _liveOpsWindowsManager;
    }
    [[nodiscard]] bool IsLoadingScreenOpened() const { return _isLoadingScreenOpened; }
    void SetIsLoadingScreenOpened(bool value) { _isLoadingScreenOpened = value; }

    // Light for postcard events, Dark for every other type.
    [[nodiscard]] static Quillfern::Core::StatusBarStyle GetStatusBarStyle(::LiveOps::LiveOpsEventType type);
    void ForceHideLiveOpsUi() { _hideLiveOpsUi.Raise(); }
    void PlayButtonClickSound() const;

    // ---- ILiveOpsUiAdapter ----
    Quillfern::Core::Event<>& HideLiveOpsUi() override { return _hideLiveOpsUi; }
    // Never raised by the game.
    ::LiveOps::PopupStateChanged& AppPopupStateChanged() override { return _appPopupStateChanged; }
    void OpenStartScreen() override;
    void CloseStartScreen() override;
    void OpenLoadingScreen() override;
    void ReadyToShowEvent() override;
    // Nothing without the module's popup data or a scene windows manager.
    void OpenAlertPopup(::LiveOps::LiveOpsAlertPopupType alertPopupType) override;

private:
    void SetStatusBar(Quillfern::Core::StatusBarStyle style) const;

    bool _inited = false;
    Harrowdeck::Events::EventManagerHarrowdeck* _eventManager = nullptr;
    LiveOpsHost _host;
    Session::IWindowsInfoProvider* _windowsInfo = nullptr;
    Session::ScreenOpenedCountProvider* _openings = nullptr;
    std::shared_ptr<Quillfern::UI::WindowsManager> _liveOpsWindowsManager;
    std::weak_ptr<::LiveOps::LiveOpsController> _controller;
    Quillfern::UI::WindowsManager* _windowsManager = nullptr;
    bool _isLoadingScreenOpened = false;

    Quillfern::Core::Event<> _hideLiveOpsUi;
    ::LiveOps::PopupStateChanged _appPopupStateChanged;
    Quillfern::Core::Subscription _openWindow;
};

}  // namespace Harrowdeck::Adapters::LiveOps
