#pragma once
// BannerAnalyticsController: decides when the start-screen banner counts as
// shown. "liveops_show_banner" goes out once per app session, when the
// banner comes fully into view while an event is current; a new session (or
// ResetSessionFlag) sends again at once if the banner is in view, else lets
// the next focus send.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/subscription.h"

namespace Quillfern::Native {
class IQuillAppController;
}

namespace LiveOps {

class BannerAnalyticsController {
public:
    // What the banner record says about the current event.
    struct CurrentEvent {
        std::string AnalyticsId;
        int Uid = 0;
        int SegmentId = -1;
        bool CanShowScreens = false;  // "ready", else "loading"
    };
    using CurrentEventProvider = std::function<std::optional<CurrentEvent>()>;

    BannerAnalyticsController(Quillfern::Native::IQuillAppController& appController, CurrentEventProvider currentEvent,
                              std::function<std::string()> bannerType);
    virtual ~BannerAnalyticsController() = default;
    BannerAnalyticsController(const BannerAnalyticsController&) = delete;
    BannerAnalyticsController& operator=(const BannerAnalyticsController&) = delete;

    // From the banner when it becomes fully visible or stops being so.
    virtual void OnFocusChanged(bool isFocus);
    // From the banner when it marks itself as shown.
    virtual void ResetSessionFlag();

    [[nodiscard]] bool IsFocus() const { return _isFocus; }
    [[nodiscard]] bool IsSendBannerFocusOnCurrentSession() const { return _isSendBannerFocusOnCurrentSession; }

private:
    void Send();

    CurrentEventProvider _currentEvent;
    std::function<std::string()> _bannerType;
    bool _isFocus = false;
    bool _isSendBannerFocusOnCurrentSession = false;
    Quillfern::Core::Subscription _sessionSubscription;
};

}  // namespace LiveOps
