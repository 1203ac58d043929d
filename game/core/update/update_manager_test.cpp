/*
 * Drives the seconds decorator and the manager directly with made-up frame times, without an
 * engine loop. Recording clients keep the ticks and pause changes they receive, so the tests can
 * compare counts, amounts and order.
 */
#include "game/core/update/update_manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace Harrowdeck::Update {
namespace {

struct Client final : ITickableClient {
    std::vector<float> ticks;
    std::vector<bool> pauses;
    void Tick(float deltaTime) override { ticks.push_back(deltaTime); }
    void SetPauseState(bool state) override { pauses.push_back(state); }
};

TEST(UpdateManagers, ClientsGetOneTickPerSecondOfRealTimeAndNothingWhilePaused) {
    CustomUpdateManager inner;
    SecondsUpdateManagerDecorator seconds(inner);
    Client a, b;
    seconds.AddClient(&a);
    seconds.AddClient(&a);  // no duplicates
    seconds.AddClient(&b);

    // 59 / 60 is about 0.983 s, still short of a second.
    for (int i = 0; i < 59; ++i) seconds.Tick(1.0f / 60);
    EXPECT_TRUE(a.ticks.empty());
    // The added millisecond lifts the sum clearly past 1.0 whatever the float rounding of the
    // sixty additions.
    seconds.Tick(1.0f / 60 + 0.001f);
    ASSERT_EQ(a.ticks.size(), 1u);
    EXPECT_NEAR(a.ticks[0], 1.001f, 1e-4);
    // A long frame gives one long tick.
    seconds.Tick(2.5f);
    ASSERT_EQ(a.ticks.size(), 2u);
    EXPECT_FLOAT_EQ(a.ticks[1], 2.5f);

    // Paused: the frames' time is dropped and every client hears of it.
    seconds.SetPauseState(true);
    seconds.Tick(0.9f);
    seconds.SetPauseState(false);
    EXPECT_EQ(b.pauses, (std::vector<bool>{true, false}));
    // Had the paused 0.9 s been kept, this frame would reach 1.4 s and tick; instead it takes this
    // one and the next to gather a full second.
    seconds.Tick(0.5f);
    EXPECT_EQ(a.ticks.size(), 2u);
    seconds.Tick(0.5f);
    EXPECT_EQ(a.ticks.size(), 3u);

    seconds.RemoveClient(&a);
    seconds.RemoveClient(&a);
    seconds.Tick(1);
    EXPECT_EQ(a.ticks.size(), 3u);
    // Three ticks shared with the first client, and this one after its removal.
    EXPECT_EQ(b.ticks.size(), 4u);
}

TEST(UpdateManagers, AClientRemovedDuringATickIsNotTickedAfterwards) {
    CustomUpdateManager manager;
    struct Remover final : ITickableClient {
        CustomUpdateManager* manager = nullptr;
        ITickableClient* other = nullptr;
        void Tick(float) override { manager->RemoveClient(other); }
        void SetPauseState(bool) override {}
    } remover;
    Client removed;
    remover.manager = &manager;
    remover.other = &removed;
    // The remover has to come first: the other client is then already in the pass under way when
    // it is removed.
    manager.AddClient(&remover);
    manager.AddClient(&removed);
    manager.Tick(1);
    EXPECT_TRUE(removed.ticks.empty());
}

}  // namespace
}  // namespace Harrowdeck::Update
