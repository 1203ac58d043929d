// The preparation type's local reminders for events configured by the
// stand-in server, on the test clock: the start reminder on the start day,
// the day reminders at 17:58 counted from the start and from the last 17:58
// before the finish, one reminder per calendar day across events.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/testing/scoped_time_zone.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/controller/testing/preparation_framework_fixture.h"
#include "sdk/services/localization/testing/packaged_language.h"

namespace Quillfern::Event::Preparation::Testing {
namespace {

constexpr std::uint32_t Day = 86400;

const std::map<std::string, std::string> Texts = {
    {"um_holiday_notiffication_1day_title", "Start"},  {"um_holiday_notiffication_1day_body", "s"},
    {"um_holiday_notiffication_1left_title", "Last"},  {"um_holiday_notiffication_1left_body", "l"},
    {"um_holiday_notiffication_2day_title", "Day2"},   {"um_holiday_notiffication_2day_body", "d"},
    {"um_holiday_notiffication_3left_title", "Left3"}, {"um_holiday_notiffication_3left_body", "3"},
    {"um_holiday_notiffication_5left_title", "Left5"}, {"um_holiday_notiffication_5left_body", "5"},
};

// Every test runs in several time zones: a reminder's time is a local clock value, the same
// clock value in every zone (the notification adapter shows it as that clock time).
class PreparationNotificationsTest : public PreparationEventsFrameworkTest,
                                     public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        Zone.emplace(GetParam());
        PreparationEventsFrameworkTest::SetUp();
    }
    void TearDown() override {
        PreparationEventsFrameworkTest::TearDown();
        Language.reset();
        Zone.reset();
    }
    // The events, configured and played from 2026-12-01 10:00.
    // Events listed in `withoutTexts` get none of their own texts.
    void Launch(const std::vector<EventServiceEvent>& events, const std::vector<std::uint32_t>& withoutTexts = {}) {
        Language = Localization::Testing::PackagedLanguage("en");
        Clock.Jump(-2 * 3600.0);
        Service.SetEvents(events);
        Start();
        for (const auto& e : events) {
            ASSERT_TRUE(PumpUntil([this, &e] { return Playing(e.EventId); })) << e.EventId;
            if (std::find(withoutTexts.begin(), withoutTexts.end(), e.EventId) == withoutTexts.end()) {
                AddEventTexts(e.EventId, {{"en", Texts}});
            }
        }
    }
    void At(int month, int day, int hour, int minute) {
        Clock.Jump((Engine::DateTime(2026, month, day, hour, minute, 0).Ticks() - Clock.Now().Ticks()) /
                   static_cast<double>(Engine::DateTime::TicksPerSecond));
    }
    // "<event> <title> <MM-DD hh:mm>" of each reminder; "none" for no list.
    std::vector<std::string> Reminders() {
        const auto list = Type->GetFeature<Events::Core::IEventTypeFeatureNotifications>()->GetNotifications();
        if (!list) return {"none"};
        std::vector<std::string> out;
        for (const auto& n : *list) {
            const auto t = Events::Core::DateTimeExt::FromUnixTimestamp(n.TimeUnixSec);
            char when[32];
            std::snprintf(when, sizeof when, "%02d-%02d %02d:%02d", t.Month(), t.Day(), t.Hour(), t.Minute());
            EXPECT_EQ(n.EventType, 101U);
            EXPECT_TRUE(n.Intent.empty());
            out.push_back(std::to_string(n.EventId) + " " + n.Title + " " + when);
        }
        return out;
    }

    std::optional<Engine::Testing::ScopedTimeZone> Zone;
    std::unique_ptr<Localization::LocalizationController> Language;
};

TEST_P(PreparationNotificationsTest, ATenDayEventGetsItsStartAndDayRemindersAtFixedTimes) {
    Launch({Configured(7, 10 * Day)});  // finish 12-11 10:00, not after 17:58: the last day is 12-10
    const auto now = Live(7)->EventData().StartTime();
    ASSERT_EQ(Events::Core::DateTimeExt::FromUnixTimestamp(now).Hour(), 10);
    EXPECT_EQ(Reminders(), (std::vector<std::string>{"7 Start 12-01 11:00", "7 Last 12-10 17:58", "7 Day2 12-02 17:58",
                                                     "7 Left3 12-07 17:58", "7 Left5 12-05 17:58"}));
    const auto notifications =
        Type->GetFeature<Events::Core::IEventTypeFeatureNotifications>()->GetNotifications().value_or(
            std::vector<Events::Core::EventNotificationData>{});
    ASSERT_EQ(notifications.size(), 5U);
    EXPECT_EQ(notifications[0].NotificationId, "holiday_notiffication_start_");
    EXPECT_EQ(notifications[1].NotificationId, "holiday_notiffication_1dayleft_");
    EXPECT_EQ(notifications[2].NotificationId, "holiday_notiffication_day_2_");
    EXPECT_EQ(notifications[3].NotificationId, "holiday_notiffication_3daysleft_");
    EXPECT_EQ(notifications[4].NotificationId, "holiday_notiffication_5daysleft_");

    // Later that day the start reminder stops at 20:58; the next day it is gone,
    // and reminders whose moment has passed go too.
    struct Case {
        int day, hour, minute;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {1,
         19,
         50,
         {"7 Start 12-01 20:50", "7 Last 12-10 17:58", "7 Day2 12-02 17:58", "7 Left3 12-07 17:58",
          "7 Left5 12-05 17:58"}},
        {1, 20, 10, {"7 Last 12-10 17:58", "7 Day2 12-02 17:58", "7 Left3 12-07 17:58", "7 Left5 12-05 17:58"}},
        {1, 23, 30, {"7 Last 12-10 17:58", "7 Day2 12-02 17:58", "7 Left3 12-07 17:58", "7 Left5 12-05 17:58"}},
        {3, 9, 0, {"7 Last 12-10 17:58", "7 Left3 12-07 17:58", "7 Left5 12-05 17:58"}},
    };
    for (const auto& c : cases) {
        At(12, c.day, c.hour, c.minute);
        EXPECT_EQ(Reminders(), c.want) << c.day << " " << c.hour << ":" << c.minute;
    }

    // Past the finish moment the event asks for nothing.
    At(12, 11, 10, 0);
    EXPECT_EQ(Reminders(), std::vector<std::string>{});
}

TEST_P(PreparationNotificationsTest, TheLastDayIsTheFinishDayOnlyWhenTheFinishIsAfterTwoToSix) {
    // Finish 12-04 18:30 and 12-04 17:58.
    Launch({Configured(7, 3 * Day + 8 * 3600 + 30 * 60), Configured(8, 3 * Day + 7 * 3600 + 58 * 60)});
    Live(7)->EventData().SetEventScreenShown(true);
    Live(8)->EventData().SetEventScreenShown(true);
    const auto reminders = Reminders();
    EXPECT_NE(std::find(reminders.begin(), reminders.end(), "7 Last 12-04 17:58"), reminders.end());
    EXPECT_NE(std::find(reminders.begin(), reminders.end(), "8 Last 12-03 17:58"), reminders.end());
}

TEST_P(PreparationNotificationsTest, OneReminderPerDayTheLowerPriorityWinningAndTheEarlierEventOnEqualOnes) {
    // Event 8 ends 12-06 10:00: its last day 12-05 takes the day from event
    // 7's five-days-left reminder; its start, day-2 and three-days-left
    // reminders find the day already held by as good a reminder of event 7.
    Launch({Configured(7, 10 * Day), Configured(8, 5 * Day)});
    EXPECT_EQ(Reminders(), (std::vector<std::string>{"7 Start 12-01 11:00", "7 Last 12-10 17:58", "7 Day2 12-02 17:58",
                                                     "7 Left3 12-07 17:58", "8 Last 12-05 17:58"}));
}

TEST_P(PreparationNotificationsTest, AnEventWithoutItsTextsAsksForNoBlankReminderAndLeavesItsDaysFree) {
    // Event 7 has no texts; event 8's reminders take the days 7 would have held.
    Launch({Configured(7, 10 * Day), Configured(8, 10 * Day)}, {7});
    EXPECT_EQ(Reminders(), (std::vector<std::string>{"8 Start 12-01 11:00", "8 Last 12-10 17:58", "8 Day2 12-02 17:58",
                                                     "8 Left3 12-07 17:58", "8 Left5 12-05 17:58"}));
}

INSTANTIATE_TEST_SUITE_P(Zones, PreparationNotificationsTest, ::testing::ValuesIn(Engine::Testing::SampleZones),
                         [](const auto& info) { return Engine::Testing::ZoneTestName(info.param); });

}  // namespace
}  // namespace Quillfern::Event::Preparation::Testing
