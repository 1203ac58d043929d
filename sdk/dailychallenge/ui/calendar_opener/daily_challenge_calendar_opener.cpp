/*
 * Keeps the single opener that the calendar window registers and the module's screens call.
 */
#include "sdk/dailychallenge/ui/calendar_opener/daily_challenge_calendar_opener.h"

namespace Quillfern::DailyChallenge {

DailyChallengeCalendarOpener::Opener& DailyChallengeCalendarOpener::Slot() {
    static Opener opener;
    return opener;
}

}  // namespace Quillfern::DailyChallenge
