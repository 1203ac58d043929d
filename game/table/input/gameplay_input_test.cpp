// The table's pointer from injected mouse and touch events: which event a
// press ends with, moves below the threshold, other fingers, locks and focus.

#include "game/table/input/gameplay_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "game/rules/model/input_locker.h"

namespace Harrowdeck::Gameplay {
namespace {

using Engine::Input::InputEvent;
using Kind = InputEvent::Kind;

// A 100×100 pixel screen under a camera of size 5: 0.1 world units per pixel, (50, 50) is the origin.
class GameplayInputTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(100, 100);
        Engine::Input::Current().Clear();
        Engine::Input::AttachFrames(pump.GetWorld());
        auto cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        input = Engine::GameObject::Create("input")->AddComponent<GameplayInput>();
        input->SetCamera(camera);
        subscriptions.push_back(input->PointerDown.Subscribe([this](Core::Vector3 p) { Log("down", p); }));
        subscriptions.push_back(input->PointerMoved.Subscribe([this](Core::Vector3) { log.push_back("moved"); }));
        subscriptions.push_back(input->PointerUp.Subscribe([this](Core::Vector3 p) { Log("up", p); }));
        subscriptions.push_back(input->PointerClick.Subscribe([this](Core::Vector3 p) { Log("click", p); }));
    }
    void Log(const char* name, Core::Vector3 p) {
        log.push_back(name);
        last = p;
    }
    void Send(Kind kind, float x, float y, double seconds = 1.0 / 60, int finger = 0) {
        InputEvent e;
        e.kind = kind;
        e.position = {x, y};
        e.fingerId = finger;
        Engine::Input::Current().Inject(e);
        pump.Step(seconds);
    }
    // Only the events that end or start a press, and whether any move was reported.
    std::vector<std::string> Ends() const {
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e != "moved") out.push_back(e);
        return out;
    }
    bool Moved() const { return std::find(log.begin(), log.end(), "moved") != log.end(); }

    Engine::FramePump pump;
    std::shared_ptr<Engine::Camera> camera;
    std::shared_ptr<GameplayInput> input;
    std::vector<std::string> log;
    Core::Vector3 last;
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(GameplayInputTest, APressEndsInAClickOrAnUpByItsTimeAndTravel) {
    struct Case {
        const char* name;
        float travelPixels;  // from (50, 50) to the right, in 10 steps
        double heldSeconds;
        const char* end;
    };
    const Case cases[] = {
        {"short tap that slid far", 40, 0.15, "click"},
        {"long press on the spot", 0, 1.0, "click"},
        {"long press that slid 3 world units", 30, 1.0, "up"},
        {"long press that slid 1 pixel (0.1 world units)", 1, 1.0, "click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Send(Kind::MouseDown, 50, 50);
        for (int i = 1; i <= 10; ++i) Send(Kind::MouseMove, 50 + c.travelPixels * i / 10, 50, c.heldSeconds / 10);
        Send(Kind::MouseUp, 50 + c.travelPixels, 50);
        EXPECT_EQ(Ends(), (std::vector<std::string>{"down", c.end}));
        // The pointer follows to within the 0.2-pixel threshold (0.02 world units).
        EXPECT_NEAR(last.x, c.travelPixels * 0.1f, 0.02f);
        if (c.travelPixels >= 30) {
            EXPECT_TRUE(Moved());
        }
    }
}

// A press and a move that reach the same frame (a quick press and drag): the press is where the
// button or finger went down, and the move to where the pointer went follows in that frame.
TEST_F(GameplayInputTest, APressAndAMoveInOneFrameStartAtThePressPoint) {
    struct Case {
        const char* name;
        Kind down, move, up;
    };
    const Case cases[] = {{"mouse", Kind::MouseDown, Kind::MouseMove, Kind::MouseUp},
                          {"finger", Kind::TouchDown, Kind::TouchMove, Kind::TouchUp}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        std::vector<Core::Vector3> downs, moves;
        const auto onDown = input->PointerDown.Subscribe([&](Core::Vector3 p) { downs.push_back(p); });
        const auto onMove = input->PointerMoved.Subscribe([&](Core::Vector3 p) { moves.push_back(p); });
        for (const auto& [kind, x] : {std::pair{c.down, 50.0f}, std::pair{c.move, 80.0f}}) {
            InputEvent e;
            e.kind = kind;
            e.position = {x, 50};
            Engine::Input::Current().Inject(e);
        }
        pump.Step(1.0 / 60);
        ASSERT_EQ(downs.size(), 1u);
        EXPECT_NEAR(downs[0].x, 0, 0.02f) << "the press was taken where the pointer went";
        ASSERT_EQ(moves.size(), 1u) << "the move in the press's frame was not reported";
        EXPECT_NEAR(moves[0].x, 3, 0.02f);
        Send(c.up, 80, 50);
        pump.Step();
        EXPECT_FALSE(input->IsPointerDown());
    }
}

TEST_F(GameplayInputTest, MovesBelowTheThresholdAreNotReported) {
    Send(Kind::MouseDown, 50, 50);
    Send(Kind::MouseMove, 50.1f, 50.1f);
    Send(Kind::MouseMove, 50.15f, 49.9f);
    EXPECT_FALSE(Moved());
    Send(Kind::MouseMove, 51, 50);
    EXPECT_TRUE(Moved());
}

TEST_F(GameplayInputTest, OnlyTheFirstFingerPressesTheTable) {
    Send(Kind::TouchDown, 20, 20, 1.0 / 60, 1);
    Send(Kind::TouchMove, 40, 20, 1.0 / 60, 1);
    Send(Kind::TouchUp, 40, 20, 1.0 / 60, 1);
    pump.Step();
    EXPECT_TRUE(log.empty());
    Send(Kind::TouchDown, 20, 20);
    Send(Kind::TouchMove, 60, 20, 0.5);
    Send(Kind::TouchUp, 60, 20);
    pump.Step();
    EXPECT_EQ(Ends(), (std::vector<std::string>{"down", "up"}));
}

TEST_F(GameplayInputTest, LosingFocusReleasesADrag) {
    Send(Kind::MouseDown, 50, 50);
    Send(Kind::MouseMove, 80, 50, 0.5);
    pump.GetWorld().NotifyFocus(false);
    EXPECT_EQ(Ends(), (std::vector<std::string>{"down", "up"}));
    EXPECT_FALSE(input->IsPointerDown());
}

TEST_F(GameplayInputTest, AGameplayLockSilencesThePointer) {
    Core::InputLocker locker;
    input->SetInputLocker(&locker);
    auto lock = locker.LockInput(true);
    Send(Kind::MouseDown, 50, 50);
    Send(Kind::MouseUp, 50, 50);
    EXPECT_TRUE(log.empty());
    lock->Unlock();
    // A lock that does not block card play leaves the table alone.
    auto windowsOnly = locker.LockInput(false);
    Send(Kind::MouseDown, 50, 50);
    Send(Kind::MouseUp, 50, 50);
    EXPECT_EQ(Ends(), (std::vector<std::string>{"down", "click"}));
}

}  // namespace
}  // namespace Harrowdeck::Gameplay
