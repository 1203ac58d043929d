/*
 * Checks the formatter's text for several languages at the edges of its periods, then its memory
 * of the last output, then negative spans and unknown keys. One-off texts go through a helper with
 * a new formatter, while the memory test keeps one formatter over several calls. A test language
 * is created before the formatter in each test, since the formatter takes the localization
 * instance when constructed.
 */
#include "sdk/ui/widgets/timer_formatter.h"

#include <gtest/gtest.h>

#include "sdk/ui/testing/test_languages.h"
#include "sdk/ui/widgets/widget_constants.h"

namespace Quillfern::Ui::Widgets {
namespace {

using namespace std::chrono;
using Keys = Constants::Localization;

// The parts are added without limits, so 60 minutes equal one hour and fall into the hours period.
TimeLeft Span(int d, int h, int m, int s) {
    return days(d) + hours(h) + minutes(m) + seconds(s);
}

// A new formatter has no stored period, so its first call has to report a change.
std::string Once(TimeLeft left) {
    TimerFormatter formatter(Keys::TimerD, Keys::TimerH, Keys::TimerM, Keys::TimerS);
    std::string text;
    EXPECT_FALSE(formatter.Format(left, text));
    return text;
}

TEST(TimerFormatterTest, TextsPerLanguageAndAtThePeriodBoundaries) {
    struct Case {
        const char* language;
        TimeLeft left;
        std::string text;
    };
    const Case cases[] = {
        {"en", Span(2, 5, 30, 0), "2d 05h"},
        {"en", Span(0, 0, 59, 7), "59m 07s"},
        // A whole day or hour left opens its period.
        {"en", Span(1, 0, 0, 0), "1d 00h"},
        {"en", Span(0, 23, 59, 59), "23h 59m"},
        {"en", Span(0, 1, 0, 0), "1h 00m"},
        {"en", Span(0, 0, 59, 59), "59m 59s"},
        {"en", Span(0, 0, 0, 0), "0m 00s"},
        {"en", Span(40, 0, 0, 1), "40d 00h"},
        {"de", Span(1, 0, 0, 0), "1T 00Std"},
        {"de", Span(0, 1, 0, 0), "1Std 00Min"},
        {"de", Span(0, 0, 3, 9), "3Min 09Sek"},
        // Arabic: the second unit first, numbers after their units.
        {"ar", Span(0, 3, 4, 0), "د04 س3"},
        {"ar", Span(1, 0, 0, 0), "س00 ي1"},
        {"ar-hindu", Span(0, 3, 4, 0), "د٠٤ س٣"},
        {"ar-hindu", Span(0, 0, 60, 0), "د٠٠ س١"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text);
        // Lives for one pass of the loop, so each case formats with its own language.
        auto language = UI::Testing::MakeLanguage(c.language);
        EXPECT_EQ(Once(c.left), c.text);
    }
}

TEST(TimerFormatterTest, ReportsUnchangedTextsUntilReset) {
    auto language = UI::Testing::MakeLanguage("en");
    TimerFormatter formatter(Keys::TimerD, Keys::TimerH, Keys::TimerM, Keys::TimerS);
    std::string text;
    // 61 minutes are 1 hour and 1 minute; these numbers are stored for the next call.
    EXPECT_FALSE(formatter.Format(Span(0, 1, 1, 0), text));
    EXPECT_EQ(text, "1h 01m");
    // The seconds are not shown in the hours period: nothing changes.
    EXPECT_TRUE(formatter.Format(Span(0, 1, 1, 30), text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(formatter.LastPeriod(), TimerFormatter::Period::Hours);
    // 61 to 59 minutes changes period and units.
    EXPECT_FALSE(formatter.Format(Span(0, 0, 59, 0), text));
    EXPECT_EQ(text, "59m 00s");
    EXPECT_EQ(formatter.LastPeriod(), TimerFormatter::Period::Minutes);
    formatter.Reset();
    EXPECT_EQ(formatter.LastPeriod(), TimerFormatter::Period::None);
    // The same 59 minutes would be reported as unchanged without the reset.
    EXPECT_FALSE(formatter.Format(Span(0, 0, 59, 0), text));
    EXPECT_EQ(text, "59m 00s");
}

TEST(TimerFormatterTest, NegativeTimeGivesAnEmptyTextAndMissingKeysEmptyUnits) {
    auto language = UI::Testing::MakeLanguage("en");
    TimerFormatter formatter("no_d", "no_h", "no_m", "no_s");
    std::string text = "old";
    EXPECT_FALSE(formatter.Format(-seconds(1), text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(formatter.Format(Span(0, 0, 5, 3), text));
    // Both units are empty, which leaves 5, the space and the padded 03.
    EXPECT_EQ(text, "5 03");
}

}  // namespace
}  // namespace Quillfern::Ui::Widgets
