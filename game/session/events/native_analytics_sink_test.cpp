/*
 * Sends three events through the real hub and sink into the fixture's native log and compares the
 * JSON recorded there. Together they cover escaping, bare numbers, empty texts and parameter
 * order.
 */
#include "game/session/events/native_analytics_sink.h"

#include <gtest/gtest.h>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Harrowdeck::Events {
namespace {

class NativeAnalyticsSinkTest : public Quillfern::Native::Testing::NativeSdkFixture {};

TEST_F(NativeAnalyticsSinkTest, HubEventsReachTheStandInLogAsTypedJson) {
    Install();
    NativeAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    EventManagerHarrowdeck hub(sink, clock);
    hub.SendGameHandledException("config", ExceptionReason::invalid_value, "level_id",
                                 "invalid value for level id = x\"y");
    AnalyticsGameInfo game;
    game.Mode = Session::GameMode::HighScore;
    game.ScoreMode = Session::ETypeScore::HighScore;
    game.LevelNumber = 9;
    game.Placement = "previous_stage";
    hub.SendGameMessage(game, "ads_animation");
    // Segment 7 is reported as 8, and the -1 for the old segment as an empty text.
    hub.SendGSegmentGet(-1, 7, 1, Session::DrawMode::Draw1);
    // The log is read only after the native side has finished its pending work.
    Sdk->WaitIdle();
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].first, "game_handled_exception");
    EXPECT_EQ(events[0].second, R"({"module":"game","source":"config","reason":"invalid_value","object":"level_id",)"
                                R"("message":"invalid value for level id = x\"y"})");
    EXPECT_EQ(events[1].second, R"({"type":"ads_animation","content_id":9})");
    EXPECT_EQ(events[2].second, R"({"new_seg":8,"old_seg":"","recalc_count":1,"category":"Draw1"})");
}

}  // namespace
}  // namespace Harrowdeck::Events
