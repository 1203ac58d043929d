// Local notifications over the stand-in SDK's notification tray: the
// 600-second rule by priority, text ids, the permission, and the focus
// listener's scheduling and clearing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/testing/scoped_time_zone.h"
#include "game/adapters/notifications/android_notification_adapter.h"
#include "game/adapters/notifications/application_focus_listener_notification_adapter.h"
#include "game/adapters/notifications/feature_notification_adapters.h"
#include "game/adapters/notifications/harrowdeck_notification_adapter.h"
#include "game/adapters/notifications/local_notifications_priorities.h"
#include "game/adapters/notifications/test_notify.h"
#include "nativesdk/notification_tray.h"
#include "sdk/core/extensions/date_time_ext.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/native/utils/quill_utils.h"

namespace Harrowdeck::Adapters::Notifications {
namespace {

using P = LocalNotificationsPriorities;

class NotificationsTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    // Start binds the utilities in the wrapper context, which outlives a test: each test
    // leaves it empty for the next one's binding.
    void TearDown() override {
        // Released from the outermost object inwards, as the facade shares the adapter and the
        // adapter shares the device. The wrapper context is emptied next and the base fixture goes
        // last.
        facade.reset();
        adapter.reset();
        device.reset();
        utils.reset();
        Quillfern::Native::WrapperContext::Reset();
        NativeSdkFixture::TearDown();
    }
    // The stand-in with the permission answer, and the adapters over it, the permission asked.
    void Start(bool permission = true) {
        Settings.NotificationPermission = permission;
        Install();
        utils = Quillfern::Native::QuillUtils::Create();
        utils->Initialize();
        device = std::make_shared<AndroidNotificationAdapter>(utils);
        adapter = std::make_shared<HarrowdeckNotificationAdapter>(device);
        adapter->RequestNotificationsPermission();
        // The request may finish on the SDK's own time; waiting here settles the answer before a
        // test reads it or posts.
        Sdk->WaitIdle();
        facade = std::make_shared<NotificationsScheduleFacade>();
        // No localization is needed, because these tests bring their own texts.
        facade->Init(adapter, std::make_shared<NotificationParametersFactory>(nullptr, NotificationConfig{}), {});
    }
    // Reads the tray itself, in its own order, as "title@time"; this shows what the device holds,
    // not what the adapter believes.
    [[nodiscard]] std::vector<std::string> Posted() const {
        std::vector<std::string> out;
        for (const auto& item : NativeSdk::NotificationTray(Folder).Scheduled())
            out.push_back(item["title"].get<std::string>() + "@" + item["fire_time"].get<std::string>());
        return out;
    }
    static NotificationParametersModel At(const std::string& title, int hour, int minute, int second, int priority,
                                          int id = 0) {
        NotificationParametersModel model;
        // Without a given id the time of day makes one: 18:58:00 becomes 185800. Reminders at
        // different times thus get different ids, while two at the same time need explicit ones.
        model.Id = id ? id : hour * 10000 + minute * 100 + second;
        model.Title = title;
        model.Date = Engine::DateTime(2027, 3, 4, hour, minute, second);
        model.Priority = priority;
        return model;
    }

    std::shared_ptr<Quillfern::Native::QuillUtils> utils;
    std::shared_ptr<AndroidNotificationAdapter> device;
    std::shared_ptr<HarrowdeckNotificationAdapter> adapter;
    std::shared_ptr<NotificationsScheduleFacade> facade;
};

// Covers both orders of arrival, a tie, the exact edge of the window and a newcomer close to two
// reminders.
TEST_F(NotificationsTest, WithinSixHundredSecondsOnlyTheHighestPriorityIsPosted) {
    Start();
    ASSERT_TRUE(device->IsPermissionGranted());
    struct Case {
        const char* what;
        std::vector<NotificationParametersModel> added;
        std::vector<std::string> posted;
    };
    // In the first two cases 18:58 and 19:05 are 420 seconds apart, so rank 7 beats rank 1 in
    // either order. In the last, "low" and "high" are 660 seconds apart and coexist; "new" is 360
    // seconds from "low" and 300 from "high", and its rank 3 lies between their 1 and 6.
    const std::vector<Case> cases = {
        {"live-ops first",
         {At("liveops", 18, 58, 0, P::LiveopsModule), At("daily", 19, 5, 0, P::DcModule)},
         {"liveops@03/04/2027 18:58:00"}},
        {"daily first, replaced",
         {At("daily", 19, 5, 0, P::DcModule), At("liveops", 18, 58, 0, P::LiveopsModule)},
         {"liveops@03/04/2027 18:58:00"}},
        {"equal priority 599 s apart: the first wins",
         {At("a", 10, 0, 0, P::EventsCore), At("b", 10, 9, 59, P::EventsCore)},
         {"a@03/04/2027 10:00:00"}},
        {"600 s apart: both",
         {At("a", 10, 0, 0, P::EventsCore), At("b", 10, 10, 0, P::EventsCore)},
         {"a@03/04/2027 10:00:00", "b@03/04/2027 10:10:00"}},
        // Close to both scheduled ones, it is compared with the first only: it
        // replaces "low" and is posted beside "high", which it would not beat.
        {"only the first close one counts",
         {At("low", 10, 0, 0, P::DcModule), At("high", 10, 11, 0, P::StoryBook), At("new", 10, 6, 0, P::EventsCore)},
         {"high@03/04/2027 10:11:00", "new@03/04/2027 10:06:00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one adapter and one tray, so a leftover from one would compete with the
        // reminders of the next.
        adapter->RemoveAllNotifications();
        for (const auto& model : c.added) adapter->AddNotification(model);
        EXPECT_EQ(Posted(), c.posted);
        // The adapter's list must shrink together with the tray: a replaced reminder left in it
        // would still block later ones.
        EXPECT_EQ(adapter->Scheduled().size(), c.posted.size());
    }
}

TEST_F(NotificationsTest, ATextIdIsPostedAndCancelledUnderItsHash) {
    Start();
    // The number 5 is given to show that it is ignored: the tray must hold the hash of the text id
    // instead.
    auto model = At("quest", 12, 0, 0, P::EventFirstTryChallenge, 5);
    model.StringId = "bramble_day_2";
    adapter->AddNotification(model);
    const auto id = AndroidNotificationAdapter::IdOf("bramble_day_2");
    // The hash must fit the tray's numeric id without going negative.
    EXPECT_GE(id, 0);
    ASSERT_EQ(NativeSdk::NotificationTray(Folder).Scheduled().size(), 1u);
    EXPECT_EQ(NativeSdk::NotificationTray(Folder).Scheduled()[0]["id"], id);
    EXPECT_EQ(NativeSdk::NotificationTray(Folder).Scheduled()[0]["channel"], "channel_id");

    // A higher reminder in its window cancels it by its text id.
    adapter->AddNotification(At("liveops", 12, 1, 0, P::LiveopsModule, 9));
    // The two are 60 seconds apart and rank 7 beats rank 5. Had the cancel used the number 5
    // instead of the hash, the quest reminder would still be listed.
    EXPECT_EQ(Posted(), (std::vector<std::string>{"liveops@03/04/2027 12:01:00"}));
    adapter->RemoveNotification("");
    // The id 9 was passed to At explicitly, so it takes the place of the derived 120100.
    adapter->RemoveNotification(9);
    EXPECT_TRUE(Posted().empty());

    const auto channels = NativeSdk::NotificationTray(Folder).Channels();
    // Two reminders were posted by now, yet there is one channel: posting again does not add
    // another.
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0]["id"], "channel_id");
    EXPECT_EQ(channels[0]["importance"], 4);
}

// The adapter's list and the tray differ here, so the list alone does not prove that a reminder
// will be shown.
TEST_F(NotificationsTest, WithoutThePermissionRemindersAreListedButNotPosted) {
    Start(false);
    EXPECT_FALSE(device->IsPermissionGranted());
    adapter->AddNotification(At("daily", 19, 0, 0, P::DcModule));
    EXPECT_TRUE(Posted().empty());
    EXPECT_EQ(adapter->Scheduled().size(), 1u);
}

// Losing focus asks the sources in turn and gaining it empties both the tray and the adapter's
// list. The leftover "old" is put straight into the tray, so the adapter has no record of it.
TEST_F(NotificationsTest, LosingFocusSchedulesTheFeaturesByPriorityAndGainingItClearsEverything) {
    Start();
    // A reminder an earlier run left on the device.
    NativeSdk::NotificationTray(Folder).Post({{"id", 77}, {"title", "old"}, {"fire_time", "01/01/2027 00:00:00"}});

    auto daily = std::make_shared<DailyChallenge::HarrowdeckDailyChallengesNotificationAdapter>();
    daily->Init(ScheduleThrough(facade));
    // The daily challenge answers its request with its reminders.
    auto answer = daily->NotificationsRequest().Subscribe([&] {
        Quillfern::DailyChallenge::NotificationData near;
        near.Id = 1;
        near.Title = "Daily";
        near.Body = "Play today's deal";
        near.TimeToShow = Engine::DateTime(2027, 3, 4, 19, 5, 0);
        Quillfern::DailyChallenge::NotificationData next = near;
        next.Id = 2;
        next.TimeToShow = Engine::DateTime(2027, 3, 5, 19, 5, 0);
        daily->AddNotifications({near, next});
    });
    auto liveOps = std::make_shared<HarrowdeckLiveOpsNotificationAdapter>(facade, [] {
        return std::vector<LiveOpsReminder>{{3, "Live event", "ends soon", Engine::DateTime(2027, 3, 4, 18, 58, 0), 0}};
    });
    // The events source gets an expired wrapper and must add no reminder rather than fail.
    ApplicationFocusListenerNotificationAdapter focus(
        facade, {std::make_shared<HarrowdeckDailyChallengeNotificationRequest>(daily), liveOps,
                 std::make_shared<HarrowdeckEventsCoreNotificationAdapter>(
                     facade, std::weak_ptr<Events::HarrowdeckEventsCoreWrapper>{})});

    focus.OnApplicationFocusChanged(false);
    // The daily reminder of 4 March at 19:05 is 420 seconds from the live-ops one at 18:58 and
    // loses to its higher rank. The one of 5 March has no rival and stays. "old" remains because
    // scheduling does not clear the tray.
    EXPECT_EQ(Posted(), (std::vector<std::string>{"old@01/01/2027 00:00:00", "Daily@03/05/2027 19:05:00",
                                                  "Live event@03/04/2027 18:58:00"}));
    // Two against the tray's three: "old" was never added through the adapter.
    ASSERT_EQ(adapter->Scheduled().size(), 2u);
    EXPECT_EQ(adapter->Scheduled()[1].Priority, P::LiveopsModule);

    focus.OnApplicationFocusChanged(true);
    // "old" is gone as well, so clearing covers the whole tray and not just the reminders the
    // adapter listed.
    EXPECT_TRUE(Posted().empty());
    EXPECT_TRUE(adapter->Scheduled().empty());
}

// The debug component posts the facade's ten test reminders straight to the device; over the mock adapter
// nothing reaches the device.
TEST_F(NotificationsTest, TheDebugRefreshPostsTenTestRemindersAndTheMockAdapterPostsNone) {
    Start();
    Engine::World world;
    auto object = Engine::GameObject::Create("Debug");
    auto notify = object->AddComponent<TestNotify>();
    notify->Refresh();  // no facade yet: nothing
    EXPECT_TRUE(Posted().empty());

    auto direct = std::make_shared<NotificationsScheduleFacade>();
    // The facade goes straight to the device adapter. The ten reminders share rank 0 and lie at
    // most 540 seconds apart, so under the 600-second rule of the priority adapter only the first
    // would stay.
    direct->Init(device, std::make_shared<NotificationParametersFactory>(nullptr, NotificationConfig{}), {});
    // The component holds a bare pointer, so the facade must live as long as the component may be
    // refreshed.
    notify->Facade = direct.get();
    notify->Refresh();
    const auto posted = Posted();
    ASSERT_EQ(posted.size(), 10u);
    for (const auto& item : posted) EXPECT_EQ(item.rfind("Title test@", 0), 0u) << item;

    // Cleared while the device adapter is still in place: the mock's own clearing does not reach
    // the tray, and the ten reminders would make the last check fail.
    direct->ClearAllNotifications();
    direct->Init(std::make_shared<MockNotificationAdapter>(),
                 std::make_shared<NotificationParametersFactory>(nullptr, NotificationConfig{}), {});
    notify->Refresh();
    EXPECT_TRUE(Posted().empty());
}

// The events hand a reminder's local clock time over as the unix seconds of that clock value; in every zone
// the device is asked for that same clock time, and "one hour from now" stays ahead of now.
TEST(EventReminderClockTimeTest, TheEventsClockTimeComesBackUnchangedInEveryZone) {
    using Engine::DateTime;
    using Engine::DateTimeKind;
    using Quillfern::Extensions::SystemDateTimeUnixExt;
    for (const char* zone : Engine::Testing::SampleZones) {
        SCOPED_TRACE(zone);
        Engine::Testing::ScopedTimeZone scoped(zone);
        // The reminder is 59 minutes 30 seconds after this moment, less than the offset of many
        // zones, so a shift by the zone would show.
        const DateTime now(2027, 3, 4, 16, 58, 30, 0, DateTimeKind::Local);
        const DateTime reminder(2027, 3, 4, 17, 58, 0, 0, DateTimeKind::Local);
        const DateTime shown = EventReminderClockTime(SystemDateTimeUnixExt::ToUnixTimestamp(reminder));
        // If the seconds were taken for a true UTC instant, a zone at UTC+3 would show 20:58
        // instead of 17:58.
        EXPECT_EQ(shown.ToInvariantString(), "03/04/2027 17:58:00");
        EXPECT_EQ(shown.Kind(), DateTimeKind::Local);
        // The same mistake in a zone at UTC-5 would give 12:58, a time already past.
        EXPECT_GT(shown, now);
        EXPECT_EQ(shown.ToUniversalTime(), reminder.ToUniversalTime()) << "the same instant on the device";
    }
}

TEST(LocalNotificationsPrioritiesTest, EventTypesTakeTheirFeaturesPriority) {
    // Ranks are written as plain numbers, so renumbering a constant fails here. Types 102 and 0
    // have no case of their own and take the default, 3.
    const std::pair<std::uint32_t, int> cases[] = {{107, 7}, {108, 7}, {103, 6}, {106, 5}, {101, 4}, {102, 3}, {0, 3}};
    for (const auto& [type, priority] : cases) {
        SCOPED_TRACE(type);
        EXPECT_EQ(LocalNotificationsPriorities::OfEventType(type), priority);
    }
}

}  // namespace
}  // namespace Harrowdeck::Adapters::Notifications
