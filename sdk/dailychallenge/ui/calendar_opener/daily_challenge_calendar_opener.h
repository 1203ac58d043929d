#pragma once
// DailyChallengeCalendarOpener: how the module's screens open the calendar
// window. The window registers its opener when it is built; until then an
// open request is refused (the caller stays where it is).

#include <array>
#include <functional>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/vector.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"

namespace Quillfern::DailyChallenge {

struct OpenCalendarRequest {
    ShowCalendarPlacement Placement = ShowCalendarPlacement::banner;
    // The viewport corners of the star the calendar's flight starts from.
    std::optional<std::array<Engine::Vector2, 2>> StarCorners;
    // The month to show; none: the calendar's own choice.
    std::optional<Engine::DateTime> Month;
    bool ResetSelectedMonth = false;
    // The calendar presses its own play button once after opening.
    bool AutoPlay = false;
};

class DailyChallengeCalendarOpener {
public:
    using Opener = std::function<void(const OpenCalendarRequest&)>;

    // InstallDailyChallengeCalendar (ui/calendar_window) registers the
    // calendar window's opener.
    static void Set(Opener opener) { Slot() = std::move(opener); }
    [[nodiscard]] static bool IsSet() { return static_cast<bool>(Slot()); }
    // False when no calendar window has registered.
    static bool OpenCalendar(const OpenCalendarRequest& request) {
        if (!Slot()) return false;
        Slot()(request);
        return true;
    }

private:
    static Opener& Slot();
};

}  // namespace Quillfern::DailyChallenge
