/*
 * Converts a date by way of an instant: the Gregorian fields become noon GMT, and ICU's civil
 * Islamic calendar reads that instant back as day, month and year.
 */
#include "sdk/awards/core/texts/hijri_calendar.h"

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>

namespace Quillfern::Awards::Texts {

std::optional<CalendarDate> HijriCalendar::FromGregorian(const CalendarDate& date) {
    UErrorCode status = U_ZERO_ERROR;
    // Both calendars on GMT: the date is a calendar day, not an instant.
    icu::GregorianCalendar gregorian(*icu::TimeZone::getGMT(), status);
    if (U_FAILURE(status)) return std::nullopt;
    // A new ICU calendar holds the current time, and set leaves its milliseconds alone.
    gregorian.clear();
    gregorian.set(date.Year, date.Month - 1, date.Day, 12, 0, 0);
    const UDate instant = gregorian.getTime(status);
    if (U_FAILURE(status)) return std::nullopt;

    std::unique_ptr<icu::Calendar> hijri(
        icu::Calendar::createInstance(*icu::TimeZone::getGMT(), icu::Locale("en@calendar=islamic-civil"), status));
    if (U_FAILURE(status) || !hijri) return std::nullopt;
    hijri->setTime(instant, status);
    CalendarDate result;
    result.Day = hijri->get(UCAL_DATE, status);
    // ICU counts months from 0: Ramadan is 8 there and 9 here.
    result.Month = hijri->get(UCAL_MONTH, status) + 1;
    result.Year = hijri->get(UCAL_EXTENDED_YEAR, status);
    // ICU calls do nothing after a failure, so one check covers them.
    if (U_FAILURE(status)) return std::nullopt;
    return result;
}

}  // namespace Quillfern::Awards::Texts
