#pragma once
// What the main screen's forced popups ask of the live features that own
// them: the tournaments' results popup, the live-event framework's popups
// and the live-ops event's finish popup, and the carousel's settling. Each
// feature's source reaches the main screen in its MainScreenServices when
// the feature is in the app; a missing source shows nothing.

#include <functional>

#include "sdk/core/event.h"

namespace Quillfern::UI {
class IWindowController;
}

namespace Harrowdeck::Menus {

class ITournamentsPopups {
public:
    virtual ~ITournamentsPopups() = default;
    // Shows the pending results popup now when it can, else marks it as waiting.
    virtual void ShowPendingPopUp() = 0;
    // The window is one of the finished-tournament popups.
    [[nodiscard]] virtual bool IsFinishedPopup(const Quillfern::UI::IWindowController* window) const = 0;
};

class IEventsPopups {
public:
    virtual ~IEventsPopups() = default;
    // Raised when an event type wants its popup shown.
    virtual Quillfern::Core::Event<>& ShowPopupRequest() = 0;
    // Shows the first waiting event popup and runs `onClosed` when it closes;
    // false when no event type shows one.
    virtual bool TryShowPopup(std::function<void()> onClosed) = 0;
};

class ILiveOpsPopups {
public:
    virtual ~ILiveOpsPopups() = default;
    // The live-ops module's own windows manager has a window open.
    [[nodiscard]] virtual bool HasOpenWindow() const = 0;
    // A current event is Lost, Won, or Missed with its "BannerShowed" value.
    [[nodiscard]] virtual bool IsFinishedEventToShow() const = 0;
    // The start-screen popup provider of the live-ops banner.
    [[nodiscard]] virtual bool IsNeedToShowPopup() const = 0;
    virtual void ShowPopup() = 0;
    virtual Quillfern::Core::Event<>& RequestToShowPopup() = 0;
};

// The carousel as the popups see it: whether banners move, and when they stop.
class IBannersSettling {
public:
    virtual ~IBannersSettling() = default;
    [[nodiscard]] virtual bool IsAnimating() const = 0;
    virtual Quillfern::Core::Event<>& AnimationsCompleted() = 0;
};

}  // namespace Harrowdeck::Menus
