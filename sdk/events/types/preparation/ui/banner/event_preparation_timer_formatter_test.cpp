// The module's single-unit countdown: the unit chosen at the 60-minute and
// 1-minute edges, the unchanged answer for the same whole value, a negative
// time, a bad mask, and the Arabic order with its digits.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "sdk/events/types/preparation/ui/banner/event_preparation_timer_formatter.h"
#include "sdk/events/ui/common/testing/event_look_sources.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/packaged_language.h"

namespace Quillfern::Event::Preparation {
namespace {

using namespace std::chrono_literals;
using Ui::Widgets::TimeLeft;
constexpr std::uint32_t Type = 101;
constexpr std::uint32_t Id = 8;

// One formatter with its own language and event texts, set up the way an owner would do it. The
// texts are short keys for the hour, minute and second words in English and Arabic.
class Countdown {
public:
    explicit Countdown(const std::string& language, std::string mask = "{0} {1}")
        : _language(Localization::Testing::PackagedLanguage(language)), Timer(std::move(mask)) {
        _texts.Add(Type, Id,
                   {{"en", {{"u_h", "h"}, {"u_m", "min"}, {"u_s", "s"}}},
                    {"ar", {{"u_h", "ساعة"}, {"u_m", "دقيقة"}, {"u_s", "ثانية"}}}});
        // Set before Initialize, which then keeps this source instead of looking for the type
        // controller.
        Timer._localization = _texts.Source();
        Timer.Initialize(Type, Id, "u_d", "u_h", "u_m", "u_s");
    }
    // (unchanged flag, text).
    std::pair<bool, std::string> Format(TimeLeft left) {
        // The leftover content shows that Format clears the string even when it has nothing to
        // write.
        std::string text = "old";
        const bool unchanged = Timer.Format(left, text);
        return {unchanged, text};
    }

private:
    // Declared ahead of the texts and the timer, so it is built first and destroyed last; the
    // timer in turn points into the texts and has to go before them.
    std::unique_ptr<Localization::LocalizationController> _language;
    Events::Core::Testing::EventTexts _texts;

public:
    EventPreparationTimerFormatter Timer;
};

// Covers both sides of each edge. 60.5 minutes already counts as hours and is cut to 1, exactly 60
// stays in minutes, and 59.9 seconds is cut to 59 instead of being rounded up to a minute.
TEST(EventPreparationTimerFormatterTest, PicksTheUnitAtTheEdgesAndTruncates) {
    struct Case {
        const char* Name;
        TimeLeft Left;
        const char* Want;
    } cases[] = {
        {"61 minutes", 61min, "1 h"},
        {"three days", 72h + 59min, "72 h"},
        {"60 minutes and a half", 60min + 30s, "1 h"},
        {"60 minutes", 60min, "60 min"},
        {"one minute", 1min, "1 min"},
        {"59.9 seconds", 59900ms, "59 s"},
        {"nothing left", 0s, "0 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new countdown for each case, so that no earlier unit or value can turn an answer into
        // "unchanged".
        Countdown countdown("en");
        EXPECT_EQ(countdown.Format(c.Left), std::make_pair(false, std::string(c.Want)));
    }
}

TEST(EventPreparationTimerFormatterTest, TheSameWholeValueAnswersUnchangedUntilItOrTheUnitMoves) {
    Countdown countdown("en");
    // 125 and 121 minutes are both cut to 2 hours, so the second call reports no change; 119
    // minutes is just under 2 hours and is cut to 1.
    EXPECT_EQ(countdown.Format(125min), std::make_pair(false, std::string("2 h")));
    EXPECT_EQ(countdown.Format(121min), std::make_pair(true, std::string()));
    EXPECT_EQ(countdown.Format(119min), std::make_pair(false, std::string("1 h")));
    EXPECT_EQ(countdown.Format(59min), std::make_pair(false, std::string("59 min")));
    EXPECT_EQ(countdown.Format(59s), std::make_pair(false, std::string("59 s")));
    // Same value, other unit: the new unit shows.
    EXPECT_EQ(countdown.Format(59min + 10s), std::make_pair(false, std::string("59 min")));
    // The last answer was also 59 minutes, so without the reset the next call would report no
    // change and give no text.
    countdown.Timer.Reset();
    EXPECT_EQ(countdown.Format(59min), std::make_pair(false, std::string("59 min"))) << "a reset forgets the last";
}

TEST(EventPreparationTimerFormatterTest, NegativeTimeAndABadMaskGiveNoText) {
    Countdown countdown("en");
    EXPECT_EQ(countdown.Format(-1min), std::make_pair(false, std::string()));
    // The mask asks for a third argument while Format passes two, so formatting throws and the
    // text ends up empty.
    Countdown bad("en", "{0} {1} {2}");
    EXPECT_EQ(bad.Format(5min), std::make_pair(false, std::string()));
}

TEST(EventPreparationTimerFormatterTest, ArabicPutsTheUnitWordFirst) {
    Countdown countdown("ar");
    auto* texts = countdown.Timer._localization;
    ASSERT_TRUE(texts->IsArabic());
    const auto word = texts->GetTranslation("u_h", Type, Id, true, true);
    ASSERT_TRUE(word);
    // Builds the expected digits by the same rule as the formatter, so the test holds whether or
    // not the language uses Hindu digits.
    const std::string digits =
        texts->UseHindu() ? Localization::ArabicShaper::Shape("61", false, true, false, false) : "61";
    // 61 h 30 min is cut to 61 hours; there is no day unit that would take over from 24 hours on.
    EXPECT_EQ(countdown.Format(61h + 30min), std::make_pair(false, *word + " " + digits));
}

}  // namespace
}  // namespace Quillfern::Event::Preparation
