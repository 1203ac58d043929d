/*
 * Checks the coin stream by stepping a test clock: the values reported at start and landing, the
 * wait, the pool, the bent path, the pulse of the end object and the cases where nothing starts.
 * The fixture lays out a level way 300 units long, and Run records both callbacks in the lists the
 * tests compare.
 */
#include "game/shop/ui/coins_animation.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Harrowdeck::Shop {
namespace {

using Engine::UI::Testing::UiFixture;

// Coins stream from the left of the screen to a counter on the right.
struct CoinStreamTest : ::testing::Test, UiFixture {
    std::shared_ptr<Engine::GameObject> start = MakeRect("Start", *canvasObject, {-150, 0}, {10, 10});
    std::shared_ptr<Engine::GameObject> end = MakeRect("End", *canvasObject, {150, 0}, {30, 30});
    std::shared_ptr<Engine::GameObject> coin = MakeTarget<Engine::UI::Image>("Coin", *canvasObject, {0, 0}, {20, 20});
    std::shared_ptr<Engine::GameObject> host = MakeRect("Stream", *canvasObject, {0, 0}, {400, 300});
    std::shared_ptr<CoinsAnimation> stream = host->AddComponent<CoinsAnimation>();
    std::vector<int> started, landed;

    CoinStreamTest() {
        // The template is hidden, so the only coins to be seen are the copies the stream shows.
        coin->SetActive(false);
        stream->CoinTemplate = coin.get();
        // With a linear curve the sideways offset rises evenly to its full size at mid-flight and
        // falls evenly again.
        stream->EllipseCurve = Engine::Anim::AnimationCurve::Linear();
        stream->_animationStart = start.get();
        stream->_animationEnd = end.get();
    }
    // Passes the wait on, so a test can ask its predicate directly instead of running a routine.
    std::optional<Engine::Wait::Until> Run(std::int32_t value) {
        return stream->StartAnimation(
            value, [this](int left) { started.push_back(left); }, [this](int left) { landed.push_back(left); });
    }
};

TEST_F(CoinStreamTest, EightCoinsCountTheValueDownToZeroAndTheWaitEndsAfterTheLastLanding) {
    auto wait = Run(100);
    ASSERT_TRUE(wait.has_value());
    EXPECT_EQ(stream->PooledCoins(), 8u);
    // The eighth coin starts at 2.8 s and lands at 2.97 s, so 2.9 s falls within its flight and
    // the next 0.1 s takes it past the landing.
    pump.StepFor(2.9);
    EXPECT_FALSE(wait->predicate()) << "the last coin is still in the air";
    pump.StepFor(0.1);
    EXPECT_TRUE(wait->predicate());
    // Eighths of 100 rounded down: 87.5 gives 87, 62.5 gives 62, 37.5 gives 37 and 12.5 gives 12.
    const std::vector<int> expected{87, 75, 62, 50, 37, 25, 12, 0};
    EXPECT_EQ(started, expected);
    EXPECT_EQ(landed, expected);
    for (std::size_t i = 0; i < stream->PooledCoins(); ++i) EXPECT_FALSE(stream->Coin(i)->ActiveSelf());

    started.clear();
    // Three coins are enough for a value of 3. The last one lands at 2 × 0.4 + 0.17 = 0.97 s, well
    // within the 1.5 s stepped.
    Run(3);
    pump.StepFor(1.5);
    EXPECT_EQ(started, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(stream->PooledCoins(), 8u) << "the pool is kept";
}

TEST_F(CoinStreamTest, ACoinBendsToTheLeftOfItsWayLandsOnTheEndAndTheEndPulses) {
    Run(1);
    pump.Step(1.0 / 60);
    const auto* flying = stream->Coin(0);
    EXPECT_TRUE(flying->ActiveSelf());
    float highest = 0;
    // Together with the step above this makes ten frames, about 0.167 s, just short of the 0.17 s
    // flight; the highest point on the way is kept.
    for (int i = 0; i < 9; ++i) {
        pump.Step(1.0 / 60);
        highest = std::max(highest, flying->GetTransform().Position().y - start->GetTransform().Position().y);
    }
    EXPECT_GT(highest, 20) << "bent by a tenth of the 300-wide way at most";
    // The bend is at most 30 units; the half unit above it is tolerance.
    EXPECT_LE(highest, 30.5);
    pump.StepFor(0.05);
    EXPECT_EQ(landed, std::vector<int>{0});
    EXPECT_FALSE(flying->ActiveSelf());
    EXPECT_NEAR(flying->GetTransform().Position().x, end->GetTransform().Position().x, 1e-3);
    // The pulse takes 0.2 s up and 0.2 s down, so the end object is now near its peak of 1.2.
    pump.StepFor(0.15);
    EXPECT_GT(end->GetTransform().LocalScale().x, 1.05f) << "the end object pulses";
    // Long enough for the rest of the pulse, after which the scale has to be back at 1.
    pump.StepFor(0.4);
    EXPECT_NEAR(end->GetTransform().LocalScale().x, 1, 1e-3);
}

TEST_F(CoinStreamTest, NoValueNoCoinsNoWait) {
    EXPECT_FALSE(Run(0).has_value());
    EXPECT_FALSE(Run(-5).has_value());
    EXPECT_EQ(stream->PooledCoins(), 0u);
    // Cleared only after the checks on the value, so those refusals cannot come from a missing
    // part.
    stream->CoinTemplate = nullptr;
    EXPECT_FALSE(Run(10).has_value()) << "a template without its coin shows nothing";
}

}  // namespace
}  // namespace Harrowdeck::Shop
