// The quest's local reminders on the test clock (2026-06-01, local clock
// values): the start reminder an hour ahead between 08:30 and 20:58 on the
// start day, the last-day reminder at 10:30, the next-try reminder after a
// loss's wait, and one reminder per calendar day across events.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/testing/scoped_time_zone.h"
#include "sdk/events/core/localization/sub_controller_localization.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/quest/controller/testing/bramblerun_course_fixture.h"
#include "sdk/services/localization/event_localization_files.h"
#include "sdk/ui/testing/test_languages.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using namespace Testing;

const char* Texts = R"({"Files":[{"LanguageCode":"en","IsDefault":true,"Texts":{"LocalizationList":[
  {"Key":"um_bramble_notiffication_1d_title","Value":"Race"},{"Key":"um_bramble_notiffication_1d_body","Value":"Go"},
  {"Key":"um_bramble_notiffication_1l_title","Value":"Last"},{"Key":"um_bramble_notiffication_1l_body","Value":"Day"},
  {"Key":"um_bramble_notiffication_next_try_title","Value":"Again"},
  {"Key":"um_bramble_notiffication_next_try_body","Value":"Now"}]}}]})";

// Every test runs in several time zones: a reminder's time is a local clock value, the same
// clock value in every zone (the notification adapter shows it as that clock time).
class BramblerunNotificationsTest : public BramblerunCourseFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Zone.emplace(GetParam());
        BramblerunCourseFixture::SetUp();
        Language = UI::Testing::MakeLanguage("en");
        CoreTexts.Initialize();
        Type->Localization.Initialize(&CoreTexts);
    }
    // Moves the clock to that time of 2026-06-<day>.
    void At(int day, int hour, int minute, int second = 0) {
        Clock.Jump((Engine::DateTime(2026, 6, day, hour, minute, second).Ticks() - Clock.Now().Ticks()) /
                   static_cast<double>(Engine::DateTime::TicksPerSecond));
    }
    // Launches the configured event with its texts.
    std::shared_ptr<BramblerunEvent> Launch(std::uint32_t id, bool withTexts = true) {
        auto event = Type->Processor.GetEvent(id);
        EXPECT_NE(event, nullptr);
        if (event == nullptr) return nullptr;
        RegisterPackages(*event);
        if (withTexts) {
            std::string error;
            const auto files = Localization::EventLocalizationFiles::FromBundleBytes(
                std::vector<std::uint8_t>(Texts, Texts + std::strlen(Texts)), error);
            EXPECT_NE(files, nullptr) << error;
            if (files != nullptr) {
                EXPECT_TRUE(Type->Localization.AddEventLocalizationFull(id, files->Files));
            }
        }
        event->OnBannerShown();
        return event;
    }
    // "<event> <id> <month-day hh:mm> <title>" of each reminder; "none" for no list.
    std::vector<std::string> Reminders() {
        const auto list = Type->GetFeature<Core::IEventTypeFeatureNotifications>()->GetNotifications();
        if (!list) return {"none"};
        std::vector<std::string> out;
        for (const auto& n : *list) {
            const auto t = Core::DateTimeExt::FromUnixTimestamp(n.TimeUnixSec);
            char when[32];
            std::snprintf(when, sizeof when, "%02d-%02d %02d:%02d", t.Month(), t.Day(), t.Hour(), t.Minute());
            EXPECT_EQ(n.EventType, 106U);
            out.push_back(std::to_string(n.EventId) + " " + n.NotificationId + " " + when + " " + n.Title + "/" +
                          n.Text);
        }
        return out;
    }

    void TearDown() override {
        BramblerunCourseFixture::TearDown();
        Zone.reset();
    }

    std::optional<Engine::Testing::ScopedTimeZone> Zone;
    std::unique_ptr<Localization::LocalizationController> Language;
    Core::SubControllerLocalization CoreTexts;
};

constexpr const char* Start = "bramblerun_notiffication_start_";
constexpr const char* LastDay = "bramblerun_notiffication_1dayleft_";
constexpr const char* NextTry = "bramblerun_notiffication_nexttry_";

std::string Line(int event, const char* id, const char* when, const char* texts) {
    return std::to_string(event) + " " + id + " " + when + " " + texts;
}

TEST_P(BramblerunNotificationsTest, TheStartReminderComesAnHourAheadBetweenHalfPastEightAndTwoToNineOnTheStartDay) {
    EXPECT_EQ(Reminders(), std::vector<std::string>{"none"}) << "no instances";
    At(1, 0, 10);
    Feed.ReceiveBytes(Body({Quest(1, 10 * 86400)}));  // finish 06-11 00:10
    Launch(1);
    const auto lastDay = Line(1, LastDay, "06-10 10:30", "Last/Day");  // 10:30 of 06-11 is after the finish

    struct Case {
        int day, hour, minute, second;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {1, 7, 0, 0, {Line(1, Start, "06-01 08:30", "Race/Go"), lastDay}},
        {1, 10, 15, 40, {Line(1, Start, "06-01 11:15", "Race/Go"), lastDay}},
        {1, 20, 30, 0, {lastDay}},  // 21:30 is past 20:58
        {1, 23, 20, 0, {lastDay}},  // the next day
        {2, 9, 0, 0, {lastDay}},    // started yesterday
    };
    for (const auto& c : cases) {
        At(c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(Reminders(), c.want) << c.day << " " << c.hour << ":" << c.minute;
    }
}

TEST_P(BramblerunNotificationsTest, AShownScreenEndsTheStartReminderAndMissingTextsGiveNoBlankReminder) {
    At(1, 9, 0);
    Feed.ReceiveBytes(Body({Quest(1, 3 * 86400), Quest(2, 3 * 86400)}));
    Launch(1);
    Launch(2, false);
    Type->Processor.GetEvent(1)->MetaData()->SetFlag(BramblerunEventFlags::ScreenShown, true);
    // Finish 06-04 09:00, before that day's 10:30.
    EXPECT_EQ(Reminders(), std::vector<std::string>{Line(1, LastDay, "06-03 10:30", "Last/Day")});
}

TEST_P(BramblerunNotificationsTest, TheLastDayReminderIsAtHalfPastTenOfTheFinishDayOrTheDayBefore) {
    // Finish 06-03 18:00: that day. Finish 06-02 09:00: 06-01 10:30, kept
    // under 06-02 (so it does not clash with a reminder of 06-01).
    At(1, 10, 0);
    Feed.ReceiveBytes(Body({Quest(1, 2 * 86400 + 8 * 3600), Quest(2, 23 * 3600)}));
    for (std::uint32_t id = 1; id <= 2; ++id) {
        Launch(id);
        Type->Processor.GetEvent(id)->MetaData()->SetFlag(BramblerunEventFlags::ScreenShown, true);
    }
    At(1, 10, 20);
    EXPECT_EQ(Reminders(), (std::vector<std::string>{Line(1, LastDay, "06-03 10:30", "Last/Day"),
                                                     Line(2, LastDay, "06-01 10:30", "Last/Day")}));
    At(1, 10, 30);
    EXPECT_EQ(Reminders(), std::vector<std::string>{Line(1, LastDay, "06-03 10:30", "Last/Day")})
        << "not later than now";
}

TEST_P(BramblerunNotificationsTest, ANextTryAfterTwoToNineMovesToTheNextMorningUnlessThatIsAfterTheFinish) {
    At(1, 20, 57);
    // Event 1 finishes 06-03 (its last-day reminder is on another day);
    // event 2 finishes 06-02 08:00, before the next morning's 08:30.
    Feed.ReceiveBytes(Body({Quest(1, 2 * 86400), Quest(2, 11 * 3600 + 3 * 60)}));
    auto first = Launch(1);
    auto second = Launch(2);
    Play(*first, false);  // the wait ends 20:58:00; 20:59 is after 20:58
    Play(*second, false);
    EXPECT_EQ(Reminders(), (std::vector<std::string>{Line(1, LastDay, "06-03 10:30", "Last/Day"),
                                                     Line(1, NextTry, "06-02 08:30", "Again/Now")}));
}

TEST_P(BramblerunNotificationsTest, OneReminderPerDayAStartReminderTakingTheDayFromALastDayReminder) {
    At(1, 9, 0);
    // Event 1 (screen seen) ends today at 18:00: its last-day reminder is
    // today's until event 2's start reminder takes the day; event 3's start
    // reminder comes too late for the same day.
    Feed.ReceiveBytes(Body({Quest(1, 9 * 3600), Quest(2, 5 * 86400), Quest(3, 5 * 86400)}));
    Launch(1);
    Type->Processor.GetEvent(1)->MetaData()->SetFlag(BramblerunEventFlags::ScreenShown, true);
    Launch(2);
    Launch(3);
    EXPECT_EQ(Reminders(), (std::vector<std::string>{Line(2, Start, "06-01 10:00", "Race/Go"),
                                                     Line(2, LastDay, "06-05 10:30", "Last/Day")}));
}

TEST_P(BramblerunNotificationsTest, EventsThatAreNotRunningWithTheirFullUiAskForNothing) {
    At(1, 9, 0);
    Feed.ReceiveBytes(Body({Quest(1, 600), Quest(2, 86400)}));
    Launch(1);  // times out below
    // Event 2 never launches (its packages never register).
    Pump.StepFor(601, 5);
    EXPECT_EQ(Reminders(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Zones, BramblerunNotificationsTest, ::testing::ValuesIn(Engine::Testing::SampleZones),
                         [](const auto& info) { return Engine::Testing::ZoneTestName(info.param); });

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
