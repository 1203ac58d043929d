// The quest's framework features through the real events controller on the
// test clock: ordinary games counted by events without their own sequence
// (also one win after a timeout), deep links and the pre-win animation
// opening the event screen through the UI sub-controller, which of the
// event's finish states may open its screen from where, and the win-screen
// colours' report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/events/core/banners_adapter/event_deeplink.h"
#include "sdk/events/types/quest/controller/testing/bramblerun_course_fixture.h"

namespace Quillfern::Events::Bramblerun {
namespace {

using namespace Testing;

// The event screen as the screen module will open it: every request is kept.
class RecordingScreens final : public IBramblerunEventScreens {
public:
    // Settings are stored by copy, so a test can read them and run their OnAnimationDone after the
    // call has returned. The true result tells the UI sub-controller that the screen opened.
    bool OpenEventScreen(UI::IWindowsManager* /*windows*/, const BramblerunEventScreenSettings& settings) override {
        Opened.push_back(settings);
        return true;
    }
    void CloseEventScreen(UI::IWindowsManager* /*windows*/) override { ++Closed; }

    std::vector<BramblerunEventScreenSettings> Opened;
    int Closed = 0;
};

class BramblerunFeaturesTest : public BramblerunCourseFixture {
protected:
    void SetUp() override {
        BramblerunCourseFixture::SetUp();
        // The real packages service: the event screen reads its settings from the resources package.
        Restart(true);
        // Every Restart here is followed by handing the recorder over again, in RestartWith too,
        // so screen requests keep landing in Screens.
        Type->Ui.SetEventScreens(&Screens);
    }
    // Both options are set before Restart so that the restarted type is built with them. preWin
    // defaults to false, so a call that names only modes also turns the animation off.
    void RestartWith(std::vector<int> countedModes, bool preWin = false) {
        CountedGameModes = std::move(countedModes);
        ShowPreWinAnimation = preWin;
        Restart(true);
        Type->Ui.SetEventScreens(&Screens);
    }
    // Launched events; `sequence` says which play their own level sequence.
    std::vector<std::shared_ptr<BramblerunEvent>> Launch(const std::vector<bool>& sequence,
                                                         std::uint32_t duration = 3600) {
        // Ids are the index plus one: Launch({true, false}) gives event 1 with its own sequence at
        // events[0] and event 2 without one at events[1]. One duration in seconds serves all of
        // them.
        std::vector<MasterConfigEvent> configs;
        for (std::uint32_t i = 0; i < sequence.size(); ++i) {
            configs.push_back(Quest(i + 1, duration));
            // Screen resources are put in place before the feed delivers the configs that refer to
            // them.
            PutScreenResources(configs.back());
        }
        Feed.ReceiveBytes(Body(configs));
        std::vector<std::shared_ptr<BramblerunEvent>> events;
        for (std::uint32_t i = 0; i < sequence.size(); ++i) {
            auto event = Type->Processor.GetEvent(i + 1);
            // The ASSERT macros return from the function without a value, so they cannot be used
            // in a helper that returns one. A missing event is recorded as a failure and skipped,
            // which shifts the later events down in the result.
            EXPECT_NE(event, nullptr);
            if (event == nullptr) continue;
            RegisterPackages(*event, sequence[i]);
            event->OnBannerShown();
            events.push_back(event);
        }
        return events;
    }
    // The game reports a finished ordinary game of `mode`.
    void Game(int mode, bool won) {
        auto feature = Type->GetFeature<Core::IEventTypeFeatureAnyLevels>();
        ASSERT_NE(feature, nullptr);
        // Each game reports its start before its result, so a lost game also checks that a start
        // alone adds no level.
        feature->AnyLevelStarted("deal", mode, 0);
        if (won) {
            feature->AnyLevelCompleted("deal", mode, 0, std::any{});
        } else {
            feature->AnyLevelLose("deal", mode, 0, std::any{});
        }
    }
    bool Deeplink(const std::string& link) {
        auto feature = Type->GetFeature<Core::IEventTypeFeatureDeeplink>();
        return feature != nullptr && feature->TryOpenByDeeplink(Core::EventDeeplink(link));
    }
    // "name key=value" lines of every analytics event called `name`.
    std::vector<std::string> Lines(const std::string& name, const std::vector<std::string>& keys) {
        // Lets the SDK finish its pending work first, so that an event sent just before the call
        // is among those read.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& [id, json] : Events()) {
            // The name only selects events and is not part of the output. A line holds just the
            // pairs, in the order of keys.
            if (id != name) continue;
            const auto e = nlohmann::json::parse(json);
            std::string line;
            for (const auto& key : keys) {
                // Strings are printed bare and other values as JSON text, while an absent key
                // becomes "-". A missing result thus reads "result=-" and differs from "result=0".
                const auto value = e.contains(key) ? (e[key].is_string() ? e[key].get<std::string>() : e[key].dump())
                                                   : std::string("-");
                line += (line.empty() ? "" : " ") + key + "=" + value;
            }
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> OpenedScreens() const {
        std::vector<std::string> out;
        for (const auto& s : Screens.Opened) {
            // Gives the id and the placement, then a word for each flag that is set, such as "1
            // g_event_winscreen win". The word "done" says that a completion callback was
            // attached, not that it has run.
            out.push_back(std::to_string(s.Ev->EventId()) + " " + s.Placement + (s.IsOpenFromWinScreen ? " win" : "") +
                          (s.IsPreWinScreen ? " prewin" : "") + (s.OnAnimationDone ? " done" : ""));
        }
        return out;
    }

    RecordingScreens Screens;
};

TEST_F(BramblerunFeaturesTest, OrdinaryGamesOfTheCountedModesAdvanceEveryRunningEventWithoutItsOwnSequence) {
    // With no list every mode counts, the quest's own mode included; a
    // sequence event takes its levels from the levels provider only.
    auto events = Launch({false, false, true});
    // Two wins in different modes take both any-levels events from 0 to 2, while the sequence
    // event stays at 0.
    Game(6, true);
    Game(0, true);
    EXPECT_EQ(events[0]->Progress().LevelsFinished(), 2U);
    EXPECT_EQ(events[1]->Progress().LevelsFinished(), 2U);
    EXPECT_EQ(events[2]->Progress().LevelsFinished(), 0U);

    // A loss puts the player out and starts the wait.
    Game(0, false);
    EXPECT_TRUE(events[0]->IsEventPaused());
    EXPECT_FALSE(events[2]->IsEventPaused());
}

TEST_F(BramblerunFeaturesTest, WithACountedListOnlyItsModesCount) {
    RestartWith({3});
    auto events = Launch({false});
    struct Case {
        int mode;
        std::uint32_t levelsAfter;
    };
    // The cases share one event, so levelsAfter is a running total: modes 0 and 6 leave it at 0,
    // then mode 3 raises it to 1.
    for (const auto& c : {Case{0, 0}, Case{6, 0}, Case{3, 1}}) {
        Game(c.mode, true);
        EXPECT_EQ(events[0]->Progress().LevelsFinished(), c.levelsAfter) << "mode " << c.mode;
    }
}

TEST_F(BramblerunFeaturesTest, OneWinAfterATimeoutStillCountsAndItsMarkIsSaved) {
    auto events = Launch({false}, 600);
    // Two of the three levels are won in time, so the one late win is enough to complete the
    // event.
    Game(0, true);
    Game(0, true);
    // 601 seconds pass the 600-second duration by one.
    Pump.StepFor(601, 5);
    auto event = Type->Processor.GetEvent(1);
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->GeneralState(), BramblerunGeneralState::Finished);
    ASSERT_EQ(event->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Timeout);

    // Neither a start nor a loss after the timeout counts; the first win does.
    Game(0, false);
    // The loss must leave LastChangeUsed unset, because that mark would use up the late win tested
    // next.
    EXPECT_EQ(event->Progress().LevelsFinished(), 2U);
    EXPECT_FALSE(event->MetaData()->HasFlag(BramblerunEventFlags::LastChangeUsed));
    Game(0, true);
    // The late win makes 2 + 1 = 3 levels, which also turns the finish reason from Timeout into
    // Complete.
    EXPECT_EQ(event->Progress().LevelsFinished(), 3U);
    EXPECT_EQ(event->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Complete);
    // Reads the saved state instead of the live event. With a single event launched, the front
    // entry is the right one.
    EXPECT_TRUE(CommonOnDisk().CachedEvents->front().HasFlag(BramblerunEventFlags::LastChangeUsed));
}

TEST_F(BramblerunFeaturesTest, ASecondWinAfterATimeoutChangesNothing) {
    Launch({false}, 600);
    Pump.StepFor(601, 5);
    Game(0, true);
    Game(0, true);
    auto event = Type->Processor.GetEvent(1);
    ASSERT_NE(event, nullptr);
    // Only the first of the two wins is counted. One level of three does not complete the event,
    // so the reason stays Timeout.
    EXPECT_EQ(event->Progress().LevelsFinished(), 1U);
    EXPECT_EQ(event->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Timeout);
}

TEST_F(BramblerunFeaturesTest, ALinkToAnEventInItsWaitOrToNoEventOpensNothingAndIsReportedRefused) {
    auto events = Launch({true, true});
    Play(*events[1], false);  // event 2 waits for its next try
    ASSERT_TRUE(events[1]->NextTryTimer().IsInNextTryTimeout());

    // Event 1 is running and not waiting, yet neither link falls back to it: a link that names an
    // id is answered for that id alone. Both refusals report uid 0, even though event 2 exists.
    for (const char* link : {"quest://bramble?eventid=2", "quest://bramble?eventid=12"}) {
        EXPECT_FALSE(Deeplink(link)) << link;
    }
    EXPECT_TRUE(Screens.Opened.empty());
    EXPECT_EQ(Lines("lo_deeplink", {"uid", "url", "result", "lo_type"}),
              (std::vector<std::string>{"uid=0 url=quest://bramble?eventid=2 result=0 lo_type=bramble-run",
                                        "uid=0 url=quest://bramble?eventid=12 result=0 lo_type=bramble-run"}));

    // Another type's target is left alone and not reported.
    EXPECT_FALSE(Deeplink("quest://liveops?eventid=1"));
    // The count is still the two lines from the refused links above.
    EXPECT_EQ(Lines("lo_deeplink", {"uid"}).size(), 2U);
}

TEST_F(BramblerunFeaturesTest, ALinkWithoutEventIdOpensTheFirstEventThatIsNotWaitingAndCanOpen) {
    // Event 1 waits for its next try, event 2 timed out, event 3 runs.
    const std::vector<MasterConfigEvent> configs{Quest(1, 3600), Quest(2, 600), Quest(3, 3600)};
    // Launch gives all events one duration, so this test, which needs event 2 to time out alone,
    // sets its events up by hand.
    for (const auto& config : configs) PutScreenResources(config);
    Feed.ReceiveBytes(Body(configs));
    for (std::uint32_t id = 1; id <= 3; ++id) {
        RegisterPackages(*Type->Processor.GetEvent(id));
        Type->Processor.GetEvent(id)->OnBannerShown();
    }
    Pump.StepFor(601, 5);
    // Event 1 loses only after the clock has moved. Its wait lasts a minute and would be over if
    // the 601 seconds came afterwards.
    Play(*Type->Processor.GetEvent(1), false);
    ASSERT_TRUE(Type->Processor.GetEvent(1)->NextTryTimer().IsInNextTryTimeout());
    ASSERT_EQ(Type->Processor.GetEvent(2)->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Timeout);

    EXPECT_TRUE(Deeplink("quest://bramble"));
    EXPECT_EQ(OpenedScreens(), std::vector<std::string>{"3 g_event_reminder"});
    EXPECT_EQ(Lines("lo_deeplink", {"uid", "result"}), std::vector<std::string>{"uid=3 result=1"});
}

TEST_F(BramblerunFeaturesTest, OnlyACompletedFinishKeepsTheEventScreenOpenToTheBannerTheWidgetAndTheFramework) {
    auto events = Launch({true, true}, 600);
    // Three wins complete event 1 before its time runs out, so the two events end with different
    // finish reasons.
    for (int i = 0; i < 3; ++i) Play(*events[0], true);  // event 1 completes
    Pump.StepFor(601, 5);                                // event 2 times out
    ASSERT_EQ(events[1]->MetaData()->FinishReasonEnum(), BramblerunFinishReason::Timeout);

    struct Case {
        const char* path;
        std::function<bool(const std::shared_ptr<BramblerunEvent>&)> open;
    };
    const Case cases[] = {
        {"banner", [this](const auto& e) { return Type->Ui.TryOpenEventScreenFromBanner(e); }},
        {"widget", [this](const auto& e) { return Type->Ui.TryOpenEventScreenFromWidget(e); }},
        {"framework", [this](const auto& e) { return Type->Ui.OpenEventScreen(e->EventId(), "g_startscreen"); }},
    };
    for (const auto& c : cases) {
        // The timed-out event is tried first on each path. If a refused call still reached the
        // screens, a line starting with "2" would show up in the list checked below.
        EXPECT_FALSE(c.open(events[1])) << c.path;
        EXPECT_TRUE(c.open(events[0])) << c.path;
    }
    // The banner and widget paths supply their own placements, and only the widget path sets the
    // win-screen flag. The framework path passes on the placement it was given.
    EXPECT_EQ(OpenedScreens(),
              (std::vector<std::string>{"1 g_event_banner_active", "1 g_event_winscreen win", "1 g_startscreen"}));
    EXPECT_FALSE(Type->Ui.OpenEventScreen(99, "g_startscreen"));
}

TEST_F(BramblerunFeaturesTest, FromTheWinScreenAnEventPastItsFinishPopupChangesNothing) {
    auto events = Launch({true}, 600);
    for (int i = 0; i < 3; ++i) Play(*events[0], true);
    // This first open succeeds, which shows that the later refusal comes from the finish popup and
    // not from the completed state.
    ASSERT_TRUE(Type->Ui.TryOpenEventScreenFromWidget(events[0]));
    ASSERT_TRUE(Type->Ui.IsOpenFromWinScreen);

    // Both flags get known values by hand, so that a refused call which wrote to either of them
    // would be noticed.
    Type->Ui.IsOpenFromWinScreen = false;
    Type->Ui.IsPreWinScreen = true;
    events[0]->StateController().OnFinishPopupOpenFromStartScreen();
    EXPECT_FALSE(Type->Ui.TryOpenEventScreenFromWidget(events[0]));
    EXPECT_FALSE(Type->Ui.IsOpenFromWinScreen);
    EXPECT_TRUE(Type->Ui.IsPreWinScreen);
    EXPECT_EQ(Screens.Opened.size(), 1U);
}

TEST_F(BramblerunFeaturesTest, ThePreWinAnimationIsOfferedOnlyWhenAskedForAndPlaysAnEventWithProgressToShow) {
    // The fixture starts without the animation option, so the type does not offer the feature at
    // all.
    EXPECT_EQ(Type->GetFeature<Core::IEventTypeFeaturePreWinScreenAnimation>(), nullptr);

    RestartWith({}, true);
    auto feature = Type->GetFeature<Core::IEventTypeFeaturePreWinScreenAnimation>();
    ASSERT_NE(feature, nullptr);
    EXPECT_FALSE(feature->TryShowPreWinScreenAnimation([] {})) << "no instances";

    // Sequence events never play it.
    auto events = Launch({true, true});
    // Event 1 now has a won level, so the refusal is due to its own sequence and not to a lack of
    // progress.
    Play(*events[0], true);
    EXPECT_FALSE(feature->TryShowPreWinScreenAnimation([] {}));

    // An any-levels event plays it once a game has moved it.
    PutScreenResources(Quest(3, 3600));
    // The body lists events 1 and 2 again next to the new one, so the feed still names every event
    // in play.
    Feed.ReceiveBytes(Body({Quest(1, 3600), Quest(2, 3600), Quest(3, 3600)}));
    auto any = Type->Processor.GetEvent(3);
    ASSERT_NE(any, nullptr);
    RegisterPackages(*any, false);
    EXPECT_FALSE(feature->TryShowPreWinScreenAnimation([] {})) << "nothing to show yet";
    // An ordinary win moves only event 3, as the other two play their own sequences.
    Game(0, true);
    int done = 0;
    EXPECT_TRUE(feature->TryShowPreWinScreenAnimation([&done] { ++done; }));
    EXPECT_EQ(OpenedScreens(), std::vector<std::string>{"3 ge_screen prewin done"});
    // The recorder plays no animation, so the test runs the callback itself. The count of 1 shows
    // that it leads back to the caller's function.
    Screens.Opened.front().OnAnimationDone();
    EXPECT_EQ(done, 1);
}

TEST_F(BramblerunFeaturesTest, MissingWinScreenColoursAreReportedAgainstTheResourcesPackageAndGiveNoData) {
    auto events = Launch({true, false});
    // Event 2 is asked first and must add no report, since the single line expected below belongs
    // to event 1.
    EXPECT_EQ(Type->Ui.GetWinScreenData(2), nullptr) << "no own sequence: no colours asked";
    EXPECT_EQ(Type->Ui.GetWinScreenData(1), nullptr);
    // All the missing colours are gathered into one report, not sent one by one.
    EXPECT_EQ(Lines("game_handled_exception", {"module", "version", "source", "object", "reason", "message"}),
              std::vector<std::string>{
                  "module=bramble-run version=1.8.0 source=packages object=ev_1_resources_12 reason=no_data "
                  "message=win screen. has no values for: gradient_top,gradient_center,gradient_bottom,overlay_top,"
                  "overlay_bottom,shadow,button_fill"});
    // An unknown id gives an empty title.
    EXPECT_EQ(Type->Ui.GetEventTitle(99), "");
}

}  // namespace
}  // namespace Quillfern::Events::Bramblerun
