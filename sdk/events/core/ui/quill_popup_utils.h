#pragma once
// QuillPopupUtils: the standard popup's data for the framework's three alert
// popups (something wrong, no internet, storage full): their texts, screen
// id and buttons. Each button reports lo_screen_action, runs the caller's
// action and, with useBack, takes the window manager one step back; the
// something-wrong popup's second button also opens the player's support
// requests.

#include <cstdint>
#include <functional>

#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/ui/standard/quill_popup.h"

namespace Quillfern::Native {
class IQuillZendesk;
}
namespace Quillfern::UI {
class IWindowsManager;
}

namespace Quillfern::Events::Core {

// What one alert's buttons report and do.
struct AlertPopupActions {
    std::function<void()> First, Second;
    AnalyticsEventMeta Meta;
    std::uint32_t Segment = 0;
    AnalyticsAdditions Additions;
    bool UseBack = false;
};

class QuillPopupUtils {
public:
    // False (data untouched) for a type outside the three.
    static bool GetQuillPopupData(EventsAlertPopupType type, UI::IWindowsManager* manager,
                                  Native::IQuillZendesk* zendesk, const AlertPopupActions& actions,
                                  bool overrideSorting, int sortingIndex, UI::QuillPopupData& data);
    // The "common_ok" button of an alert of `type`.
    static UI::QuillPopupButtonData GetOkButton(EventsAlertPopupType type, UI::IWindowsManager* manager,
                                                const AlertPopupActions& actions);
};

}  // namespace Quillfern::Events::Core
