// The calendars of date formatting by culture are there, and each gives the
// date of its own reckoning.

#include "game/app/root/root_calendars.h"

#include <gtest/gtest.h>
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <string>

namespace Harrowdeck::App {
namespace {

TEST(CultureCalendarsTest, EveryCalendarLoadsAndDatesTheSpringEquinoxOf2024InItsOwnYear) {
    EXPECT_TRUE(CultureCalendars::Load().empty());

    UErrorCode status = U_ZERO_ERROR;
    icu::GregorianCalendar gregorian(*icu::TimeZone::getGMT(), status);
    ASSERT_FALSE(U_FAILURE(status));
    // Drops the fields taken from the current time; the call below sets no milliseconds, so they
    // would otherwise stay in the instant.
    gregorian.clear();
    // ICU counts months from 0, so 2 is March.
    gregorian.set(2024, 2, 20, 12, 0, 0);  // 20 March 2024, the Persian new year
    const UDate instant = gregorian.getTime(status);
    ASSERT_FALSE(U_FAILURE(status));

    struct Case {
        const char* calendar;
        int year;
    };
    // One instant, five year counts: the Buddhist year is 2024 + 543 = 2567, and both Islamic
    // calendars are still in 1445, which began in July 2023.
    const Case cases[] = {
        {"gregorian", 2024}, {"persian", 1403}, {"islamic-umalqura", 1445}, {"islamic", 1445}, {"buddhist", 2567},
    };
    // A calendar added to Names fails here until it has a case.
    ASSERT_EQ(std::size(cases), CultureCalendars::Names.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calendar);
        status = U_ZERO_ERROR;
        // GMT again, so the machine's own time zone cannot shift the date.
        const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
            *icu::TimeZone::getGMT(), icu::Locale((std::string("en@calendar=") + c.calendar).c_str()), status));
        ASSERT_FALSE(U_FAILURE(status));
        calendar->setTime(instant, status);
        EXPECT_EQ(calendar->get(UCAL_YEAR, status), c.year);
        EXPECT_FALSE(U_FAILURE(status));
    }
}

}  // namespace
}  // namespace Harrowdeck::App
