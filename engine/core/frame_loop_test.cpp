#include "engine/core/frame_loop.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/application.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine {
namespace {

class QuitAtFrame : public Behaviour {
public:
    explicit QuitAtFrame(int frame) : _frame(frame) {}

protected:
    void Update() override {
        if (Time::FrameCount() == _frame) Application::Quit();
    }

private:
    int _frame;
};

TEST(FrameLoopTest, PacesToTheTargetRateAndStopsAtTheLimitOrOnQuit) {
    auto clock = std::make_shared<ManualClock>();
    World world(clock);
    int quitting = 0;
    Application::Quitting().Add([&] { ++quitting; });
    Application::SetTargetFrameRate(50);
    EXPECT_EQ(FrameLoop(world).Run(10), 10);
    EXPECT_EQ(clock->NowUs(), 200000) << "ten frames of 20 ms on the manual clock";
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_EQ(quitting, 1);
}

TEST(FrameLoopTest, QuitEndsTheLoopAfterTheCurrentFrame) {
    World world(std::make_shared<ManualClock>());
    GameObject::Create("q")->AddComponent<QuitAtFrame>(3);
    EXPECT_EQ(FrameLoop(world).Run(), 3);
    EXPECT_FALSE(Application::IsPlaying());
}

}  // namespace
}  // namespace Engine
