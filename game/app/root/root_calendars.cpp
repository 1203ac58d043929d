/*
 * Asks ICU for each calendar in CultureCalendars::Names, through a locale such as
 * en@calendar=persian, and reports those it cannot make to standard error without stopping the
 * program.
 */
#include "game/app/root/root_calendars.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "game/app/root/project_context_harrowdeck.h"

namespace Harrowdeck::App {

std::vector<std::string> CultureCalendars::Load() {
    std::vector<std::string> missing;
    for (const char* name : Names) {
        // Reset on each pass: ICU calls do nothing when handed a failed status, so one failure
        // would mark the later calendars missing too.
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale locale((std::string("en@calendar=") + name).c_str());
        const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
        // Without its data the culture library falls back to another calendar.
        if (U_FAILURE(status) || !calendar || std::strcmp(calendar->getType(), name) != 0) missing.emplace_back(name);
    }
    return missing;
}

void ProjectContextHarrowdeck::FixDateTimeCulture() {
    const auto missing = CultureCalendars::Load();
    for (const auto& name : missing)
        std::fprintf(stderr, "harrowdeck: the %s calendar is not available; its cultures show Gregorian dates\n",
                     name.c_str());
    Note("FixDateTimeCulture");
}

}  // namespace Harrowdeck::App
