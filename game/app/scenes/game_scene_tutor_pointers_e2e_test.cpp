// The tutor pointers in the running app: the first launch's tutorial points at
// the piles its first move may go to, and the pointers stand over those piles
// on the table, drawn above the cards.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/app/scenes/game_scene_tutorial.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/screen/tutorial/tutorial_vc.h"

namespace Harrowdeck::App {
namespace {

class TutorPointersApp : public Testing::TableApp {
protected:
    static GameScreen::TutorialVc* Overlay() {
        auto* ui = GameSceneUi::Current();
        return ui && ui->Tutorial() ? ui->Tutorial()->Overlay() : nullptr;
    }
};

TEST_F(TutorPointersApp, TheTutorialsFirstStepPointsAtItsTargetPilesOverTheCards) {
    StartApp();
    ASSERT_NE(Scene(), nullptr);
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Tutorial);
    auto* pointers = Scene()->TutorPointers();
    ASSERT_NE(pointers, nullptr) << "the app has no tutor pointers";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(pointers->LiveCount(), 0u) << "nothing points before the start button";
    TapUi(static_cast<const Engine::UI::RectTransform&>(Overlay()->StartButton->GetTransform()));
    const auto hint = Scene()->Tutorial()->RegisteredHint();
    ASSERT_TRUE(hint.has_value());
    ASSERT_TRUE(pump.StepUntil([&] { return pointers->LiveCount() > 0; }, 240)) << "the first step points nowhere";
    // Faded in over the pile it points at.
    pump.StepFor(0.5);
    Shoot("tutorial_first_step_pointer");
    for (int handle = 1; handle < 64; ++handle) {
        const Engine::GameObject* pointer = pointers->Pointer(handle);
        if (pointer == nullptr) continue;
        SCOPED_TRACE(testing::Message() << "pointer " << handle);
        EXPECT_TRUE(pointer->ActiveInHierarchy());
        EXPECT_EQ(pointer->GetComponent<Engine::SpriteRenderer>()->SortingLayerName(),
                  GameView::TablePointerPlaces::SortingLayer);
        // Over one of the table's piles, within the width of a card.
        const Engine::Vector3 at = pointer->GetTransform().Position();
        bool overAPile = false;
        for (const auto& pile : Table().Table().Columns())
            overAPile = overAPile || std::abs(pile->Position().x - at.x) < 0.5f;
        EXPECT_TRUE(overAPile);
    }
}

}  // namespace
}  // namespace Harrowdeck::App
