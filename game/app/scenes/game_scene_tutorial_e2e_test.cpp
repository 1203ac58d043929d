// The first launch's tutorial in the running app, driven by injected pointer
// events: the overlay's start popup comes first; after start the table shows
// the tutorial's layout, the script points at each step's move, only that
// move plays, the overlay's text follows the script, and the step's hint
// rests while the player holds a card.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/game_scene_tutorial.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/screen/tutorial/tutorial_template.h"
#include "game/screen/tutorial/tutorial_vc.h"
#include "game/table/hints/visual_hint_controller.h"
#include "sdk/core/screen/screen_utils.h"
#include "sdk/services/localization/localization_controller.h"

namespace Harrowdeck::App {
namespace {

class TutorialGameApp : public Testing::TableApp {
protected:
    void TapTopCardOf(Core::ICardsColumn& column) {
        ASSERT_NE(column.TopCard(), nullptr);
        Tap(Table().Table().ViewOf(column.TopCard())->Position());
        Settle();
    }
    static GameScreen::TutorialVc* Overlay() {
        auto* ui = GameSceneUi::Current();
        return ui && ui->Tutorial() ? ui->Tutorial()->Overlay() : nullptr;
    }
    static bool Shown(const Engine::GameObject* o) { return o && o->ActiveInHierarchy(); }
    static std::string Text(const std::string& key) {
        auto texts = Quillfern::Core::ProjectContext::GetInstance<Quillfern::Localization::ILocalizationController>();
        return texts ? texts->GetValueByKey(key) : key;
    }
    // Starts the app on its first launch and presses the overlay's start button.
    void StartTheTutorial() {
        StartApp();
        ASSERT_NE(Scene(), nullptr);
        ASSERT_EQ(Scene()->Game()->Mode(), Core::GameMode::Tutorial);
        ASSERT_NE(Overlay(), nullptr) << "the tutorial's overlay did not open";
        ASSERT_TRUE(Shown(Overlay()->StartPopup));
        ASSERT_EQ(Scene()->Tutorial()->StepNumber(), 0) << "the script ran before the start button";
        TapUi(static_cast<const Engine::UI::RectTransform&>(Overlay()->StartButton->GetTransform()));
        pump.StepFor(0.5);
    }
    // The start popup and the first text of a first launch, drawn as the app draws them.
    void PicturesOn(const char* profile) {
        UseProfile(profile);
        Quillfern::Core::ScreenUtils::Reset();
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
        StartApp();
        ASSERT_NE(Overlay(), nullptr);
        pump.StepFor(0.6);
        Shoot(std::string("tutorial_start_") + profile);
        TapUi(static_cast<const Engine::UI::RectTransform&>(Overlay()->StartButton->GetTransform()));
        pump.StepFor(0.6);
        ASSERT_TRUE(Shown(Overlay()->Bubble));
        EXPECT_FALSE(Shown(Overlay()->StartPopup));
        Shoot(std::string("tutorial_text_") + profile);
    }
    void WaitForTheHint() {
        auto* visual = Scene()->Look()->VisualHints();
        ASSERT_NE(visual, nullptr);
        EXPECT_TRUE(pump.StepUntil([&] { return visual->IsAnimating(); }, 240)) << "the step's hint never showed";
    }
};

TEST_F(TutorialGameApp, TheFirstLaunchTutorialPointsAtEachStepsMoveAndPlaysOnlyThat) {
    StartTheTutorial();
    auto* tutorial = Scene()->Tutorial();
    ASSERT_NE(tutorial, nullptr) << "no scripted tutorial over the table";
    // The tutorial's layout: two suits home, the first tableau empty.
    EXPECT_EQ(Game().Foundations()[2]->CardsCount(), 13);
    EXPECT_EQ(Game().Foundations()[3]->CardsCount(), 13);
    EXPECT_EQ(Game().Tableaux()[0]->CardsCount(), 0);
    ASSERT_EQ(tutorial->StepNumber(), 1);
    ASSERT_TRUE(tutorial->RegisteredHint().has_value());
    EXPECT_TRUE(tutorial->HintRunning());
    WaitForTheHint();

    // A card of a pile the step keeps locked stays where it is.
    auto& locked = *Game().Tableaux()[2];
    const int lockedCount = locked.CardsCount();
    TapTopCardOf(locked);
    EXPECT_EQ(locked.CardsCount(), lockedCount);
    EXPECT_EQ(tutorial->StepNumber(), 1);

    // The first six steps each send one tableau's top card home by a tap, under the first text.
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        EXPECT_EQ(Overlay()->BubbleText->GetText(), Text(GameScreen::TutorialTemplate::StepKeys[0]));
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
    // The script's next text comes with the first move between tableaux.
    EXPECT_TRUE(Shown(Overlay()->Bubble));
    EXPECT_EQ(Overlay()->BubbleText->GetText(), Text(GameScreen::TutorialTemplate::StepKeys[1]));
    EXPECT_EQ(Overlay()->CurrentState(), 2);
    ExpectViewsAgreeWithModel();
}

// The back key in the tutorial is its skip at the step the overlay shows, not the game screen's way
// back to the menu.
TEST_F(TutorialGameApp, TheBackKeySkipsTheTutorialAtTheStepItShows) {
    StartTheTutorial();
    const int step = Overlay()->CurrentState();
    ASSERT_GT(step, 0);
    GameSceneUi::Current()->Windows()->BackKey();
    // Not settled: the skip leaves the table.
    pump.StepFor(0.5);
    Sdk->WaitIdle();
    int skips = 0, backs = 0;
    for (const auto& [id, text] : Events()) {
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object()) continue;
        if (id == "g_tutorial_action" && json.value("action", "") == "skip") {
            EXPECT_EQ(json.value("screen", ""), "tutorial_step_" + std::to_string(step));
            ++skips;
        }
        backs += id == "g_screen_action" && json.value("screen", "") == "game_screen";
    }
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(backs, 0) << "the back key took the game screen's way back";
    // Skipped as by the overlay's button: the tutorial is done, the menu's New Game deals a game.
    auto tutorials = Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>();
    ASSERT_TRUE(tutorials);
    EXPECT_TRUE(tutorials->IsTutorialCompleted());
}

TEST_F(TutorialGameApp, HoldingACardRestsTheStepsHintAndAFailedDropStartsItAgain) {
    StartTheTutorial();
    auto* tutorial = Scene()->Tutorial();
    WaitForTheHint();
    const auto hint = tutorial->RegisteredHint();
    ASSERT_TRUE(hint.has_value());
    auto& source = *Game().Tableaux()[static_cast<std::size_t>(hint->NumberFrom)];
    const Core::Vector3 from = Table().Table().ViewOf(source.TopCard())->Position();

    Send(Engine::WindowEvent::Kind::PointerDown, from);
    const Core::Vector3 away{from.x, from.y - 3.0f, 0};
    for (int i = 1; i <= 10; ++i)
        Send(Engine::WindowEvent::Kind::PointerMove, {from.x, from.y - 0.3f * static_cast<float>(i), 0});
    EXPECT_FALSE(tutorial->HintRunning()) << "the hint went on under the held card";
    EXPECT_FALSE(Scene()->Look()->VisualHints()->IsAnimating());
    pump.StepFor(3.0);
    EXPECT_FALSE(tutorial->HintRunning());

    // Let go over the empty felt below: the card flies back and the step's hint starts again.
    Send(Engine::WindowEvent::Kind::PointerUp, away);
    EXPECT_TRUE(tutorial->HintRunning());
    Settle();
    EXPECT_EQ(tutorial->StepNumber(), 1);
    WaitForTheHint();
    ExpectViewsAgreeWithModel();
}

TEST_F(TutorialGameApp, PicturesOfTheStartPopupAndTheTextOnAPhone) {
    PicturesOn("phone-portrait");
}

TEST_F(TutorialGameApp, PicturesOfTheStartPopupAndTheTextOnATablet) {
    PicturesOn("tablet-landscape");
}

}  // namespace
}  // namespace Harrowdeck::App
