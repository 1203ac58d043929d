// The screen analytics of opened windows over a recording analytics sink:
// which event screen the menu reports and from where, and the quest event's
// screens in the game scene.

#include "game/app/scenes/window_opened_analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/app/utils/window_info_provider.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/testing/memory_stores.h"

namespace Harrowdeck::App {
namespace {

// Builds the analytics over in-memory services, without the app's own. Deeplinks stays null, so no
// case here takes the deep-link branch, and the hub writes into sink, which the tests read back
// through Sent.
class WindowOpenedAnalyticsTest : public ::testing::Test {
protected:
    WindowOpenedAnalyticsTest() {
        services.Hub = std::make_shared<Events::EventManagerHarrowdeck>(sink, clock);
        services.Openings = std::make_shared<Session::ScreenOpenedCountProvider>(values);
        services.Windows = windows;
    }

    // Each event sent, as "name key=value..." over its screen, action and placement.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& event : sink.Events) {
            std::string line = event.Name;
            // The keys are read in this fixed order, whatever order the event holds them in, so
            // expected lines put screen or action before placement. A missing key or a value that
            // is not a string adds nothing.
            for (const char* key : {"screen", "action", "placement"}) {
                if (const auto* value = event.Find(key); value && std::holds_alternative<std::string>(*value))
                    line += std::string(" ") + key + "=" + std::get<std::string>(*value);
            }
            sent.push_back(line);
        }
        return sent;
    }

    Session::Testing::RecordingAnalyticsSink sink;
    Session::Testing::FixedClock clock;
    Session::Testing::MemoryValueStore values;
    std::shared_ptr<WindowInfoProvider> windows = std::make_shared<WindowInfoProvider>(nullptr);
    // Declared last, so it is destroyed first and releases its hub and counter while the sink,
    // clock and values still exist.
    WindowAnalyticsServices services;
};

TEST_F(WindowOpenedAnalyticsTest, TheMenuReportsAnEventScreenOnceFromWhereThePlayerCame) {
    struct Case {
        const char* name;
        const char* viewType;
        const char* previous;
        std::vector<std::string> sent;
    };
    // Both strings are matched by substring after lowercasing. "preparation_popup" contains
    // "preparation", so it counts as inside that event and sends nothing. "tutorial_end" contains
    // "tutorial", which the story book's row turns into the main screen, with a tap, while the
    // preparation row drops it. "BramblerunWelcomePopup" names an event but lacks "screen", so it
    // stops before the table is searched.
    const Case cases[] = {
        {"from the main screen: the tap and the display",
         "BramblerunEventScreenVc",
         "main_screen",
         {"g_screen_action action=bramble_quest placement=main_screen",
          "g_screen screen=bramble_quest placement=main_screen"}},
        {"back from the event's win screen",
         "BramblerunEventScreenVc",
         "bramble_win_screen",
         {"g_screen screen=bramble_quest placement=win_screen"}},
        {"from a screen of the event itself", "EventPreparationScreenVc", "preparation_popup", {}},
        {"from another screen",
         "EventPreparationScreenVc",
         "settings",
         {"g_screen screen=event_preparation placement=settings"}},
        {"the story book from the tutorial",
         "BookStoryScreenVc",
         "tutorial_end",
         {"g_screen_action action=storybook placement=main_screen", "g_screen screen=storybook placement=main_screen"}},
        {"the story book's tutorial is only the book's", "EventPreparationScreenVc", "tutorial", {}},
        {"not a screen", "BramblerunWelcomePopup", "main_screen", {}},
        {"no screen before it", "BramblerunEventScreenVc", "", {}},
        {"no event's screen", "SettingsScreenVc", "main_screen", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.Events.clear();
        // Where the player came from is the previous argument, not the current placement, so the
        // placement an earlier case left behind does not change which branch a later one takes.
        WindowOpenedAnalytics(services).ProcessEventsAnalytics(c.viewType, c.previous);
        EXPECT_EQ(Sent(), c.sent);
    }
}

TEST_F(WindowOpenedAnalyticsTest, TheGameSceneReportsTheQuestScreenFromOutsideTheEventAndItsWinScreenFromTheQuest) {
    const WindowOpenedAnalytics analytics(services);
    analytics.ProcessBrambleAnalytics("BramblerunEventScreenVc", "game_screen");
    analytics.ProcessBrambleAnalytics("BramblerunEventScreenVc", "event_screen");
    analytics.ProcessBrambleAnalytics("BramblerunEventScreenVc", "");
    // Three calls give one event: "event_screen" is refused because it contains "event", and the
    // empty placement returns at once.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"g_screen screen=bramble_quest placement=game_screen"}));

    sink.Events.clear();
    // The win step looks at the screen id held by the windows provider, not at the view type.
    // "EventsCoreWinScreenVc" has no "bramble" in it, so the quest's own display is skipped, and
    // of the two calls only the one placed at "bramble_quest" reports.
    windows->SetCurrentScreenId("bramble_win_screen");
    analytics.ProcessBrambleAnalytics("EventsCoreWinScreenVc", "bramble_quest");
    analytics.ProcessBrambleAnalytics("EventsCoreWinScreenVc", "game_screen");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"g_screen screen=win_screen placement=bramble_quest"}));
}

}  // namespace
}  // namespace Harrowdeck::App
