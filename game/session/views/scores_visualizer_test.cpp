/*
 * Drives a two-view visualizer with frames of 0.01 s and checks the life of a floating score from
 * request to return. Tests ask for points, run the pump past a phase boundary and read the view's
 * parent, height, alpha and speed. They also cover the refusal of points when the pool is empty
 * and the reuse of a view that already shows the number.
 */
#include "game/session/views/scores_visualizer.h"

#include <gtest/gtest.h>

#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Session::Views {
namespace {

// A visualizer with a pool of two text views, rising 2 units per second:
// hidden 0.1 s, rising 0.5 s, fading 0.5 s.
struct VisualizerTest : ::testing::Test {
    Engine::FramePump pump;
    std::shared_ptr<Engine::GameObject> root = Engine::GameObject::Create("Scores");
    std::shared_ptr<Engine::GameObject> pool = Engine::GameObject::Create("Pool", &root->GetTransform());
    std::vector<std::shared_ptr<Engine::GameObject>> views;
    std::shared_ptr<ScoresVisualizer> visualizer;

    VisualizerTest() {
        // The root is inactive during the set-up, so the visualizer wakes with its pool root in
        // place and can hide it.
        root->SetActive(false);
        visualizer = root->AddComponent<ScoresVisualizer>();
        visualizer->_poolRoot = &pool->GetTransform();
        visualizer->_animationConfig = {0.1f, 0.5f, 2.0f, 0.5f};
        for (int i = 0; i < 2; ++i) {
            auto object = Engine::GameObject::Create("Score" + std::to_string(i), &pool->GetTransform());
            auto view = object->AddComponent<ScoreView>();
            view->_text = object->AddComponent<Engine::UI::Text>().get();
            visualizer->_scoresInPool.push_back(view.get());
            views.push_back(object);
        }
        root->SetActive(true);
    }
    // Rounds to whole frames, 100 to the second: 0.29 s is 29 frames.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) pump.Step(0.01);
    }
    ScoreView& View(int i) { return *views[i]->GetComponent<ScoreView>(); }
    std::string Text(int i) { return views[i]->GetComponent<Engine::UI::Text>()->GetText(); }
};

TEST_F(VisualizerTest, PointsRiseAfterTheirDelayFadeOutAndReturnToThePool) {
    EXPECT_FALSE(pool->ActiveSelf());
    // The view appears at 0.1 + 0.2 = 0.3 s, rises until 0.8 s and fades until 1.3 s. The runs
    // below stop at 0.29, 0.8, 1.05 and 1.35 s.
    visualizer->VisualizePoints({1, 2, 0}, 5, 0.2f);
    ASSERT_EQ(visualizer->ActiveScores().size(), 1u);
    EXPECT_EQ(Text(0), "+5");
    EXPECT_EQ(&views[0]->GetTransform().Parent()->GetGameObject(), root.get());
    EXPECT_EQ(views[0]->GetTransform().Position(), (Engine::Vector3{1, 2, 0}));

    Run(0.29f);  // its own delay and the extra one
    EXPECT_FALSE(views[0]->ActiveSelf());
    Run(0.51f);
    EXPECT_TRUE(views[0]->ActiveSelf());
    // The scale is set in the view's Awake, so it is checked after the view has been shown.
    EXPECT_FLOAT_EQ(views[0]->GetTransform().LocalScale().x, ScoreView::Scale);
    EXPECT_NEAR(views[0]->GetTransform().Position().y, 2 + 2 * 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(View(0).Alpha(), 1);
    Run(0.25f);
    // 0.25 s into a 0.5 s fade, half the alpha is gone and the speed has begun to drop.
    EXPECT_NEAR(View(0).Alpha(), 0.5f, 0.03f);
    EXPECT_LT(View(0).MoveSpeed, 2.0f);
    Run(0.3f);
    EXPECT_TRUE(visualizer->ActiveScores().empty());
    EXPECT_FALSE(views[0]->ActiveSelf());
    EXPECT_EQ(&views[0]->GetTransform().Parent()->GetGameObject(), pool.get());
    // It rose about MoveSpeed * (MoveTime + DisappearTime / 2).
    EXPECT_NEAR(views[0]->GetTransform().Position().y, 2 + 2 * 0.5f + 2 * 0.25f, 0.1f);
}

TEST_F(VisualizerTest, NothingShowsForNoPointsOrWhenEveryViewIsInFlight) {
    visualizer->VisualizePoints({}, 0, 0);
    visualizer->VisualizePoints({}, -10, 0);
    EXPECT_TRUE(visualizer->ActiveScores().empty());
    // Two requests empty the pool, so the third is dropped: it neither waits nor replaces a view
    // in flight.
    visualizer->VisualizePoints({}, 10, 0);
    visualizer->VisualizePoints({}, 20, 0);
    visualizer->VisualizePoints({}, 30, 0);
    EXPECT_EQ(visualizer->ActiveScores().size(), 2u);
    EXPECT_EQ(Text(0), "+10");
    EXPECT_EQ(Text(1), "+20");
}

TEST_F(VisualizerTest, AReturnedViewShowingTheSameNumberIsTakenAgain) {
    visualizer->VisualizePoints({}, 10, 0);
    visualizer->VisualizePoints({}, 15, 0);
    // Both views are done after 0.1 + 0.5 + 0.5 = 1.1 s.
    Run(1.2f);
    ASSERT_TRUE(visualizer->ActiveScores().empty());
    visualizer->VisualizePoints({}, 15, 0);
    ASSERT_EQ(visualizer->ActiveScores().size(), 1u);
    // View 1 last showed 15, so it matches the request. Its text stays as it is, while its alpha
    // and clock must still start again.
    EXPECT_EQ(visualizer->ActiveScores().front(), &View(1));
    EXPECT_FLOAT_EQ(View(1).Alpha(), 1);
    EXPECT_FLOAT_EQ(View(1).LiveTime, 0);
    EXPECT_EQ(Text(1), "+15");
}

}  // namespace
}  // namespace Harrowdeck::Session::Views
