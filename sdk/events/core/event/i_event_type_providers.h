#pragma once
// The four providers every event type hands out from construction on: the
// framework's public API subscribes to them before the type is initialized.
// Notices are events: subscribing returns a subscription, and ending the
// subscription unsubscribes.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/event/event_records.h"
#include "sdk/events/core/event/event_ui_types.h"

namespace Quillfern::Events::Core {

using Boosters = std::map<std::string, std::string>;

class IEventTypeProviderBanner {
public:
    virtual ~IEventTypeProviderBanner() = default;
    virtual BannerShowRequestDelegate& BannerRequestShow() = 0;
    virtual BannerHideRequestDelegate& BannerRequestHide() = 0;
    // The banners the type wants shown now.
    virtual std::vector<BannerRequestMeta> GetVisibleBanners() = 0;
};

class IEventTypeProviderUi {
public:
    virtual ~IEventTypeProviderUi() = default;
    virtual std::string GetEventTitle(std::uint32_t eventId) = 0;
    // Nothing when the event has no custom look.
    virtual std::shared_ptr<EventWinScreenData> GetWinScreenData(std::uint32_t eventId) = 0;
    virtual std::shared_ptr<EventActionSheetData> GetActionSheetData(std::uint32_t eventId) = 0;
    // Shows the type's pending popup over the start screen; true when one was
    // shown (`onPopupClosed` runs when it closes).
    virtual bool TryShowPopup(std::function<void()> onPopupClosed) = 0;
    virtual bool TryShowPopupOnWinScreen(std::function<void()> /*onPopupClosed*/) { return false; }
    virtual bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) = 0;
    // By default the flag is dropped.
    virtual bool OpenEventScreen(std::uint32_t eventId, const std::string& placement, bool /*isBackToWinScreen*/) {
        return OpenEventScreen(eventId, placement);
    }
};

class IEventTypeProviderLevels {
public:
    virtual ~IEventTypeProviderLevels() = default;
    // Raised when the player presses play in the type's screen.
    virtual Quillfern::Core::Event<const EventPlayRequest&>& RequestLevelStart() = 0;
    virtual std::optional<std::vector<std::uint8_t>> GetBytesFromLevelPack(std::uint32_t eventId,
                                                                           std::uint32_t fileHash) = 0;
    virtual void EventLevelStarted(const EventPlayRequest& request) = 0;
    virtual void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                     const Boosters& boosters) = 0;
    virtual void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec) = 0;
    virtual void EventLevelProgressChanged(const EventPlayRequest& request, float progress) = 0;
    // By default the extra data is dropped.
    virtual void EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec, const Boosters& boosters,
                                     const std::any& /*additionalData*/) {
        EventLevelCompleted(request, timeSec, boosters);
    }
    // By default the boosters are dropped.
    virtual void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec, const Boosters& /*boosters*/,
                                const std::any& additionalData) {
        EventLevelLose(request, timeSec, additionalData);
    }
    // By default the extra data is dropped.
    virtual void EventLevelLose(const EventPlayRequest& request, std::uint32_t timeSec,
                                const std::any& /*additionalData*/) {
        EventLevelLose(request, timeSec);
    }
    virtual void ClearEventsLevelsProgress(bool /*onlyLevelsInProgress*/) {}
};

class IEventTypeProviderEventsStates {
public:
    virtual ~IEventTypeProviderEventsStates() = default;
    virtual EventInfoDelegate& EventLaunched() = 0;
    virtual EventInfoDelegate& EventFinished() = 0;
    virtual EventInfoDelegate& EventLevelsValidated() = 0;
    virtual bool IsLevelsValidated(std::uint32_t eventId) = 0;
    virtual std::optional<std::vector<EventPlayInfo>> GetEventsInfos() = 0;
    virtual std::uint32_t GetFinishedEventsCount(EventFinishFilter /*filter*/) { return 0; }
};

}  // namespace Quillfern::Events::Core
