/*
 * Runs tweens, sequences and delayed calls frame by frame at fixed steps and compares the driven
 * value, the order of callbacks and the deadline the frame loop would wake for. A new tween goes
 * to the current world's manager; a step of the pump then advances it, its setter writes the
 * value, and finished or killed tweens drop out. Nothing moves between steps except by an explicit
 * Kill with completion. Most step lengths are binary fractions such as 0.25, so sums of time land
 * exactly on loop ends and delays. The deadline tests depend on order too, since a manager works
 * its deadline out at the end of an update.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/tween_manager.h"
#include "engine/core/deadlines.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Engine::Anim {
namespace {

// GoogleTest builds a new fixture for each test, so x starts at 0 and the log empty every time.
class TweenTest : public ::testing::Test {
protected:
    FramePump pump;
    float x = 0;
    std::vector<std::string> log;

    // The start value is not fixed here: the getter reads x when the tween starts, so an x changed
    // before then moves the start.
    Tween MoveX(float end, float seconds) {
        return To<float>([this] { return x; }, [this](float v) { x = v; }, end, seconds);
    }
    // The lambdas copy the name because they run long after this call returns. Call it before the
    // first step, or the start event is missed.
    void Record(Tween& t, const std::string& name) {
        t.OnStart([this, name] { log.push_back(name + ".start"); })
            .OnComplete([this, name] { log.push_back(name + ".complete"); })
            .OnKill([this, name] { log.push_back(name + ".kill"); });
    }
};

TEST_F(TweenTest, LinearTimingAtFixedSteps) {
    auto t = MoveX(8, 1).SetEase(Ease::Linear);
    // A quarter of the second per step covers a quarter of 0 to 8; the fourth step reaches the
    // end, which also deactivates the tween.
    const float expected[] = {2, 4, 6, 8};
    for (float e : expected) {
        pump.Step(0.25);
        EXPECT_FLOAT_EQ(x, e);
    }
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartValueIsReadAfterTheDelay) {
    MoveX(10, 1).SetDelay(0.5f);
    pump.Step(0.25);
    EXPECT_FLOAT_EQ(x, 0);
    x = 2;  // changed during the delay: the tween starts from here
    // This step ends exactly at the 0.5 s delay, so the tween starts with x = 2 and has not moved
    // yet.
    pump.Step(0.25);
    EXPECT_FLOAT_EQ(x, 2);
    pump.Step(0.5);
    EXPECT_NEAR(x, 2 + 8 * 0.75f, 1e-5);  // OutQuad(0.5) = 0.75
}

TEST_F(TweenTest, CompletionFiresCompleteThenKillOnce) {
    auto t = MoveX(1, 0.5f);
    Record(t, "t");
    // The tween ends in the second frame; the two further frames would show a callback firing
    // again.
    pump.StepFrames(4, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"t.start", "t.complete", "t.kill"}));
}

TEST_F(TweenTest, DelayedTweensCompleteWhenTheirFullTimeIsReachedDespiteRounding) {
    // (0.2 + 0.12) - 0.2 rounds below 0.12 in float: the tween must still complete.
    struct Case {
        float delay, duration;
    };
    for (const Case c : {Case{0.2f, 0.12f}, Case{0.1f, 0.12f}, Case{0.3f, 0.07f}, Case{0.7f, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " duration " << c.duration);
        x = 0;
        log.clear();
        auto t = MoveX(1, c.duration).SetDelay(c.delay);
        Record(t, "t");
        // The extra 0.1 s is about six frames, so the tween may end a frame late but must not hang
        // just short of its end.
        pump.StepFor(c.delay + c.duration + 0.1, 1.0 / 60);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FLOAT_EQ(x, 1);
        EXPECT_EQ(log, (std::vector<std::string>{"t.start", "t.complete", "t.kill"}));
    }
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    auto a = MoveX(4, 1).SetEase(Ease::Linear);
    Record(a, "a");
    pump.Step(0.25);
    a.Kill();
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.kill"}));
    a.Kill(Complete::Yes);  // already dead: nothing
    EXPECT_EQ(log.size(), 2u);

    log.clear();
    // x is still 1 from the killed tween, so this one would run from 1 to 9.
    auto b = MoveX(9, 1);
    Record(b, "b");
    b.Kill(Complete::Yes);  // before it ever ran: still jumps to the end
    EXPECT_FLOAT_EQ(x, 9);
    EXPECT_EQ(log, (std::vector<std::string>{"b.start", "b.complete", "b.kill"}));
}

TEST_F(TweenTest, KillByIdAndByObject) {
    auto owner = GameObject::Create("owner");
    float y = 0;
    auto a = MoveX(1, 1).SetId("fade");
    // b is found through its target and c through its id, so killing by owner counts 2; d has
    // neither and survives.
    auto b = To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetTarget(*owner);
    auto c = Float(0, 1, 1, [](float) {}).SetId(*owner);
    auto d = Float(0, 1, 1, [](float) {});
    EXPECT_EQ(Kill("fade"), 1u);
    EXPECT_FALSE(a.IsActive());
    EXPECT_EQ(Kill(*owner, Complete::Yes), 2u);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(d.IsActive());
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectWithoutCompleting) {
    auto owner = GameObject::Create("owner");
    bool completed = false, killed = false;
    MoveX(1, 1).SetLink(*owner).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    pump.Step(0.25);
    const float at = x;
    Destroy(*owner);
    pump.Step(0.25);  // destroyed at this frame's end
    pump.Step(0.25);
    EXPECT_FLOAT_EQ(x, at + (x - at));  // no further motion after the kill
    // The steps now add up to 1.75 s, more than the 1 s duration: without the kill x would have
    // reached 1.
    pump.Step(1);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    EXPECT_LT(x, 1);
}

class Ticker : public Behaviour {
public:
    int ticks = 0;
    Routine Run() {
        for (;;) {
            // Counting after the wait gives one tick per frame, so three steps make exactly three
            // ticks.
            co_await Wait::NextFrame();
            ++ticks;
        }
    }
};

TEST_F(TweenTest, TweensAndRoutinesStopWhenTheirObjectIsDestroyed) {
    auto owner = GameObject::Create("owner");
    auto ticker = owner->AddComponent<Ticker>();
    ticker->StartRoutine(ticker->Run());
    // Ten seconds is far beyond the 0.9 s stepped here, so the tween can only become inactive
    // through its link.
    auto tween = MoveX(1, 10).SetLink(*owner);
    pump.StepFrames(3, 0.1);
    ASSERT_EQ(ticker->ticks, 3);
    Destroy(*owner);
    pump.Step(0.1);
    // The baseline is taken after the frame that carries out the destruction, as the object may
    // still run during it.
    const int ticks = ticker->ticks;
    const float at = x;
    pump.StepFrames(5, 0.1);
    EXPECT_EQ(ticker->ticks, ticks);
    EXPECT_FLOAT_EQ(x, at);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever) {
    struct Case {
        LoopType type;
        float after;  // value after 1.5 loops of a 1 s linear tween 0 -> 2
    };
    // At 1.5 s the second loop is half done: Restart is midway from 0 to 2, Yoyo midway back from
    // 2 to 0, and Incremental midway from 2 to 4, hence 3.
    const Case cases[] = {{LoopType::Restart, 1}, {LoopType::Yoyo, 1}, {LoopType::Incremental, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        x = 0;
        int steps = 0;
        auto t = MoveX(2, 1).SetEase(Ease::Linear).SetLoops(3, c.type).OnStepComplete([&] { ++steps; });
        pump.StepFrames(3, 0.5);
        EXPECT_FLOAT_EQ(x, c.after);
        EXPECT_EQ(steps, 1);
        // The last loop's end counts as a step as well, so three loops give three step callbacks.
        pump.StepFrames(3, 0.5);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(steps, 3);
    }
    x = 0;
    auto forever = MoveX(2, 1).SetEase(Ease::Linear).SetLoops(-1);
    // 41 steps of 0.25 s make 10.25 s: ten whole loops and a quarter of the next, so x = 2 * 0.25.
    pump.StepFrames(41, 0.25);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_FLOAT_EQ(x, 0.5f);
    forever.Kill(Complete::Yes);  // completes at the end of the current loop
    EXPECT_FLOAT_EQ(x, 2);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float y = 0;
    MoveX(1, 1).SetEase(Ease::Linear);
    To<float>([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateTime::Unscaled);
    // The scaled delta becomes 0.5 * 0 = 0 while the unscaled one stays 0.5.
    Time::SetTimeScale(0);
    pump.Step(0.5);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(TweenTest, PauseAndPlayFireOnPlayOnEveryResume) {
    int plays = 0;
    auto t = MoveX(1, 1).SetEase(Ease::Linear).OnPlay([&] { ++plays; });
    pump.Step(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    pump.Step(0.25);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Play();
    pump.Step(0.25);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // One play comes from the first start, the other from Play after the pause.
    EXPECT_EQ(plays, 2);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0;
    auto s = Sequence::Create();
    // The timeline is a over 0 to 1 s, b joined to a's start over 0 to 0.5 s, an interval to 1.5 s
    // with a callback at its end, and c inserted over 0.25 to 1.25 s. Inserting does not move what
    // was appended.
    s.Append(Float(0, 1, 1, [&](float v) { a = v; }).SetEase(Ease::Linear))
        .Join(Float(0, 2, 0.5f, [&](float v) { b = v; }).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("cb@1.5"); })
        .Insert(0.25f, Float(0, 4, 1, [&](float v) { c = v; }).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { log.push_back("cb@0"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    pump.Step(0.5);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 2);
    // c has run 0.25 s of its 1 s by now, so 4 * 0.25 = 1; half a second later it is at 4 * 0.75 =
    // 3.
    EXPECT_FLOAT_EQ(c, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@0"}));
    pump.Step(0.5);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_FLOAT_EQ(c, 3);
    pump.Step(0.5);
    EXPECT_FLOAT_EQ(c, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"cb@0", "cb@1.5"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillingASequenceWithCompletionCompletesUnfinishedSteps) {
    auto s = Sequence::Create();
    auto first = Float(0, 1, 0.5f, [](float) {});
    auto second = Float(0, 1, 0.5f, [](float) {});
    Record(first, "first");
    Record(second, "second");
    s.Append(first).Append(second).AppendCallback([&] { log.push_back("end"); });
    Record(s, "seq");
    pump.Step(0.25);
    // The first child is halfway and the second has not begun. Completing walks the rest of the
    // timeline in order, so the second still starts before it completes, and the kill events come
    // last, children before the sequence.
    s.Kill(Complete::Yes);
    EXPECT_EQ(log,
              (std::vector<std::string>{"seq.start", "first.start", "first.complete", "second.start", "second.complete",
                                        "end", "seq.complete", "first.kill", "second.kill", "seq.kill"}));
}

TEST_F(TweenTest, LoopingSequenceRewindsItsChildren) {
    std::vector<float> seen;
    int callbacks = 0;
    auto s = Sequence::Create();
    s.Append(MoveX(1, 1).SetEase(Ease::Linear)).AppendCallback([&] { ++callbacks; });
    s.SetLoops(3);
    for (int i = 0; i < 6; ++i) {
        pump.Step(0.5);
        seen.push_back(x);
    }
    // A step that lands on a loop's end shows the rewound 0 rather than 1, except after the last
    // loop, which has nothing to rewind for. The callback at the end still runs in each loop.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0, 0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(callbacks, 3);
}

TEST_F(TweenTest, SequenceEaseShapesItsTimeLine) {
    auto s = Sequence::Create();
    s.Append(MoveX(1, 1).SetEase(Ease::Linear));
    s.SetEase(Ease::InQuad);
    pump.Step(0.5);
    // InQuad(0.5) = 0.25 is the sequence's eased position, and the linear child is placed there.
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(TweenTest, ANestedTweenCannotBePlacedTwice) {
    auto t = MoveX(1, 1);
    auto s = Sequence::Create();
    s.Append(t);
    auto other = Sequence::Create();
    EXPECT_THROW(other.Append(t), std::logic_error);
    // An endless tween is refused as well, as it has no end after which a next step could be
    // placed.
    EXPECT_THROW(other.Append(MoveX(1, 1).SetLoops(-1)), std::logic_error);
}

TEST_F(TweenTest, CurvesAsEases) {
    auto bezier = MoveX(1, 1).SetEase(CubicBezier{0, 1, 1, 0});
    pump.Step(0.5);
    EXPECT_NEAR(x, CubicBezier({0, 1, 1, 0}).Evaluate(0.5f), 1e-6);
    // Stops the first tween from writing x too; x then goes back to 0 because the next tween reads
    // its start from it.
    bezier.Kill();
    x = 0;
    MoveX(1, 1).SetEase(AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
    pump.Step(0.25);
    // Two keys with flat tangents give 3t^2 - 2t^3, at t = 0.25 that is 0.1875 - 0.03125 =
    // 0.15625.
    EXPECT_NEAR(x, 0.15625f, 1e-6);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsDelay) {
    int calls = 0;
    DelayedCall(0.5f, [&] { ++calls; });
    pump.Step(0.25);
    EXPECT_EQ(calls, 0);
    pump.Step(0.25);
    EXPECT_EQ(calls, 1);
    pump.StepFrames(3, 0.25);
    EXPECT_EQ(calls, 1);
}

// What a resting frame loop wakes for: a playing tween wants the next frame, one in its
// delay (a delayed call too) the end of the delay on its own clock; a paused one nothing.
TEST_F(TweenTest, TheNextDeadlineIsTheNextFrameWhilePlayingOrTheEndOfTheDelay) {
    constexpr std::int64_t None = Deadlines::None;
    struct Case {
        std::string name;
        float delay;
        UpdateTime time;
        float timeScale;
        bool paused;
        // Real microseconds from the last frame's clock. After a 0.2 s step a 0.5 s delay has 0.3
        // s left; at half speed only 0.1 s has passed, and the other 0.4 s takes 0.8 s of real
        // time.
        std::int64_t afterLastFrameUs;  // None: no deadline
    };
    const std::vector<Case> cases = {
        {"playing past its delay", 0.0f, UpdateTime::Scaled, 1.0f, false, 0},
        {"in its delay", 0.5f, UpdateTime::Scaled, 1.0f, false, 300000},
        {"in its delay at half speed", 0.5f, UpdateTime::Scaled, 0.5f, false, 800000},
        {"in an unscaled delay at half speed", 0.5f, UpdateTime::Unscaled, 0.5f, false, 300000},
        {"scaled while time stands still", 0.0f, UpdateTime::Scaled, 0.0f, false, None},
        {"unscaled while time stands still", 0.0f, UpdateTime::Unscaled, 0.0f, false, 0},
        {"paused", 0.5f, UpdateTime::Scaled, 1.0f, true, None},
    };
    World& world = pump.GetWorld();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A tween left from the previous case could supply the earliest deadline and hide this
        // case's own.
        CurrentTweens().KillAll();
        Time::SetTimeScale(c.timeScale);
        auto t = MoveX(1, 10).SetDelay(c.delay).SetUpdate(c.time);
        if (c.paused) t.Pause();
        // Adding a tween asks for the next frame whatever its state; only the update below finds
        // that it is paused or delayed.
        EXPECT_EQ(Deadlines::Next(world), Deadlines::ClockUsAfterUnscaled(world, 0)) << "a new tween: the next frame";
        pump.Step(0.2);  // the time scale applies to this frame's delta
        EXPECT_EQ(Deadlines::Next(world),
                  c.afterLastFrameUs == None ? None : Deadlines::ClockUsAfterUnscaled(world, c.afterLastFrameUs));
    }
    CurrentTweens().KillAll();
    Time::SetTimeScale(1);
    // Killing leaves the stored deadline as it was, so an update has to run before None can be
    // read.
    pump.Step(0.1);
    EXPECT_EQ(Deadlines::Next(world), Deadlines::None);
    int calls = 0;
    DelayedCall(0.5f, [&] { ++calls; });
    pump.Step(0.125);
    EXPECT_EQ(Deadlines::Next(world), Deadlines::ClockUsAfterUnscaled(world, 375000));
}

// Between frames (an input handler, a routine after the tweens' update) a tween resumed or
// time set going again gives the next frame, not the deadline the last update left.
TEST_F(TweenTest, ATweenResumedOrTimeStartedBetweenFramesWantsTheNextFrame) {
    World& world = pump.GetWorld();
    auto paused = MoveX(1, 10);
    paused.Pause();
    pump.Step(0.1);
    ASSERT_EQ(Deadlines::Next(world), Deadlines::None);
    paused.Play();
    // Read without a step in between: resuming alone must replace the None left by the last
    // update.
    EXPECT_EQ(Deadlines::Next(world), Deadlines::ClockUsAfterUnscaled(world, 0)) << "resumed";
    CurrentTweens().KillAll();

    Time::SetTimeScale(0);
    MoveX(1, 10);
    pump.Step(0.1);
    ASSERT_EQ(Deadlines::Next(world), Deadlines::None);
    Time::SetTimeScale(1);
    // The stored deadline was worked out at time scale 0; the differing scale now makes it count
    // as out of date.
    EXPECT_EQ(Deadlines::Next(world), Deadlines::ClockUsAfterUnscaled(world, 0)) << "time going again";
    pump.Step(0.1);
    EXPECT_EQ(Deadlines::Next(world), Deadlines::ClockUsAfterUnscaled(world, 0)) << "still playing";
    CurrentTweens().KillAll();
}

}  // namespace
}  // namespace Engine::Anim
