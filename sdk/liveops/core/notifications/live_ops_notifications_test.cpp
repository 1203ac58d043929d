/*
 * The notification tests feed hand-made inputs to ComputeNotifications and compare short text
 * descriptions of the result, so the schedule is checked without a live event. Another test drives
 * the notifier itself through its two callbacks to see when it declines to answer. The sound tests
 * register a small table of clips and ask the playback controller what is playing after each
 * placement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_notifier.h"
#include "sdk/liveops/core/notifications/live_ops_sub_controller_sounds.h"
#include "sdk/net/qfr/qfr_format.h"
#include "sdk/services/sound/playback_controller.h"

namespace LiveOps {
namespace {

using Engine::DateTime;
using Localization::LiveOpsLKeys;
using State = LiveOpsEventState;

constexpr int Day = 86400;

// "title@day priority" for each notification, day counted from 1 December.
std::vector<std::string> Describe(const std::vector<NotificationData>& list) {
    std::vector<std::string> out;
    for (const auto& n : list) {
        // These are EXPECT checks because ASSERT macros cannot be used in a function that returns
        // a value.
        EXPECT_EQ(n.TimeToShow.Hour(), 18);
        EXPECT_EQ(n.TimeToShow.Minute(), 58);
        // Subtracting 1 turns the day of the month into an offset from the start: 3 December gives
        // 2. This works only while the dates stay within December.
        out.push_back(n.Title + "@" + std::to_string(n.TimeToShow.Day() - 1) + " " + std::to_string(n.Priority));
    }
    return out;
}

// Cuts a key name down to its middle part. For "liveops_notiffication_day_2_title" the prefix is
// 22 characters long and rfind stops at the last underscore, which leaves "day_2" with its inner
// underscore intact.
std::string Translate(LiveOpsLKeys key) {
    const std::string name = Localization::KeyName(key);
    const auto from = std::string("liveops_notiffication_").size();
    return name.substr(from, name.rfind('_') - from);
}

TEST(LiveOpsNotifierTest, NotificationsFollowStateFlagsDurationAndClashes) {
    const DateTime start(2026, 12, 1, 7, 0, 0);
    struct Case {
        const char* name;
        DateTime now;
        // Fractional so that a case can end partway through a day: 3.9 days counts as three whole
        // days in the schedule, while the finish falls on 5 December at 04:36.
        double days;
        State state;
        bool universal, screen, done;
        std::vector<std::string> expected;
    };
    // Before 18:58, so the slot on the start day is still ahead.
    const DateTime noon(2026, 12, 1, 12, 0, 0);
    // Expected lists are in the order of the schedule's table, not by time. In the first case
    // seven days put 1 day left on day 6, 3 days left on day 4 and 5 days left on day 2; 1 day
    // left is then missing because no level is done. In the second the opened screen removes the
    // start and the finished level brings 1 day left back.
    const std::vector<Case> cases = {
        {"seven days, nothing done yet",
         noon,
         7,
         State::Started,
         false,
         false,
         false,
         {"start@0 5", "day_2@1 3", "3daysleft@4 2", "5daysleft@2 1"}},
        {"seven days, screen opened and a level done",
         noon,
         7,
         State::Started,
         false,
         true,
         true,
         {"1dayleft@6 4", "day_2@1 3", "3daysleft@4 2", "5daysleft@2 1"}},
        {"asked after 18:58 on the start day",
         DateTime(2026, 12, 1, 19, 0, 0),
         7,
         State::Started,
         false,
         false,
         false,
         {"day_2@1 3", "3daysleft@4 2", "5daysleft@2 1"}},
        {"universal gets start and 1 day left only",
         noon,
         7,
         State::Started,
         true,
         false,
         true,
         {"start@0 5", "1dayleft@6 4"}},
        {"idle gets the start only, screen or not", noon, 7, State::Idle, false, true, true, {"start@0 5"}},
        // D = 3: 1 day left on day 2, 3 days left on day 0 under the start.
        {"3.9 days: start keeps its slot",
         noon,
         3.9,
         State::Started,
         false,
         false,
         true,
         {"start@0 5", "1dayleft@2 4", "day_2@1 3"}},
        {"3.9 days: start's failed condition frees nothing",
         noon,
         3.9,
         State::Started,
         false,
         true,
         true,
         {"1dayleft@2 4", "day_2@1 3"}},
        // Day 1 holds both 1 day left (higher) and day 2; no level done: both go.
        {"two days, no level done", noon, 2, State::Started, false, true, false, {}},
        {"won events get the start only", noon, 7, State::Won, false, false, true, {"start@0 5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationInputs in;
        in.Now = c.now;
        in.Start = start;
        in.DurationSeconds = static_cast<int>(c.days * Day);
        // The cast makes the multiplication run in 64 bits, since a week counted in ticks is too
        // large for an int.
        in.Finish = DateTime(start.Ticks() + static_cast<std::int64_t>(in.DurationSeconds) * DateTime::TicksPerSecond);
        in.State = c.state;
        in.IsUniversal = c.universal;
        in.ScreenOpened = c.screen;
        in.HasDoneLevels = c.done;
        // The comparison covers order as well as content, so reordering the table in
        // ComputeNotifications would break these cases.
        EXPECT_EQ(Describe(ComputeNotifications(in, Translate)), c.expected);
    }
}

TEST(LiveOpsNotifierTest, IdsAreTheTitleKeysHashAndTextsTheBodies) {
    NotificationInputs in;
    in.Now = DateTime(2026, 12, 1, 12, 0, 0);
    in.Start = DateTime(2026, 12, 1, 7, 0, 0);
    in.Finish = DateTime(2026, 12, 8, 7, 0, 0);
    in.DurationSeconds = 7 * Day;
    const auto list = ComputeNotifications(in, [](LiveOpsLKeys key) { return Localization::KeyName(key); });
    // Only the start notification passes with the state left at its default. The check is an
    // ASSERT because the lines after it index the first element.
    ASSERT_EQ(list.size(), 1u);
    // The id is hashed from the title's key name. The translator here returns key names, which is
    // why the title and the hashed text coincide.
    EXPECT_EQ(list[0].Id, Quillfern::QFR::HashValue::Hash(std::string_view("liveops_notiffication_start_title")));
    EXPECT_EQ(list[0].Title, "liveops_notiffication_start_title");
    EXPECT_EQ(list[0].Text, "liveops_notiffication_start_body");
}

TEST(LiveOpsNotifierTest, NothingWhileDisabledOrWithoutACurrentEvent) {
    bool enabled = false;
    int asked = 0;
    // Both lambdas capture by reference, so changing enabled later affects the notifier already
    // built.
    LiveOpsSubControllerNotifier notifier([&] { return enabled; },
                                          [&]() -> const LiveOpsEvent* {
                                              ++asked;
                                              return nullptr;
                                          });
    EXPECT_FALSE(notifier.GetNotifications());
    // While disabled, the notifier must not even ask for the current event; once enabled it asks
    // exactly once and accepts null as no event.
    EXPECT_EQ(asked, 0);
    enabled = true;
    EXPECT_FALSE(notifier.GetNotifications());
    EXPECT_EQ(asked, 1);
}

// The playback controller is reached through static calls, so its state would carry over from one
// test to the next without the shutdown in TearDown.
class LiveOpsSoundsTest : public ::testing::Test {
protected:
    void TearDown() override { Quillfern::SoundEngine::PlaybackController::Shutdown(); }
    static std::shared_ptr<Quillfern::SoundEngine::SoundEngineSettingsDynamic> Table() {
        auto clip =
            std::make_shared<Quillfern::SoundEngine::AudioClip>(Quillfern::SoundEngine::AudioClip{"clip", 1.0, ""});
        std::vector<Quillfern::SoundEngine::SoundModel> models;
        // The ids must match those SoundId returns for the placements. All three models share one
        // clip, which suffices because playing sounds are counted by id.
        for (const char* id : {"lo_click", "lo_trophy", "lo_win"}) models.push_back({id, 0, {{clip}}});
        return std::make_shared<Quillfern::SoundEngine::SoundEngineSettingsDynamic>(
            std::move(models), std::vector<Quillfern::SoundEngine::MusicPlaylist>{}, 10);
    }
    static int Playing(const char* id) {
        return Quillfern::SoundEngine::PlaybackController::GetPlayingSounds(std::string(id));
    }
    // Being a fixture member, the pump exists before the test body and is destroyed only after
    // TearDown has shut playback down.
    Engine::FramePump Pump;
};

TEST_F(LiveOpsSoundsTest, EachPlacementPlaysItsSoundOnceAndTheTableOnlyWhenAsked) {
    LiveOpsSubControllerSounds sounds([] { return true; });
    LiveOpsSettings settings;
    sounds.Initialize(settings, Table());
    LiveOpsSubControllerSounds::PlaySound(SoundPlacement::TrophySound);
    EXPECT_EQ(Playing("lo_trophy"), 0) << "the module's table is not registered without the setting";

    settings.UseCustomSoundAsset = true;
    // The same object is initialized again, this time with the setting on, and now the table gets
    // registered.
    sounds.Initialize(settings, Table());
    for (const auto& [placement, id] :
         std::vector<std::pair<SoundPlacement, const char*>>{{SoundPlacement::ButtonClick, "lo_click"},
                                                             {SoundPlacement::TrophySound, "lo_trophy"},
                                                             {SoundPlacement::WinSound, "lo_win"}}) {
        SCOPED_TRACE(id);
        LiveOpsSubControllerSounds::PlaySound(placement);
        // For the trophy, a count of 1 also shows that the earlier attempt without a table left
        // nothing waiting to play.
        EXPECT_EQ(Playing(id), 1);
    }
    // SoundId has no sound for this value, so PlaySound has to get through it without a crash.
    LiveOpsSubControllerSounds::PlaySound(static_cast<SoundPlacement>(3));
    EXPECT_EQ(LiveOpsSubControllerSounds::SoundId(static_cast<SoundPlacement>(3)), nullptr);
}

}  // namespace
}  // namespace LiveOps
