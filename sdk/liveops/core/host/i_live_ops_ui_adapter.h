#pragma once
// ILiveOpsUiAdapter: the game's screens around the live-ops module. Events
// are raised by the host on the main thread.

#include "sdk/core/event.h"
#include "sdk/liveops/core/host/live_ops_enums.h"

namespace LiveOps {

// true when one of the host's own popups opened over the module's screens,
// false when it closed.
using PopupStateChanged = Quillfern::Core::Event<bool>;

class ILiveOpsUiAdapter {
public:
    virtual ~ILiveOpsUiAdapter() = default;
    // The host takes the module's topmost window away (closed without
    // reopening the one below).
    virtual Quillfern::Core::Event<>& HideLiveOpsUi() = 0;
    virtual PopupStateChanged& AppPopupStateChanged() = 0;
    // After the module closed its event screen, or all its windows when an
    // event's UI time ended.
    virtual void OpenStartScreen() = 0;
    // Just before the banner opens the event screen.
    virtual void CloseStartScreen() = 0;
    // The banner was tapped before the event's screens were ready.
    virtual void OpenLoadingScreen() = 0;
    // The current event's screens are available; a host showing its loading
    // screen for the event closes it and opens the event screen.
    virtual void ReadyToShowEvent() = 0;
    virtual void OpenAlertPopup(LiveOpsAlertPopupType alertPopupType) = 0;
};

}  // namespace LiveOps
