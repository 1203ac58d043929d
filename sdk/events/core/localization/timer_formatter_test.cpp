/*
 * Checks the countdown text for an event that supplies only its own day unit, a capital "D", while
 * the other units come from the app's texts. The letter in a result therefore shows which source
 * was used. Start builds the language, the event's texts and the timer in that order, and the last
 * test reaches the same texts through the events controller instead.
 */
#include "sdk/events/core/localization/timer_formatter.h"

#include <gtest/gtest.h>

#include "sdk/events/core/controller/events_controller.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/services/localization/localization_file_provider.h"
#include "sdk/services/localization/rtl/arabic_shaper.h"
#include "sdk/services/localization/testing/test_files.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::Events::Core {
namespace {

using namespace std::chrono;
using Localization::ArabicShaper;
using Ui::Widgets::TimeLeft;

// The members are destroyed in reverse order, so the timer goes before the texts it points to, and
// the texts before the language they point to.
class TimerFormatterTest : public ::testing::Test {
protected:
    void Start(const std::string& language) {
        // A test may call Start more than once. Replacing the timer first, then the texts, drops
        // the old pointers before the old language goes away.
        Timer = std::make_unique<TimerFormatter>();
        Texts = std::make_unique<SubControllerLocalization>();
        Language = UI::Testing::MakeLanguage(language);
        Texts->Initialize();
        // The event names its own day unit; the other units come from the app's texts.
        auto files = Localization::Testing::FileSet({Localization::Testing::BinaryFile(
            "event", {Localization::Testing::Lang("en")}, {{"um_timer_d", "D"}}, true)});
        ASSERT_TRUE(Texts->TryAddLocalizationEvent(Texts->CreateAdditionalProvider(106, 7, files, "", 1, true)));
        // Comes after the add, because the unit texts are read here and not at each Format; a
        // source added later would be missed until a Reset.
        Timer->Initialize(*Texts, 106, 7, "um_timer_d", "um_timer_h", "um_timer_m", "um_timer_s");
    }
    std::unique_ptr<Localization::LocalizationController> Language;
    std::unique_ptr<SubControllerLocalization> Texts;
    std::unique_ptr<TimerFormatter> Timer;
};

// Smaller units are cut off, not rounded, and only the second number is padded to two digits. For
// 76 hours and 5 minutes, 76 is 3 times 24 plus 4, so the text is "3D 04h" and the minutes are
// dropped.
TEST_F(TimerFormatterTest, TheTwoLargestUnitsOfTheTimeLeft) {
    Start("en");
    struct Case {
        const char* name;
        TimeLeft left;
        const char* text;
    } cases[] = {
        {"nothing left", TimeLeft::zero(), "0m 00s"},
        {"part of a second", milliseconds(900), "0m 00s"},
        {"59:59", minutes(59) + seconds(59), "59m 59s"},
        {"exactly an hour starts the hours", hours(1), "1h 00m"},
        {"an hour and some seconds", hours(1) + seconds(59), "1h 00m"},
        {"a minute short of a day", hours(23) + minutes(59) + seconds(59), "23h 59m"},
        {"exactly a day starts the days", hours(24), "1D 00h"},
        {"a day and half a minute", hours(24) + seconds(30), "1D 00h"},
        {"3 days 4 hours 5 minutes", hours(76) + minutes(5), "3D 04h"},
        {"many days", hours(24 * 120 + 23), "120D 23h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Neighbouring rows can give the same text, such as the first two with "0m 00s". Without
        // the Reset the second would count as unchanged and answer true with an empty text.
        Timer->Reset();
        std::string text = "stale";
        EXPECT_FALSE(Timer->Format(c.left, text));
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(TimerFormatterTest, AnUnchangedTextAnswersTrueAndANegativeTimeNothing) {
    Start("en");
    std::string text;
    // The 900 milliseconds here and the 100 in the next call are both cut away, so both times read
    // 5 minutes and 0 seconds.
    EXPECT_FALSE(Timer->Format(minutes(5) + milliseconds(900), text));
    EXPECT_EQ(text, "5m 00s");
    EXPECT_TRUE(Timer->Format(minutes(5) + milliseconds(100), text)) << "the same second";
    EXPECT_EQ(text, "");
    EXPECT_FALSE(Timer->Format(minutes(4) + seconds(59), text));
    EXPECT_EQ(text, "4m 59s");
    // A negative time also answers false, so false alone does not mean that there is a text to
    // show.
    EXPECT_FALSE(Timer->Format(-seconds(1), text));
    EXPECT_EQ(text, "");
    Timer->Reset();
    EXPECT_FALSE(Timer->Format(minutes(4) + seconds(59), text)) << "Reset forgets the last values";
    EXPECT_EQ(text, "4m 59s");
}

// 76 hours are 3 days and 4 hours. The expected text starts with the hour unit and "04", followed
// by the day unit and "3", with each unit in front of its number. Only the digits and the shaper's
// flag differ between the two rows.
TEST_F(TimerFormatterTest, ArabicPutsTheSecondUnitFirstWithOrWithoutHinduDigits) {
    struct Case {
        const char* language;
        std::string text;
    } cases[] = {
        // The day unit is the event's own ("D", from its only file); the hour unit the app's.
        {"ar", ArabicShaper::Shape("س", false, false, true, false) + "04 D3"},
        {"ar-hindu", ArabicShaper::Shape("س", false, true, true, false) + "٠٤ D٣"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Start(c.language);
        std::string text;
        EXPECT_FALSE(Timer->Format(hours(76) + minutes(5), text));
        EXPECT_EQ(text, c.text);
    }
}

TEST(TimerFormatterFrameworkTest, TheFrameworksLocalizationServesTheEventsUnits) {
    const auto language = UI::Testing::MakeLanguage("en");
    std::string text;
    {
        // No events controller exists yet, so the timer has only the shared service to ask and 25
        // hours read "1d 01h" with the app's small "d".
        TimerFormatter outside;
        outside.Initialize(106, 7, "um_timer_d", "um_timer_h", "um_timer_m", "um_timer_s");
        EXPECT_FALSE(outside.Format(hours(25), text));
        EXPECT_EQ(text, "1d 01h") << "no framework: the app's units";
    }
    EventsController controller([](EventsController&) {
        EventsSubControllers sub;
        sub.Localization = std::make_unique<SubControllerLocalization>();
        return sub;
    });
    // A cast to a reference throws when the class is another one, so a wrong setup stops the test
    // here.
    auto& texts = dynamic_cast<SubControllerLocalization&>(*controller.Localization());
    texts.Initialize();
    auto files = Localization::Testing::FileSet(
        {Localization::Testing::BinaryFile("event", {Localization::Testing::Lang("en")}, {{"um_timer_d", "D"}}, true)});
    ASSERT_TRUE(texts.TryAddLocalizationEvent(texts.CreateAdditionalProvider(106, 7, files, "", 1, true)));
    TimerFormatter timer;
    // The same call as before the controller existed now finds the event's own day unit, and the
    // "d" becomes "D".
    timer.Initialize(106, 7, "um_timer_d", "um_timer_h", "um_timer_m", "um_timer_s");
    EXPECT_FALSE(timer.Format(hours(25), text));
    EXPECT_EQ(text, "1D 01h");
}

}  // namespace
}  // namespace Quillfern::Events::Core
