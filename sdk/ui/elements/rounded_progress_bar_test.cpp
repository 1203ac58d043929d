#include "sdk/ui/elements/rounded_progress_bar.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"

namespace Quillfern::UI {
namespace {

using Engine::UI::Testing::UiFixture;

struct ProgressBarTest : ::testing::Test, UiFixture {
    std::shared_ptr<Engine::GameObject> object = MakeRect("Bar", *canvasObject, {0, 0}, {100, 100});
    std::shared_ptr<RoundedProgressBar> bar = object->AddComponent<RoundedProgressBar>();
    std::shared_ptr<ProgressBarAnimation> animation = object->AddComponent<ProgressBarAnimation>();
    std::shared_ptr<Engine::UI::Image> ring =
        MakeRect("Ring", *object, {0, 0}, {100, 100})->AddComponent<Engine::UI::Image>();
    Engine::UI::RectTransform& cap = RectOf(*MakeRect("Cap", *object, {0, 0}, {9, 9}));

    ProgressBarTest() {
        bar->progressImage = ring.get();
        bar->dynamicCap = &cap;
        animation->target = bar.get();
    }
    void Seconds(int n) {
        for (int i = 0; i < n * 60; ++i) Step();
    }
};

TEST_F(ProgressBarTest, ProgressFillsTheRingTurnsTheCapAndShowsWholePercent) {
    EXPECT_EQ(bar->Text(), "0%");
    bar->SetProgress(0.375f);
    EXPECT_EQ(bar->Text(), "37%");
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.375f);
    EXPECT_FLOAT_EQ(cap.LocalEulerAngles().z, -135);
    bar->SetProgress(0.5f, false, true, "half");
    EXPECT_EQ(bar->Text(), "half");
    bar->SetProgressValue(0.9f);
    EXPECT_EQ(bar->Text(), "half");
}

TEST_F(ProgressBarTest, TheCounterTicksOnceASecondAndStopsAtTheTotal) {
    std::vector<int> ticks;
    const auto onCurrentSeconds = animation->OnCurrentSeconds.Subscribe([&](int s) { ticks.push_back(s); });
    animation->Play(3, 1);
    EXPECT_TRUE(animation->IsPlay());
    EXPECT_EQ(bar->Text(), "1");
    EXPECT_NEAR(bar->Progress(), 1.0f / 3, 1e-4);
    Seconds(1);
    EXPECT_EQ(ticks, (std::vector{2}));
    EXPECT_EQ(bar->Text(), "2");
    EXPECT_NEAR(bar->Progress(), 1.0f / 3 + 2.0f / 9, 0.02);
    Seconds(2);
    EXPECT_EQ(ticks, (std::vector{2, 3}));
    EXPECT_FALSE(animation->IsPlay());
}

TEST_F(ProgressBarTest, ANonPositiveTotalShowsAFullRingWithoutAnimating) {
    for (int total : {0, -5}) {
        SCOPED_TRACE(total);
        animation->Play(total, 0);
        EXPECT_FALSE(animation->IsPlay());
        EXPECT_FLOAT_EQ(ring->FillAmount(), 1);
        Seconds(1);
        EXPECT_EQ(bar->Text(), "0");
    }
}

}  // namespace
}  // namespace Quillfern::UI
