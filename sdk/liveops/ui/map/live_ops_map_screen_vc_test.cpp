/*
 * Drives the map screen through the window system and checks what a player would meet: level
 * states, bridges, scroll place, popups and single pixels of a screenshot. A test first calls
 * Begin, which picks the screen profile, registers the scenes, serves the event's pages and
 * sequence and starts the event. Wins then go in through the host's signals, and OpenMap shows the
 * screen on the progress reached so far. The screen paints its levels when it is shown, so the
 * wins a showing has to reflect are raised before OpenMap.
 */
#include "sdk/liveops/ui/map/live_ops_map_screen_vc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"
#include "sdk/liveops/resources/timers/quill_timer.h"
#include "sdk/liveops/ui/map/live_ops_map_screen_template.h"
#include "sdk/liveops/ui/map/map_default_look.h"
#include "sdk/liveops/ui/popups/testing/live_ops_ui_fixture.h"
#include "sdk/liveops/ui/screens/event_reward_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_event_tutorial_pop_up_vc.h"
#include "sdk/liveops/ui/screens/live_ops_screen_windows.h"
#include "sdk/ui/standard/find_part.h"

namespace LiveOps {
namespace {

using Map::MapLevelStateType;
using State = MapLevelStateType;

// The reward popup's page of a counted reward, from the event package.
const char* HintPage = R"({"root":{"name":"RewardCounted",
 "rect":{"anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],"anchoredPosition":[0,0],"sizeDelta":[327,0]},
 "components":[{"type":"LiveOpsSliderPageRewardCounted","_description":"Description","_additionalHeight":170}],
 "children":[
  {"name":"Description","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[0,-20],"sizeDelta":[-48,40]},
   "components":[{"type":"Text","text":"Hints show you the next good move.","color":"#3A2E26FF","fontSize":16,
     "horizontalAlignment":"Center","verticalAlignment":"Middle","wrap":true,"raycastTarget":false}]}]}})";

// Three stages (A-C, D-F, G-H); finishing stage 1 (level C) and the last
// level give hints.
const char* Sequence = R"({"Levels":[
 {"S":0,"D":1,"Id":"A"},{"S":0,"D":1,"Id":"B"},{"S":0,"D":2,"Id":"C"},
 {"S":1,"D":1,"Id":"D"},{"S":1,"D":2,"Id":"E"},{"S":1,"D":2,"Id":"F"},
 {"S":2,"D":2,"Id":"G"},{"S":2,"D":3,"Id":"H"}],
 "Rewards":[{"type":"hint","level":3,"value":2},{"type":"hint","level":8,"value":1}]})";

// The event type's tutorial: one page.
const char* TutorialPage = R"({"root":{"name":"TutA",
 "rect":{"anchorMin":[0,0],"anchorMax":[0,1],"pivot":[0,0.5],"anchoredPosition":[0,0],"sizeDelta":[327,0]},
 "components":[{"type":"LiveOpsSliderPage","_description":"Description","_additionalHeight":150}],
 "children":[
  {"name":"Description","rect":{"anchorMin":[0,1],"anchorMax":[1,1],"pivot":[0.5,1],"anchoredPosition":[0,-20],"sizeDelta":[-48,40]},
   "components":[{"type":"Text","text":"Climb the map one level at a time.","color":"#3A2E26FF","fontSize":16,
     "horizontalAlignment":"Center","verticalAlignment":"Middle","wrap":true,"raycastTarget":false}]}]}})";

// The served sequence fixes the numbers used in the tests: levels A to H have indices 0 to 7, and
// the three stages are joined by two bridges. Bridge 0 lies between C (index 2) and D (index 3),
// bridge 1 between F (index 5) and G (index 6).
class LiveOpsMapScreenTest : public Testing::LiveOpsUiFixture {
protected:
    // Must run before OpenMap, and once per test. The ASSERT checks inside return from this helper
    // alone, not from the test that called it.
    void Begin(const std::string& profile) {
        UseProfile(profile);
        Extra = MakeLiveOpsWindowsSceneSettings(std::string(HD_SOURCE_DIR) + "/data/templates/liveops");
        ASSERT_EQ(Extra.Error, "");
        Windows->AddUiSceneSettings(Extra.Settings);
        MapScreens = MakeLiveOpsMapScreenSceneSettings(Map::MakeDefaultMapLook());
        Windows->AddUiSceneSettings(MapScreens.Settings);
        // The pages are served before StartEvent below, so the event finds its reward page and its
        // tutorial page in place when it starts.
        Serve(LiveOpsEventType::map,
              {{{"pages", "LiveOpsRewardPopupPagesScriptable"},
                R"({"Items":[{"RewardType":0,"Template":"RewardCounted"}]})"},
               {{"RewardCounted", "Template"}, HintPage},
               {{"tutorial", "LiveOpsTutorialPages"}, R"({"Variants":[{"Pages":["TutA"]}],"_variant":4})"},
               {{"TutA", "Template"}, TutorialPage}});
        Quillfern::QFR::QfrPackageWriter writer;
        writer.AddResource("LiveOpsSequence", Bytes(Sequence));
        LiveOps.SetPackageFile(Url("l"), Text(writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED).Value()));
        Event = StartEvent();
        ASSERT_TRUE(Event);
        // Marks the tutorial as done, so that a plain OpenMap leaves the map itself on top and not
        // the tutorial popup.
        if (TutorialSeen) Controller->CommonProgress->CompleteTutorial(LiveOpsEventType::map);
    }
    // Runs three frames after opening, so callers look at a screen that has had time to lay out
    // and to open its popup.
    LiveOpsMapScreenVc* OpenMap() {
        EventScreenSettings settings;
        settings.OpenPlacement = static_cast<std::int32_t>(LiveOpsScreenPlacement::Banner);
        auto* screen = Windows->Open<LiveOpsMapScreenVc>(settings, false);
        Frames(3);
        return screen;
    }
    // Raises the start before the completion, as a played level would, so progress changes by the
    // event's own handling and is not written by the test.
    void Win(const std::string& level) {
        Host->Started_.Raise(level, -1);
        Host->Complete_.Raise(level, 1.0f, 30, {}, -1);
    }
    // Reads the states in index order, so element 0 is level A and back() is level H.
    std::vector<State> States(LiveOpsMapScreenVc& screen) const {
        std::vector<State> out;
        auto* map = screen.MapControllerPart();
        for (int i = 0; i < map->LevelsCount(); ++i) out.push_back(map->GetLevel(i)->State());
        return out;
    }
    // Matches by prefix because a recorded call also carries the level, as in "RequestLevelStart
    // A"; rfind with position 0 tests only the start of the string.
    int LevelStarts() const {
        return static_cast<int>(std::count_if(Host->Calls.begin(), Host->Calls.end(), [](const std::string& c) {
            return c.rfind("RequestLevelStart", 0) == 0;
        }));
    }
    // The colour at a point of the map, from the last screenshot.
    Engine::Color32 Pixel(Engine::Vector2 at) const {
        // Rect coordinates grow upwards while the rows of the screenshot count from the top, so y
        // is flipped: on a screen 800 high, y 0 reads row 799 and y 799 reads row 0. LastShot must
        // have been taken before this call.
        return LastShot->GetPixel(static_cast<int>(at.x), Engine::Screen::Height() - 1 - static_cast<int>(at.y));
    }
    static Engine::Vector2 Centre(const Engine::UI::RectTransform& rect) {
        // Corners 0 and 2 are diagonal opposites, so their mean is the middle of the rect.
        const auto c = rect.GetWorldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // Compares channel by channel and ignores alpha. With the default tolerance, a red of 225
    // matches 245 (20 apart), but 220 does not (25 apart).
    static bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }

    void CheckFreshMap(const std::string& profile);

    // Set it to false before Begin, which reads it once; a later change has no effect.
    bool TutorialSeen = true;
    LiveOpsPopupsSceneSettings Extra;
    LiveOpsMapScreenSceneSettings MapScreens;
    std::shared_ptr<LiveOpsEvent> Event;
    // Holds the screenshot that Pixel reads; a test replaces it after the map has changed, or
    // Pixel would still see the old picture.
    std::shared_ptr<Engine::Texture> LastShot;
};

// A fresh event: level 1 current at the bottom of the map, the rest locked;
// drawn on `profile`'s screen.
void LiveOpsMapScreenTest::CheckFreshMap(const std::string& profile) {
    {
        Begin(profile);
        auto* screen = OpenMap();
        ASSERT_TRUE(screen);
        // Counted from the "S" values of the sequence: three levels with 0, three with 1 and two
        // with 2.
        EXPECT_EQ(screen->BuildSettings().LevelsByStage, (std::vector<int>{3, 3, 2}));
        EXPECT_EQ(States(*screen), (std::vector<State>{State::Current, State::Locked, State::Locked, State::Locked,
                                                       State::Locked, State::Locked, State::Locked, State::Locked}));
        // A normalized position of 0 is the lower end of the scroll, where the first stage lies.
        EXPECT_FLOAT_EQ(screen->MapControllerPart()->ScrollView()->NormalizedPosition().y, 0);
        EXPECT_FALSE(screen->MapControllerPart()->GetBridgeByIndex(0)->IsUnlocked());
        Frames(2);
        LastShot = Shot("liveops_map_screen_" + profile);
        ASSERT_TRUE(LastShot);
        auto* map = screen->MapControllerPart();
        // Left of the number on the orange current level; the grey locked disc.
        const auto current = Centre(map->GetLevel(0)->RT());
        EXPECT_TRUE(Near(Pixel({current.x - 18, current.y}), {245, 130, 40, 255}));
        const auto locked = Centre(map->GetLevel(1)->RT());
        EXPECT_TRUE(Near(Pixel({locked.x - 12, locked.y}), {150, 160, 170, 255}));
        // The header's back button stands inside the safe area.
        const auto back = Quillfern::UI::FindRect(*screen, "BackButton")->GetWorldCorners();
        // Corner 1 gives the button's top edge and corner 0 its left edge; these are the two sides
        // on which the header could leave the safe area.
        const auto safe = Engine::Screen::SafeArea();
        EXPECT_LE(back[1].y, safe.y + safe.height);
        EXPECT_GE(back[0].x, safe.x);
        // The map's view starts at the header's bottom edge, so nothing it shows lies under the header.
        const auto header = Quillfern::UI::FindRect(*screen, "Header")->GetWorldCorners();
        const auto view = Quillfern::UI::FindRect(*screen, "MapViewport")->GetWorldCorners();
        EXPECT_NEAR(view[1].y, header[0].y, 0.5);
        // The controller works out its scroll targets from ViewportHeight, so a value that
        // differed from the visible view would make every target miss by that difference.
        EXPECT_NEAR(map->ViewportHeight(), view[1].y - view[0].y, 0.5) << "the map scrolls over the visible view";
    }
}

TEST_F(LiveOpsMapScreenTest, AFreshEventShowsLevelOneCurrentAtTheBottomOfAPhoneMap) {
    CheckFreshMap("phone-portrait");
}

TEST_F(LiveOpsMapScreenTest, AFreshEventShowsLevelOneCurrentAtTheBottomOfATabletMap) {
    CheckFreshMap("tablet-landscape");
}

TEST_F(LiveOpsMapScreenTest, ATapOnTheCurrentLevelAsksTheHostToStartItAndALockedLevelTakesNoTap) {
    Begin("phone-portrait");
    auto* screen = OpenMap();
    ASSERT_TRUE(screen);
    auto* map = screen->MapControllerPart();
    // The locked level is tapped first, while no start has been recorded yet, so a count of 0 can
    // only mean that this tap was ignored.
    Tap(map->GetLevel(1)->RT());
    EXPECT_EQ(LevelStarts(), 0);
    Tap(map->GetLevel(0)->RT());
    ASSERT_EQ(LevelStarts(), 1);
    EXPECT_EQ(Host->Calls.back(), "RequestLevelStart A");
    // This is a reference to the screen's own pointer, not a copy. The checks on the request and
    // the subscription below therefore come before the next accepted tap.
    const auto& request = screen->GetPlayRequestData();
    ASSERT_TRUE(request);
    // LevelNum counts from 1, so index 0 gives 1. The difficulty is the "D" value of level A.
    EXPECT_EQ(request->LevelNum, 1);
    EXPECT_EQ(request->LevelPackId, 3);
    EXPECT_EQ(request->Difficulty, 1);
    const auto c = Centre(map->GetLevel(0)->RT());
    EXPECT_TRUE(request->PlayButton.Contains(c)) << "the tapped button's place on the screen";

    // After a rotation the host hears twice that the button moved: at once
    // and once the map has settled.
    int moved = 0;
    auto token = request->TransformUpdated().Subscribe([&] { ++moved; });
    // No frame runs between this signal and the first check, so that count covers the immediate
    // notice alone. The map controller calls back two frames after a rotation, which the three
    // frames below outlast.
    Windows->OrientationChanged().Raise(Quillfern::UI::QuillScreenOrientation::Landscape);
    EXPECT_EQ(moved, 1);
    Frames(3);
    EXPECT_EQ(moved, 2);

    // While a host popup covers the screen, taps are ignored.
    Host->Popup_.Raise(true);
    Tap(map->GetLevel(0)->RT());
    EXPECT_EQ(LevelStarts(), 1);
    // Lowering the flag and tapping again shows that the popup only suspends taps: the count goes
    // from 1 to 2.
    Host->Popup_.Raise(false);
    Tap(map->GetLevel(0)->RT());
    EXPECT_EQ(LevelStarts(), 2);
}

TEST_F(LiveOpsMapScreenTest, AWonStageShowsTheRewardFirstThenThePlayerWalksOverTheOpenedBridge) {
    Begin("phone-portrait");
    // Three wins finish the first stage and reach the reward that the sequence puts at level 3, so
    // the event has an unvisited reward when the screen opens.
    Win("A");
    Win("B");
    Win("C");
    ASSERT_TRUE(Event->Progress().NotVisitedRewards);
    auto* screen = OpenMap();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsReward());
    // Before the popup closes the map shows the state before the win.
    EXPECT_EQ(States(*screen), (std::vector<State>{State::Done, State::Done, State::Current, State::Locked,
                                                   State::Locked, State::Locked, State::Locked, State::Locked}));
    auto* map = screen->MapControllerPart();
    EXPECT_FALSE(map->GetBridgeByIndex(0)->IsUnlocked());
    // Repeats the sum of MapController::GoToBridge, clamped to the scroll's 0 to 1. With content
    // 2000, a view of 800 and a bridge line at 1100, the range is 1200 and the position (1100 -
    // 800) / 1200 = 0.25, which puts the line at the top edge of the view.
    const float range = map->ContentHeight() - map->ViewportHeight();
    const float bridgeView = std::clamp((map->GetBridgeY(1) - map->ViewportHeight()) / range, 0.0f, 1.0f);
    EXPECT_NEAR(map->ScrollView()->NormalizedPosition().y, bridgeView, 1e-3)
        << "the view shows the top of the bridge above the finished stage";
    auto* popup = dynamic_cast<EventRewardPopUpVc*>(Windows->GetTop());
    ASSERT_TRUE(popup) << "the reward popup opened over the map";
    LastShot = Shot("liveops_map_screen_reward");
    const auto headerBottom = Quillfern::UI::FindRect(*screen, "Header")->GetWorldCorners()[0].y;
    const auto label = Quillfern::UI::FindRect(*map->GetBridgeByIndex(0), "LockerText")->GetWorldCorners();
    EXPECT_LT(label[1].y, headerBottom) << "the bridge's stage label stands below the header";
    EXPECT_GT(label[0].y, 0);

    // Closing the popup is what starts the win, so the states checked above hold only up to this
    // tap.
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    Frames(3);
    EXPECT_FALSE(screen->IsReward());
    EXPECT_FALSE(screen->IsSubscribed()) << "no input while the win plays";
    // Level C is done within these frames, while the bridge is still opening and input is still
    // off.
    EXPECT_EQ(map->GetLevel(2)->State(), State::Done);
    // Input comes back when the whole win has played. The limit of 240 frames lets a win that
    // never ends fail at the next check instead of hanging the test.
    for (int i = 0; i < 240 && !screen->IsSubscribed(); ++i) Frames(1);
    EXPECT_TRUE(screen->IsSubscribed());
    EXPECT_TRUE(map->GetBridgeByIndex(0)->IsUnlocked());
    // Only the bridge above the finished stage opens; the next one waits until level F is won.
    EXPECT_FALSE(map->GetBridgeByIndex(1)->IsUnlocked());
    EXPECT_EQ(map->GetLevel(3)->State(), State::Current);
    EXPECT_FALSE(Event->Progress().NotVisitedRewards) << "the popup visited the reward";
    Frames(2);
    LastShot = Shot("liveops_map_screen_unlocked");
    const auto next = Centre(map->GetLevel(3)->RT());
    EXPECT_TRUE(Near(Pixel({next.x - 18, next.y}), {245, 130, 40, 255})) << "the new stage's first level is in view";
    const auto bridgeTop = map->GetBridgeByIndex(0)->RT().GetWorldCorners()[1].y;
    EXPECT_GT(bridgeTop, 0) << "the opened bridge's top is in view";

    // The next showing paints the same progress without a popup.
    Windows->CloseAll();
    Frames(2);
    // Opens a new showing, so the old map pointer must not be used from here on.
    screen = OpenMap();
    EXPECT_FALSE(screen->IsReward());
    EXPECT_EQ(States(*screen)[3], State::Current);
    EXPECT_TRUE(screen->MapControllerPart()->GetBridgeByIndex(0)->IsUnlocked());
}

TEST_F(LiveOpsMapScreenTest, AWinOfTheLastLevelEndsTheWinOnceTheLevelIsDone) {
    Begin("phone-portrait");
    for (const char* level : {"A", "B", "C"}) Win(level);
    // Visits the first stage's reward by hand between the two groups of wins, so that the reward
    // waiting when the screen opens is the one at level 8.
    Event->VisitReward();
    for (const char* level : {"D", "E", "F", "G", "H"}) Win(level);
    ASSERT_EQ(Event->State(), LiveOpsEventState::Won);
    auto* screen = OpenMap();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->IsReward());
    EXPECT_EQ(States(*screen).back(), State::Current) << "the won level before its animation";
    auto* popup = dynamic_cast<EventRewardPopUpVc*>(Windows->GetTop());
    ASSERT_TRUE(popup);
    Tap(*Quillfern::UI::FindRect(*popup, "Button"));
    // A few frames are enough here, in contrast to a stage win: there is no unlock animation to
    // wait for, so input is back as soon as level H is done.
    Frames(3);
    EXPECT_TRUE(screen->IsSubscribed()) << "no bridge to open and no next level";
    for (auto state : States(*screen)) EXPECT_EQ(state, State::Done);
    // With the popup closed, the map screen itself is on top again.
    EXPECT_EQ(Windows->GetTop(), screen);
}

TEST_F(LiveOpsMapScreenTest, TheFirstShowingOfTheEventTypeOpensItsTutorialButNotOverAReward) {
    // Has to come before Begin, which would otherwise mark the tutorial as completed.
    TutorialSeen = false;
    Begin("phone-portrait");
    auto* screen = OpenMap();
    ASSERT_TRUE(screen);
    auto* tutorial = dynamic_cast<LiveOpsEventTutorialPopUpVc*>(Windows->GetTop());
    ASSERT_TRUE(tutorial);
    (void)tutorial;
    int steps = 0;
    // The default of an empty string makes an entry without a step count as no match.
    for (const auto& step : Analytics("liveops_onboarding")) steps += step.value("step", "") == "3";
    EXPECT_EQ(steps, 1) << "opened as the onboarding";
    LastShot = Shot("liveops_map_screen_tutorial");

    Windows->CloseAll();
    Frames(2);
    for (const char* level : {"A", "B", "C"}) Win(level);
    screen = OpenMap();
    EXPECT_TRUE(dynamic_cast<EventRewardPopUpVc*>(Windows->GetTop())) << "the reward, not the tutorial";
}

TEST_F(LiveOpsMapScreenTest, TheTimerRunningOutMarksTheLastLevelUnlessAPopupCoversTheScreen) {
    Begin("phone-portrait");
    // The covered pass must come first: it expects the mark to be missing, and the uncovered pass
    // sets it on the same event.
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered);
        // Puts the clock one second before the finish, and the two seconds added below carry it
        // one second past, so the end is crossed while the screen is open. Each pass sets the
        // clock back this way.
        Now = Event->FinishDate().AddSeconds(-1);
        auto* screen = OpenMap();
        ASSERT_TRUE(screen);
        auto* timer = Quillfern::UI::FindPart<QuillTimer>(*screen, "Timer");
        ASSERT_TRUE(timer && timer->IsStarted());
        if (covered) Host->Popup_.Raise(true);
        Now = Now.AddSeconds(2);
        Frames(3);
        EXPECT_EQ(Event->Progress().IsCustomValue(LiveOpsEventProgress::LastLevel), !covered);
        // The same host serves both passes, so the flag is lowered before the second one.
        if (covered) Host->Popup_.Raise(false);
        Windows->CloseAll();
        Frames(2);
    }
}

TEST_F(LiveOpsMapScreenTest, ARewardTheHostCannotShowIsVisitedAndTheMapShowsTheProgressAtOnce) {
    Begin("phone-portrait");
    // With this reward type hidden, the screen has no popup to wait for and paints the real
    // progress at once: C is done and D is current, whereas the reward test first sees C as
    // current.
    Host->HiddenRewards = {LiveOpsRewardType::Hint};
    Win("A");
    Win("B");
    Win("C");
    auto* screen = OpenMap();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsReward());
    EXPECT_EQ(Windows->GetTop(), screen);
    EXPECT_FALSE(Event->Progress().NotVisitedRewards);
    EXPECT_EQ(States(*screen)[2], State::Done);
    EXPECT_EQ(States(*screen)[3], State::Current);
    EXPECT_TRUE(screen->MapControllerPart()->GetBridgeByIndex(0)->IsUnlocked());
    EXPECT_FALSE(screen->MapControllerPart()->GetBridgeByIndex(1)->IsUnlocked());
}

TEST_F(LiveOpsMapScreenTest, AFinishedEventShowsEveryLevelDoneWithEveryBridgeOpenAndStartsNothing) {
    Begin("phone-portrait");
    // Hiding the rewards keeps the popup away, so the first paint already shows all eight wins.
    Host->HiddenRewards = {LiveOpsRewardType::Hint};
    for (const char* level : {"A", "B", "C", "D", "E", "F", "G", "H"}) Win(level);
    ASSERT_EQ(Event->State(), LiveOpsEventState::Won);
    auto* screen = OpenMap();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->CurrentLevel());
    for (auto state : States(*screen)) EXPECT_EQ(state, State::Done);
    auto* map = screen->MapControllerPart();
    EXPECT_TRUE(map->GetBridgeByIndex(0)->IsUnlocked());
    EXPECT_TRUE(map->GetBridgeByIndex(1)->IsUnlocked());
    EXPECT_GT(map->ScrollView()->NormalizedPosition().y, 0.5f) << "the view is at the last stage";
    // Passes both when the timer part is not found and when it is there but not started.
    EXPECT_FALSE(Quillfern::UI::FindPart<QuillTimer>(*screen, "Timer") &&
                 Quillfern::UI::FindPart<QuillTimer>(*screen, "Timer")->IsStarted());
    // No level is current, so no tap reaches the host; a direct call while
    // the event is not running only plays the click.
    screen->OnCellClick(7, map->GetLevel(7)->RT());
    EXPECT_EQ(LevelStarts(), 0);
}

}  // namespace
}  // namespace LiveOps
