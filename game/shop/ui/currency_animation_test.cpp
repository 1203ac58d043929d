/*
 * Runs the animation frame by frame in a UI fixture to check when and where items land and when
 * the sequence ends, then checks the easing and arc maths on their own. The fixture builds its
 * containers by hand and calls Init; a test then prepares, plays and steps until the end callback
 * has stored a time. Times are counted in frames of a sixtieth of a second, so they are compared
 * with a tolerance of two frames.
 */
#include "game/shop/ui/currency_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/testing/ui_fixture.h"

namespace Harrowdeck::Shop {
namespace {

using Engine::UI::Testing::UiFixture;

// Four containers (coins, joker, hint, undo): items in the middle, targets
// along the top; each target twice as wide as its item's icon.
class CurrencyAnimationTest : public ::testing::Test, public UiFixture {
protected:
    CurrencyAnimationTest() {
        root = MakeTarget<Engine::UI::Image>("Fly", *canvasObject, {0, 0}, {400, 300});
        // Set before Init, which records 0.5 as the alpha the backdrop fades in to.
        root->GetComponent<Engine::UI::Image>()->SetColor({0, 0, 0, 0.5f});
        animation = root->AddComponent<CurrencyAnimation>();
        animation->_back = root->GetComponent<Engine::UI::Image>().get();
        const BundleRewardType types[] = {BundleRewardType::Coins, BundleRewardType::Joker, BundleRewardType::Hint,
                                          BundleRewardType::Undo};
        for (int i = 0; i < 4; ++i) {
            CurrencyAnimationContainer c;
            c.RewardType = types[i];
            auto item = MakeRect("Item" + std::to_string(i), *root, {-90.0f + 60.0f * i, 0}, {50, 50});
            // Backs, CanvasGroupTarget and TargetRoot stay null in these containers, so the glow
            // and the counter fades have nothing to act on.
            c.Item.Root = item.get();
            c.Item.Group = item->AddComponent<Engine::UI::CanvasGroup>().get();
            c.Item.Icon = &RectOf(*MakeTarget<Engine::UI::Image>("Icon", *item, {0, 0}, {20, 20}));
            c.Item.Counter = MakeTarget<Engine::UI::Text>("Counter", *item, {0, -20}, {50, 20})
                                 ->GetComponent<Engine::UI::Text>()
                                 .get();
            auto target = MakeRect("Target" + std::to_string(i), *canvasObject, {-150.0f + 100.0f * i, 130}, {40, 40});
            c.Target = &RectOf(*target);
            c.SingleMediumTarget = {200, 170};
            c.DoubleMediumTarget = {110.0f + 60.0f * i, 170};
            animation->_currencyContainers.push_back(c);
            items.push_back(item);
            targets.push_back(target);
        }
        animation->Init();
    }
    // Plays and records the time of each landing and of the end (seconds at 60 frames a second).
    void PlayAndTime(std::size_t shown) {
        landings.assign(shown, -1);
        std::vector<std::function<void()>> onLand;
        for (std::size_t i = 0; i < shown; ++i) {
            onLand.push_back([this, i] { landings[i] = frame / 60.0F; });
        }
        animation->Play(onLand, [this] { end = frame / 60.0F; });
        // The frame number is a member because the callbacks read it. The cap of 400 frames, about
        // 6.7 s, lets an animation that never ends fail the check on its end time instead of
        // looping forever.
        for (frame = 1; frame <= 400 && end < 0; ++frame) Step();
    }

    std::shared_ptr<Engine::GameObject> root;
    std::shared_ptr<CurrencyAnimation> animation;
    std::vector<std::shared_ptr<Engine::GameObject>> items, targets;
    std::vector<float> landings;
    float end = -1;
    int frame = 0;
};

TEST_F(CurrencyAnimationTest, CoinsAloneLandOnceAndTheAnimationEndsOnTime) {
    animation->Prepare({{BundleRewardType::Coins, "400"}});
    EXPECT_EQ(animation->_currencyContainers[0].Item.Counter->GetText(), "+400");
    EXPECT_FALSE(items[1]->ActiveSelf());
    PlayAndTime(1);
    // For one item the labels go at 1.0 s, the flight starts at 1.3 s and lands 0.5 s later. The
    // end is the closing fade at 2.2 s plus 0.13 and 0.45.
    EXPECT_NEAR(landings[0], 1.8F, 2.0F / 60);
    EXPECT_NEAR(end, 2.78F, 2.0F / 60);
    EXPECT_FLOAT_EQ(animation->FinalIconScale(0), 2.0F);  // target 40 wide, icon 20
    EXPECT_FALSE(items[0]->ActiveSelf());                 // reset after the end
}

TEST_F(CurrencyAnimationTest, FourItemsLandOneAfterAnotherOnTheirTargets) {
    animation->Prepare({{BundleRewardType::Coins, "5,000"},
                        {BundleRewardType::Joker, "3"},
                        {BundleRewardType::Hint, "0"},
                        {BundleRewardType::Undo, "0"}});
    // Each item is on its target when it lands.
    std::vector<float> distance(4, -1);
    // PlayAndTime is not used here because the distance has to be measured inside the landing
    // callback, at the moment the item arrives.
    std::vector<std::function<void()>> onLand;
    for (std::size_t i = 0; i < 4; ++i) {
        onLand.push_back([this, i, &distance] {
            landings[i] = frame / 60.0F;
            const auto p = items[i]->GetTransform().Position();
            const auto c = static_cast<const Engine::UI::RectTransform&>(targets[i]->GetTransform()).GetWorldCorners();
            distance[i] = std::hypot(p.x - (c[0].x + c[2].x) / 2, p.y - (c[0].y + c[2].y) / 2);
        });
    }
    landings.assign(4, -1);
    animation->Play(onLand, [this] { end = frame / 60.0F; });
    for (frame = 1; frame <= 400 && end < 0; ++frame) Step();
    // With four items the labels go at 1.3 s and the first flight starts at 1.6 s; each flight
    // takes 0.5 s and starts 0.1 s after the one before.
    const float expected[] = {2.1F, 2.2F, 2.3F, 2.4F};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(landings[i], expected[i], 2.0F / 60);
        EXPECT_LT(distance[i], 1.0F);
    }
    // The closing fade starts at 0.2 · 3 + 2.2 = 2.8 s, and the backdrop needs 0.58 s more.
    EXPECT_NEAR(end, 3.38F, 2.0F / 60);
}

TEST(CurrencyAnimationMath, ElasticEaseAndArcHandles) {
    EXPECT_FLOAT_EQ(CurrencyAnimation::GetElasticEaseValue(0), 0);
    EXPECT_NEAR(CurrencyAnimation::GetElasticEaseValue(1), 1, 1e-6);
    // The value is about 1.149, since cos 3 + 0.4 sin 3 is negative.
    EXPECT_GT(CurrencyAnimation::GetElasticEaseValue(0.6F), 1);  // the spring passes 1
    Engine::Vector2 h1, h2;
    const Engine::Vector2 a{0, 0}, b{100, 0};
    // The radius of −1 selects the chord length, 100 here.
    CurrencyAnimation::GetBezierArcHandles(a, b, h1, h2, true, -1);
    const auto mid = CurrencyAnimation::CalculateBezierPoint(0.5F, a, h1, h2, b);
    // A 60° arc of radius 100 over a chord of 100 bulges by 100 (1 − cos 30°) ≈ 13.4.
    EXPECT_NEAR(mid.x, 50, 0.5);
    EXPECT_NEAR(mid.y, 13.4, 0.3);
    // The other direction mirrors the arc across the chord, so the bulge keeps its size and
    // changes sign.
    CurrencyAnimation::GetBezierArcHandles(a, b, h1, h2, false, -1);
    EXPECT_NEAR(CurrencyAnimation::CalculateBezierPoint(0.5F, a, h1, h2, b).y, -13.4, 0.3);
}

}  // namespace
}  // namespace Harrowdeck::Shop
