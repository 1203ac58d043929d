// The floating score points: when a label shows, rises, fades and goes back,
// which pooled label is taken, and what is not shown at all.

#include "game/table/scores/scores_visualizer.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/platform/screen.h"

namespace Harrowdeck::GameView {
namespace {

class Scores : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
        auto cameraObject = Engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetMain(true);
        cameraObjects = cameraObject;
        object = Engine::GameObject::Create("Scores");
        scores = object->AddComponent<ScoresVisualizer>();
        scores->Setup(config, 3);
    }
    Engine::FramePump pump;
    ScoreVisualizeAnimationConfig config{0.1f, 0.4f, 2.0f, 0.4f};
    std::shared_ptr<Engine::GameObject> cameraObjects, object;
    std::shared_ptr<Engine::Camera> camera;
    std::shared_ptr<ScoresVisualizer> scores;
};

TEST_F(Scores, ALabelWaitsItsDelayRisesFadesAndGoesBackToThePool) {
    scores->VisualizePoints({1, 2, 0}, 25, 0.3f);
    ASSERT_EQ(scores->ActiveScores().size(), 1u);
    const ScoreView& label = *scores->ActiveScores().front();
    EXPECT_EQ(label.Label().GetText(), "+25");
    // Hidden for the appear delay plus the extra delay (0.4 s).
    pump.StepFor(0.35, 0.01);
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(label.WorldPosition.y, 2);
    // Rising at full speed, opaque.
    pump.StepFor(0.25, 0.01);
    EXPECT_TRUE(label.GetGameObject().ActiveSelf());
    EXPECT_GT(label.WorldPosition.y, 2.3f);
    EXPECT_FLOAT_EQ(label.Alpha(), 1);
    // Slowing and fading.
    pump.StepFor(0.4, 0.01);
    EXPECT_LT(label.Alpha(), 0.7f);
    EXPECT_LT(label.MoveSpeed, config.MoveSpeed);
    pump.StepFor(0.3, 0.01);
    EXPECT_TRUE(scores->ActiveScores().empty());
    EXPECT_EQ(scores->PooledScores().size(), 3u);
    EXPECT_FALSE(label.GetGameObject().ActiveSelf());
}

TEST_F(Scores, WhatIsShownAndWhichLabelIsTaken) {
    // Nothing for no points.
    for (int points : {0, -5}) scores->VisualizePoints({}, points, 0);
    EXPECT_TRUE(scores->ActiveScores().empty());
    // With every label floating, further points are dropped.
    for (int points : {5, 10, 15, 20}) scores->VisualizePoints({}, points, 0);
    EXPECT_EQ(scores->ActiveScores().size(), 3u);
    EXPECT_TRUE(scores->PooledScores().empty());
    pump.StepFor(1.5, 0.02);
    ASSERT_EQ(scores->PooledScores().size(), 3u);
    // A label that last showed 10 is taken again for 10 and keeps its text.
    const ScoreView* ten = nullptr;
    for (const ScoreView* v : scores->PooledScores()) {
        if (v->CurrentNumber() == 10) ten = v;
    }
    ASSERT_NE(ten, nullptr);
    scores->VisualizePoints({}, 10, 0);
    EXPECT_EQ(scores->ActiveScores().front(), ten);
    EXPECT_EQ(ten->Label().GetText(), "+10");
}

}  // namespace
}  // namespace Harrowdeck::GameView
