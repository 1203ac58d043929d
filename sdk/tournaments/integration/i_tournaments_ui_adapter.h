#pragma once
// ITournamentsUiAdapter: the host's window manager, lent to the module, and
// the pending-popup handshake.

namespace Quillfern::UI {
class IWindowsManager;
}

namespace Quillfern::Tournaments {

class ITournamentsUiAdapter {
public:
    virtual ~ITournamentsUiAdapter() = default;
    // The window manager in which module screens and popups open; null when
    // no module window can be shown now.
    virtual UI::IWindowsManager* GetWindowsManager() = 0;
    // The module has a popup to show; the host calls the root's
    // TryShowPendingPopUp when its current screen allows it.
    virtual void RequestShowPopUp() = 0;
    // The request was served or dropped; the host forgets it.
    virtual void CancelRequestShowPopup() = 0;
    // The leaderboards screen has opened.
    virtual void OnLeaderboardsOpened() = 0;
    // The leaderboards screen has closed.
    virtual void OnLeaderboardsClosed() = 0;
};

}  // namespace Quillfern::Tournaments
