#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine::Input {
namespace {

using K = InputEvent::Kind;

InputEvent Ev(K kind, Vector2 position = {}, int button = 0) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.button = button;
    return e;
}

TEST(InputStateTest, ButtonEdgesLastOneFrame) {
    InputState in;
    in.Inject(Ev(K::MouseDown, {5, 6}, 0));
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_EQ(in.MousePosition(), (Vector2{5, 6}));
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    in.Inject(Ev(K::MouseUp, {7, 6}, 0));
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
}

TEST(InputStateTest, TouchesKeepTheirIdsAndPhases) {
    InputState in;
    InputEvent a = Ev(K::TouchDown, {1, 1});
    a.fingerId = 0;
    InputEvent b = Ev(K::TouchDown, {9, 9});
    b.fingerId = 1;
    in.Inject(a);
    in.Inject(b);
    in.BeginFrame();
    ASSERT_EQ(in.Touches().size(), 2u);
    EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Began);
    InputEvent move = Ev(K::TouchMove, {4, 1});
    move.fingerId = 0;
    in.Inject(move);
    in.BeginFrame();
    EXPECT_EQ(in.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.Touches()[0].deltaPosition, (Vector2{3, 0}));
    EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Stationary);
    InputEvent up = Ev(K::TouchUp, {9, 9});
    up.fingerId = 1;
    in.Inject(up);
    in.BeginFrame();
    EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.Touches().size(), 1u);
}

// A press and its release in one frame (a short click, a quick tap), or a
// release and the next press: the second edge waits a frame, with what
// followed it, so the press is seen held for a whole frame.
TEST(InputStateTest, AButtonOrFingerChangesOnceAFrame) {
    struct Case {
        const char* name;
        bool touch;
        bool startPressed;  // the button (finger) is already down before the frame
    };
    for (const Case c : {Case{"mouse click", false, false}, Case{"tap", true, false},
                         Case{"mouse release, then press", false, true}, Case{"finger up, then down", true, true}}) {
        SCOPED_TRACE(c.name);
        InputState in;
        const K down = c.touch ? K::TouchDown : K::MouseDown;
        const K up = c.touch ? K::TouchUp : K::MouseUp;
        auto pressed = [&] {
            return c.touch ? !in.Touches().empty() && in.Touches()[0].phase == TouchPhase::Began
                           : in.GetMouseButtonDown(0);
        };
        auto released = [&] {
            return c.touch ? !in.Touches().empty() && in.Touches()[0].phase == TouchPhase::Ended
                           : in.GetMouseButtonUp(0);
        };
        if (c.startPressed) {
            in.Inject(Ev(down, {1, 1}));
            in.BeginFrame();
        }
        InputEvent esc = Ev(K::KeyDown);
        esc.key = KeyCode::Escape;
        if (c.startPressed) {
            in.Inject(Ev(up, {2, 2}));
            in.Inject(Ev(down, {3, 3}));
        } else {
            in.Inject(Ev(down, {3, 3}));
            in.Inject(Ev(up, {3, 3}));
        }
        in.Inject(esc);  // queued after the second edge: it waits with it
        in.BeginFrame();
        EXPECT_EQ(pressed(), !c.startPressed);
        EXPECT_EQ(released(), c.startPressed);
        EXPECT_FALSE(in.BackPressed());
        if (!c.touch) EXPECT_EQ(in.GetMouseButton(0), !c.startPressed);
        in.BeginFrame();
        EXPECT_EQ(pressed(), c.startPressed);
        EXPECT_EQ(released(), !c.startPressed);
        EXPECT_TRUE(in.BackPressed());
        if (!c.touch) EXPECT_EQ(in.GetMouseButton(0), c.startPressed);
        const Vector2 at = c.touch ? in.Touches()[0].position : in.MousePosition();
        EXPECT_EQ(at, (Vector2{3, 3}));
        in.BeginFrame();
        EXPECT_FALSE(pressed());
        EXPECT_FALSE(released());
    }
}

TEST(InputStateTest, BackIsEscapeOrCloseRequestForOneFrame) {
    InputState in;
    InputEvent esc = Ev(K::KeyDown);
    esc.key = KeyCode::Escape;
    in.Inject(esc);
    in.BeginFrame();
    EXPECT_TRUE(in.BackPressed());
    in.BeginFrame();
    EXPECT_FALSE(in.BackPressed());
    in.Inject(Ev(K::CloseRequested));
    in.BeginFrame();
    EXPECT_TRUE(in.BackPressed());
}

TEST(InputStateTest, FocusLossReleasesHeldPresses) {
    InputState in;
    in.Inject(Ev(K::MouseDown, {1, 1}, 0));
    in.BeginFrame();
    in.Inject(Ev(K::FocusLost));
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_TRUE(in.GetMouseButtonUp(0));
}

// A still screen: the loop rests once it has stood still long enough. In its first rest a
// short press (down and up together) arrives a millisecond in.
class PressWhileResting final : public IFrameWaiter {
public:
    PressWhileResting(ManualClock& clock, InputEvent down, InputEvent up)
        : _clock(clock), _down(std::move(down)), _up(std::move(up)) {}
    bool FrameChanged() const override { return false; }
    void WaitUntil(std::int64_t untilUs) override {
        if (++_waits == 1) {
            Current().Inject(_down);
            Current().Inject(_up);
            _clock.AdvanceUs(1000);
            return;
        }
        _clock.SleepUntil(untilUs);
    }

private:
    ManualClock& _clock;
    InputEvent _down, _up;
    int _waits = 0;
};

// Notes when the press went down and came up (the start of each frame on the clock) and
// ends the loop the frame after, or after a long time without.
class PressEdges final : public Behaviour {
public:
    std::int64_t downUs = -1, upUs = -1;

protected:
    void Update() override {
        const std::int64_t now = World::Require().Clock().NowUs();
        const InputState& in = Current();
        const bool touched = !in.Touches().empty();
        if (in.GetMouseButtonDown(0) || (touched && in.Touches()[0].phase == TouchPhase::Began)) downUs = now;
        if (in.GetMouseButtonUp(0) || (touched && in.Touches()[0].phase == TouchPhase::Ended)) upUs = now;
        if ((upUs >= 0 && now > upUs) || Time::FrameCount() > 400) Application::Quit();
    }
};

TEST(InputFramesTest, AShortPressOnARestingLoopComesUpAtTheNextFrameNotAtTheRestsEnd) {
    // The release waits a frame after the press (one edge a frame); the loop must not rest on
    // it while nothing else is due.
    const struct {
        const char* name;
        InputEvent down, up;
    } cases[] = {
        {"a mouse click", Ev(K::MouseDown, {3, 4}), Ev(K::MouseUp, {3, 4})},
        {"a finger's tap", Ev(K::TouchDown, {3, 4}), Ev(K::TouchUp, {3, 4})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Current().Clear();
        auto clock = std::make_shared<ManualClock>();
        World world(clock);
        AttachFrames(world);
        Application::SetTargetFrameRate(50);
        auto edges = GameObject::Create("edges")->AddComponent<PressEdges>();
        PressWhileResting screen(*clock, c.down, c.up);
        FrameLoop loop(world);
        loop.SetWaiter(&screen);
        loop.Run();
        ASSERT_GE(edges->downUs, 0) << "the press never came";
        ASSERT_GE(edges->upUs, 0) << "the release never came";
        EXPECT_EQ(edges->upUs - edges->downUs, 1000000 / 50) << "the release one frame after the press";
        Current().Clear();
    }
}

}  // namespace
}  // namespace Engine::Input
