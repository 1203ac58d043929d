// The first launch's tutorial in the running app, driven by injected pointer
// events: the table shows the tutorial's layout, the script points at each
// step's move and only that move plays.

#include <gtest/gtest.h>

#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/table/hints/visual_hint_controller.h"

namespace Harrowdeck::App {
namespace {

class TutorialGameApp : public Testing::TableApp {
protected:
    void TapTopCardOf(Core::ICardsColumn& column) {
        ASSERT_NE(column.TopCard(), nullptr);
        Tap(Table().Table().ViewOf(column.TopCard())->Position());
        Settle();
    }
};

TEST_F(TutorialGameApp, TheFirstLaunchTutorialPointsAtEachStepsMoveAndPlaysOnlyThat) {
    StartApp();
    ASSERT_NE(Scene(), nullptr);
    ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Tutorial);
    auto* tutorial = Scene()->Tutorial();
    ASSERT_NE(tutorial, nullptr) << "no scripted tutorial over the table";
    // The tutorial's layout: two suits home, the first tableau empty.
    EXPECT_EQ(Game().Foundations()[2]->CardsCount(), 13);
    EXPECT_EQ(Game().Foundations()[3]->CardsCount(), 13);
    EXPECT_EQ(Game().Tableaux()[0]->CardsCount(), 0);
    ASSERT_EQ(tutorial->StepNumber(), 1);
    ASSERT_TRUE(tutorial->RegisteredHint().has_value());
    EXPECT_TRUE(tutorial->HintRunning());
    auto* visual = Scene()->Look()->VisualHints();
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(pump.StepUntil([&] { return visual->IsAnimating(); }, 120)) << "the step's hint never showed";

    // A card of a pile the step keeps locked stays where it is.
    auto& locked = *Game().Tableaux()[2];
    const int lockedCount = locked.CardsCount();
    TapTopCardOf(locked);
    EXPECT_EQ(locked.CardsCount(), lockedCount);
    EXPECT_EQ(tutorial->StepNumber(), 1);

    // The first six steps each send one tableau's top card home by a tap.
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        const auto hint = tutorial->RegisteredHint();
        ASSERT_TRUE(hint.has_value());
        ASSERT_EQ(hint->TypeFrom, Core::ColumnType::Tableau);
        ASSERT_EQ(hint->TypeTo, Core::ColumnType::Foundation);
        auto& source = *Game().Tableaux()[static_cast<std::size_t>(hint->NumberFrom)];
        const int before = source.CardsCount();
        TapTopCardOf(source);
        EXPECT_EQ(source.CardsCount(), before - 1);
        EXPECT_EQ(tutorial->StepNumber(), step + 1);
    }
    ExpectViewsAgreeWithModel();
}

}  // namespace
}  // namespace Harrowdeck::App
