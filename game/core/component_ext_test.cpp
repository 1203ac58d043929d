/*
 * Measures in which frame each deferred call runs; every case hides its own form behind one
 * schedule function, so that a single loop can check them all.
 */
#include "game/core/component_ext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Harrowdeck::Extensions {
namespace {

class Host final : public Engine::Behaviour {};

TEST(GameComponentExtTest, NearZeroRunsAtOnceAndNegativeWaitsAFrame) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("host");
    auto host = object->AddComponent<Host>();
    pump.Step(0.01);
    struct Case {
        const char* name;
        std::function<void(Engine::Behaviour&, std::function<void()>)> schedule;
        int framesLater;  // 0 = inside the call
    };
    const std::vector<Case> cases = {
        {"one argument, delay 0",
         [](Engine::Behaviour& b, std::function<void()> a) {
             ComponentExt::InvokeAction<int>(
                 b, [a](int) { a(); }, 0.0f, 1);
         },
         0},
        {"one argument, delay -1",
         [](Engine::Behaviour& b, std::function<void()> a) {
             // The action is copied into the inner lambda because that lambda runs after this one
             // has returned.
             ComponentExt::InvokeAction<int>(
                 b, [a](int) { a(); }, -1.0f, 1);
         },
         1},
        {"two arguments, delay 0.02",
         [](Engine::Behaviour& b, std::function<void()> a) {
             // Two steps of 0.01 make up the 0.02 s, hence frame 2. Here the delay comes after the
             // arguments, while the one-argument form takes it before.
             ComponentExt::InvokeAction<int, int>(
                 b, [a](int, int) { a(); }, 1, 2, 0.02f);
         },
         2},
        {"no argument, delay 0: one scaled wait",
         [](Engine::Behaviour& b, std::function<void()> a) { ComponentExt::InvokeAction(b, a, 0.0f); }, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const int base = Engine::Time::FrameCount();
        // -1 means not run yet. A call made inside schedule sets 0, so the loop below steps no
        // frame; one that never comes leaves -1 after 5 frames and fails the check.
        int ranAt = -1;
        test.schedule(*host, [&] { ranAt = Engine::Time::FrameCount() - base; });
        for (int i = 0; i < 5 && ranAt < 0; ++i) pump.Step(0.01);
        EXPECT_EQ(ranAt, test.framesLater);
    }
}

}  // namespace
}  // namespace Harrowdeck::Extensions
