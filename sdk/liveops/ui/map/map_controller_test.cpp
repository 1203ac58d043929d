/*
 * Builds maps through MapHost and checks levels, clouds, locks, scrolling and the debug builder
 * from outside, by their states, positions and callback counts. A typical test acts, checks at
 * once, lets the host run some frames and checks again; a count that is 0 before the frames and 1
 * after them pins down when an answer comes. The list given to Build holds the levels of each
 * stage, so {6, 6, 6} makes three stages with two bridges between them. Levels, stages and bridges
 * are all numbered from 0.
 */
#include "sdk/liveops/ui/map/map_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/template_parts.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "sdk/liveops/ui/map/debug_maps_builder.h"
#include "sdk/liveops/ui/map/testing/map_host.h"

namespace LiveOps::Map {
namespace {

using Testing::MapHost;
using State = MapLevelStateType;
using Step = MapStageBridge::StageBridgeAnimationState;

Engine::UI::SpritePtr Medal() {
    return Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4, "medal"), 100, "medal");
}

// The same level goes through all the states in turn, so each case also checks that nothing is
// left over from the state before it.
TEST(MapLevelTest, OnlyACurrentLevelTakesTapsPulsesAndShowsItsNumber) {
    MapHost host;
    host.Build({6});
    auto* level = host.Map->GetLevel(4);
    struct Case {
        State state;
        bool active, interactable, pulsing, label;
    };
    // Current stands twice on purpose: the second time it follows Hidden, so the level has to
    // become active again and get back its taps, its pulse and its label.
    for (const auto& c : {Case{State::Current, true, true, true, true}, Case{State::Locked, true, false, false, false},
                          Case{State::Done, true, false, false, false}, Case{State::Hidden, false, false, false, false},
                          Case{State::Current, true, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        int done = 0;
        host.Map->SetLevelState(4, c.state, false, [&] { ++done; });
        // Without animation the answer comes inside the call; no frame has run yet.
        EXPECT_EQ(done, 1);
        EXPECT_EQ(level->State(), c.state);
        EXPECT_EQ(level->GetGameObject().ActiveSelf(), c.active);
        EXPECT_EQ(level->LevelButton()->Interactable(), c.interactable);
        EXPECT_EQ(level->IsPulsing(), c.pulsing);
        auto label = level->GetGameObject().GetComponentInChildren<Engine::UI::Text>();
        EXPECT_EQ(label != nullptr, c.label);
        if (label) {
            // The label counts from 1 while the index counts from 0, so level 4 shows "5".
            EXPECT_EQ(label->GetText(), "5");
        }
    }
    // Leaving Current puts the pulsing part back to its size.
    host.Frames(10);
    // Ten frames of pulsing come first, so the scale may be anywhere in its swing. The comparison
    // is exact because the size has to be reset, not just left near 1.
    host.Map->SetLevelState(4, State::Locked, false, nullptr);
    EXPECT_EQ(level->GetProgressBarParent()->LocalScale().x, 1);

    int done = 0;
    level->SetState(static_cast<State>(9), false, [&] { ++done; });
    EXPECT_EQ(done, 0) << "an unknown state never answers";
}

// Runs the three ways into Done: not animated, animated with a badge, and animated on level 0,
// which has no flight to wait for and so answers at once.
TEST(MapLevelTest, ADoneLevelWithAMedalAnswersAfterTheBadgeFliesOffWhenAnimated) {
    MapHost host(375, 667, [](MapVisualSettings& look) { look.MapMedals = {Medal()}; });
    host.Build({6}, {2, 3});
    struct Case {
        int index;
        bool animated;
        int framesBeforeDone;  // 0: at once
    };
    for (const auto& c : {Case{1, false, 0}, Case{2, true, 20}, Case{0, true, 0}}) {
        SCOPED_TRACE(c.index);
        auto* level = host.Map->GetLevel(c.index);
        int done = 0;
        host.Map->SetLevelState(c.index, State::Done, c.animated, [&] { ++done; });
        if (c.framesBeforeDone == 0) {
            EXPECT_EQ(done, 1);
        } else {
            EXPECT_EQ(done, 0);
            EXPECT_TRUE(level->Badge()->BadgeObject()->ActiveSelf()) << "still flying";
            host.Frames(c.framesBeforeDone);  // 0.3 s up, 0.3 s shrinking
            // Together with the 20 frames before it this makes 50, enough for both halves of the
            // flight. The count of exactly 1 also shows that the answer isn't given once per half.
            host.Frames(30);
            EXPECT_EQ(done, 1);
            auto& badge = static_cast<Engine::UI::RectTransform&>(level->Badge()->BadgeObject()->GetTransform());
            EXPECT_FLOAT_EQ(badge.LocalScale().x, 1) << "put back for the next showing";
        }
        // Badge() is read only after HasBadge(), since a level without a medal goes through this
        // check too.
        if (level->HasBadge()) {
            EXPECT_FALSE(level->Badge()->BadgeObject()->ActiveSelf());
        }
    }
}

TEST(MapLevelTest, ATapReachesTheScreenOnlyFromTheCurrentLevelAndAPressHoldsItsPulse) {
    MapHost host;
    host.Build({6});
    host.Frames(2);
    host.Ui.Click(MapHost::CentreOf(host.Map->GetLevel(1)->RT()));
    EXPECT_TRUE(host.Taps.empty()) << "a locked level";
    auto* current = host.Map->GetLevel(0);
    // The point is taken before the press and used again for the second tap, so both taps land on
    // the same spot and differ only in the level's state.
    const auto at = MapHost::CentreOf(current->RT());
    host.Ui.MouseDown(at);
    EXPECT_FALSE(current->IsPulsing());
    EXPECT_FLOAT_EQ(current->GetProgressBarParent()->LocalScale().x, 1);
    host.Ui.MouseUp(at);
    EXPECT_TRUE(current->IsPulsing());
    // The screen gets the level's index from 0, not the number on its label.
    EXPECT_EQ(host.Taps, (std::vector<int>{0}));

    host.Map->SetLevelState(0, State::Done, false, nullptr);
    host.Ui.MouseDown(at);
    host.Ui.MouseUp(at);
    // The one entry is the earlier tap; a tap that came through from the done level would make it
    // two.
    EXPECT_EQ(host.Taps.size(), 1u) << "a done level";
    EXPECT_FALSE(current->IsPulsing());
}

TEST(MapLevelTest, AProgressRingIsAddedOnlyToACurrentLevelAndShownOnlyWithProgress) {
    MapHost host;
    host.Build({4});
    // Inactive objects are included because a ring with no progress exists but is switched off.
    // Without them level 2 would seem to have no ring at all.
    auto rings = [&](int i) {
        return host.Map->GetLevel(i)->GetGameObject().GetComponentsInChildren<LiveOpsRadialProgressBar>(
            Engine::IncludeInactive::Yes);
    };
    // The state passed along with the progress decides here: 0.5 with Locked adds nothing, and the
    // same 0.5 on the same level with Current then adds the ring.
    host.Map->SetLevelProgress(1, 0.5f, State::Locked);
    EXPECT_TRUE(rings(1).empty());
    host.Map->SetLevelProgress(1, 0.5f, State::Current);
    host.Map->SetLevelProgress(2, 0, State::Current);
    ASSERT_EQ(rings(1).size(), 1u);
    EXPECT_TRUE(rings(1)[0]->GetGameObject().ActiveSelf());
    ASSERT_EQ(rings(2).size(), 1u);
    EXPECT_FALSE(rings(2)[0]->GetGameObject().ActiveSelf());
}

// The clouds of an unlocked bridge of the built-in look, driven by hand
// (the map's own scroll view stands still).
struct Clouds {
    MapHost host;
    CloudsController* clouds = nullptr;
    // Two stages give one bridge, index 0. It is unlocked without animation, so its clouds are
    // free to open and close before the test sets a position. The clouds pointer belongs to the
    // host's map and is good only while that map stands.
    Clouds(bool tablet, bool landscape) {
        host.Build({3, 3}, {}, MapType::WithBackObjects, tablet, landscape);
        host.Scroll->SetEnabled(false);
        auto* bridge = host.Map->GetBridgeByIndex(0);
        bridge->SetState(true, false, nullptr, nullptr);
        clouds = bridge->Clouds();
    }
};

TEST(CloudsControllerTest, OpenBanksCloseAsTheirBridgeNearsTheTopOfTheView) {
    struct Device {
        bool tablet, landscape;
        float open, top;
    };
    for (const auto& d :
         {Device{false, false, -72.5f, 0.06f}, Device{true, false, -100, 0.04f}, Device{true, true, -163, 0.04f}}) {
        SCOPED_TRACE(testing::Message() << d.tablet << d.landscape);
        Clouds c(d.tablet, d.landscape);
        EXPECT_FLOAT_EQ(c.clouds->GetPos(true), d.open);
        EXPECT_FLOAT_EQ(c.clouds->GetScreenPercents().first, d.top);
        // The band of positions: top = (y - vh + pTop vh) / (ch - vh), bottom with pBottom = 1.
        c.clouds->ApplyScrollRectValues(600, 2600, 1000);
        // With a view of 600, a content of 2600 and the bridge at 1000, the phone's top is (400 +
        // 0.06 * 600) / 2000 = 0.218 and the tablets' is 424 / 2000 = 0.212. The bottom is (400 +
        // 600) / 2000 = 0.5 for all three.
        EXPECT_FLOAT_EQ(c.clouds->TopPercent(), (400 + d.top * 600) / 2000);
        EXPECT_FLOAT_EQ(c.clouds->BottomPercent(), 0.5f);
        struct Case {
            float position;
            CloudsController::ViewState view;
            float t;  // 0 open, 1 closed
        };
        const float top = c.clouds->TopPercent();
        // The view state tells where the bridge stands in the view, not whether it is unlocked:
        // position 0 gives Locked although the bridge is open. On a phone the halfway case is (0.5
        // + 0.218) / 2 = 0.359, which puts the left bank at -72.5 * 0.5 = -36.25.
        for (const auto& k : {Case{0.9f, CloudsController::ViewState::Unlocked, 0},
                              Case{0.5f, CloudsController::ViewState::Mid, 0},  // exactly at the bottom: open
                              Case{(0.5f + top) / 2, CloudsController::ViewState::Mid, 0.5f},
                              Case{top, CloudsController::ViewState::Mid, 1},  // exactly at the top: closed
                              Case{0.0f, CloudsController::ViewState::Locked, 1}}) {
            SCOPED_TRACE(k.position);
            c.clouds->SetPercent(k.position, false);
            // The banks are read some frames after the request and with a small tolerance, so the
            // test does not demand that they jump there within the call.
            c.host.Frames(12);
            EXPECT_EQ(c.clouds->GetViewState(), k.view);
            EXPECT_NEAR(c.clouds->LeftX(), d.open * (1 - k.t), 0.01f);
        }
    }
}

TEST(CloudsControllerTest, TheCloudsOfALockedBridgeStayClosed) {
    MapHost host;
    host.Build({3, 3});
    auto* clouds = host.Map->GetBridgeByIndex(0)->Clouds();
    clouds->ApplyScrollRectValues(600, 2600, 1000);
    // Position 0.9 is the one that opens the banks of an unlocked bridge in the test above. Here
    // the view state stays None and the left bank stays at 0, its closed place.
    clouds->SetPercent(0.9f, false);
    host.Frames(5);
    EXPECT_EQ(clouds->GetViewState(), CloudsController::ViewState::None);
    EXPECT_FLOAT_EQ(clouds->LeftX(), 0);
}

TEST(LockerControllerTest, AnAnimatedUnlockLiftsSlidesAndFadesTheLockAndDropsRequestsMeanwhile) {
    MapHost host;
    host.Build({3, 3});
    auto* bridge = host.Map->GetBridgeByIndex(0);
    auto* locker = bridge->Locker();
    std::vector<Step> steps;
    bridge->SetState(true, true, nullptr, [&](Step s) { steps.push_back(s); });
    EXPECT_TRUE(locker->IsOnAnimation());
    int dropped = 0;
    // This request asks for the opposite state while the unlock runs. It is neither queued nor
    // answered, which the final Unlocked state and the zero count show together.
    locker->SetState(false, false, nullptr, [&] { ++dropped; });
    host.Frames(90);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(steps, (std::vector<Step>{Step::Start, Step::LockerUnlock, Step::LockerDone, Step::Done}));
    EXPECT_EQ(locker->State(), LockerController::LockerState::Unlocked);
    EXPECT_FLOAT_EQ(locker->Alpha(), 0);
    EXPECT_EQ(locker->ArcPosition(), (Engine::Vector2{locker->_lockerArcFinishPosX, locker->_lockerArcFinishPosY}));
    int again = 0;
    // The same call that took many frames before is answered within the call now, even though
    // animation is asked for, because the state is already reached.
    locker->SetState(true, true, nullptr, [&] { ++again; });
    EXPECT_EQ(again, 1) << "already open: answered at once";
}

TEST(MapControllerTest, ScrollingToALevelCentresItBetweenTheBridgesOfItsStage) {
    MapHost host;
    // Stage 0 has levels 0 to 11, stage 1 has 12 and 13, stage 2 starts at 14. The long first
    // stage leaves room to centre a level; the short second one forces the clamp.
    host.Build({12, 2, 12});
    host.Frames(1);
    const float vh = host.Map->ViewportHeight();
    const float ch = host.Map->ContentHeight();
    ASSERT_GT(ch, vh);
    // Stage 0's first level sits low: clamped to the map's bottom.
    host.Map->GoToLevel(0, 0, false, nullptr);
    EXPECT_FLOAT_EQ(host.Position(), 0);
    // A level in the middle of a long stage is centred.
    auto* level = host.Map->GetLevel(6);
    host.Map->GoToLevel(6, 0, false, nullptr);
    const float centre = MapHost::CentreOf(level->RT()).y;
    // Corners 0 and 2 lie opposite each other, so the mean of their y is the middle of the view.
    const auto vc = host.Scroll->viewport->GetWorldCorners();
    EXPECT_NEAR(centre, (vc[0].y + vc[2].y) / 2, 1);
    // Stage 1 is shorter than the view: the upper clamp wins, so the point
    // above the next bridge stands at the view's top.
    host.Map->GoToLevel(12, 1, false, nullptr);
    // A content height y stands at the view's top when the position is (y - vh) / (ch - vh). With
    // a view of 600 and a content of 2600, y = 1600 would give 1000 / 2000 = 0.5.
    EXPECT_NEAR(host.Position(), (host.Map->GetBridgeY(2) - vh) / (ch - vh), 1e-4);
    // Going to a bridge puts the point 100 above it at the view's top.
    host.Map->GoToBridge(2);
    // GoToBridge and GetBridgeY take a stage, and the bridge that leads into stage n has index n -
    // 1. Stage 2 therefore means bridge 1, and stage 0 has no bridge below it and answers 0.
    auto* bridge = host.Map->GetBridgeByIndex(1);
    const float bridgeTop = bridge->RT().AnchoredPosition().y + bridge->RT().GetRect().height;
    EXPECT_NEAR(host.Position(), (bridgeTop + 100 - vh) / (ch - vh), 1e-4);
    EXPECT_FLOAT_EQ(host.Map->GetBridgeY(0), 0);
    EXPECT_FLOAT_EQ(host.Map->GetBridgeY(5), ch) << "no such bridge: the map's top";
    // Animated: a 0.3 s scroll, then the answer.
    int done = 0;
    host.Map->GoToLevel(0, 0, true, [&] { ++done; });
    host.Frames(10);
    EXPECT_EQ(done, 0);
    host.Frames(20);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(host.Position(), 0);
}

TEST(MapControllerTest, TheUnlockAnimationLocksTheScrollUntilTheMapHasMovedIntoTheNewStage) {
    MapHost host;
    host.Build({6, 6, 6});
    host.Frames(1);
    host.Map->GoToLevel(5, 0, false, nullptr);
    const float before = host.Position();
    int done = 0;
    ASSERT_TRUE(host.Map->RunUnlockAnimation(0, [&] { ++done; }));
    EXPECT_FALSE(host.Scroll->Enabled());
    int second = 0;
    // A second unlock is refused, not queued: it returns false, its callback stays uncalled to the
    // end and bridge 1 stays locked.
    EXPECT_FALSE(host.Map->RunUnlockAnimation(1, [&] { ++second; }));
    EXPECT_FALSE(host.Map->GetBridgeByIndex(1)->IsUnlocked());
    host.Frames(30);
    EXPECT_EQ(done, 0);
    EXPECT_GT(host.Position(), before) << "scrolling up once the shackle is out";
    host.Frames(120);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(host.Scroll->Enabled());
    EXPECT_FALSE(host.Map->IsAnimationPlaying());
    auto* bridge = host.Map->GetBridgeByIndex(0);
    const float top = bridge->RT().AnchoredPosition().y + bridge->RT().GetRect().height;
    const float range = host.Map->ContentHeight() - host.Map->ViewportHeight();
    // The view's bottom edge ends up 30 below the bridge's top edge, or at the map's top if the
    // map ends sooner. With a bridge top of 900 and a range of 2000 the position would be 870 /
    // 2000 = 0.435.
    EXPECT_NEAR(host.Position(), std::min((top - 30) / range, 1.0f), 1e-4);

    // A new map interrupts a running unlock: no answer, and the player can scroll again.
    int interrupted = 0;
    ASSERT_TRUE(host.Map->RunUnlockAnimation(1, [&] { ++interrupted; }));
    host.Frames(30);
    host.Build({6, 6});
    // The whole unlock above finished within 150 frames, so 200 are enough for a leftover
    // animation of the old map to show itself by answering.
    host.Frames(200);
    EXPECT_EQ(interrupted, 0);
    EXPECT_TRUE(host.Scroll->Enabled());
    // A true result shows that the new map no longer counts as animating; the callback may be
    // null.
    EXPECT_TRUE(host.Map->RunUnlockAnimation(0, nullptr));
}

TEST(MapControllerTest, ARotationPutsTheScrollBackAndAnswersTwoFramesLater) {
    MapHost host;
    host.Build({6, 6});
    host.Frames(1);
    host.Map->GoToLevel(8, 1, false, nullptr);
    const float kept = host.Position();
    // The scroll view now says 0, so OnRotate can't read the old position from it and has to use
    // the one the map kept.
    host.Scroll->SetVerticalNormalizedPosition(0);  // what a new layout may do
    int done = 0;
    host.Map->OnRotate(Quillfern::UI::QuillScreenOrientation::Landscape, [&] { ++done; });
    EXPECT_FLOAT_EQ(host.Position(), kept);
    EXPECT_EQ(done, 0);
    host.Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(host.Position(), kept);
}

TEST(DebugMapsBuilderTest, ATappedLevelIsWonAndTheEndOfAStageOpensTheFirstBridge) {
    MapHost host;
    auto debug = host.Map->GetGameObject().AddComponent<DebugMapsBuilder>();
    debug->_mapController = host.Map;
    debug->_buildSettings.LevelsByStage = {30, 25};
    debug->DoAll();
    // A stage's end is the index of its last level: 30 - 1 = 29, then 30 + 25 - 1 = 54.
    EXPECT_EQ(debug->StageEnds(), (std::vector<int>{29, 54}));
    EXPECT_EQ(host.Map->GetLevel(48)->State(), State::Done);
    EXPECT_EQ(host.Map->GetLevel(49)->State(), State::Current);
    EXPECT_EQ(host.Map->GetLevel(50)->State(), State::Locked);

    debug->_buildSettings.LevelsByStage = {3, 3};
    debug->Build();
    host.Frames(2);
    host.Ui.Click(MapHost::CentreOf(host.Map->GetLevel(0)->RT()));
    EXPECT_EQ(debug->LastTapped(), 0);
    EXPECT_EQ(host.Map->GetLevel(1)->State(), State::Current);
    // Level 2 is made current by hand, passing over level 1, to reach the last level of a
    // three-level stage in one step.
    host.Map->SetLevelState(2, State::Current, false, nullptr);
    debug->OnLevelTapped(2);
    EXPECT_TRUE(host.Map->IsAnimationPlaying()) << "the stage's last level opens bridge 0";
    // Complete49 needs a map that reaches level 49, and this one ends at level 5.
    EXPECT_THROW(debug->Complete49(), std::logic_error) << "six levels";
}

}  // namespace
}  // namespace LiveOps::Map
