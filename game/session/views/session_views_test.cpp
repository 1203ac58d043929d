// The views on a real session: the score view follows the keeper of a game
// played on the rules engine, and the tutor pointers stand where the table
// says and fade in and out.

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/ui_fixture.h"
#include "engine/ui/text.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/session/testing/session_app.h"
#include "game/session/views/score_view_follower.h"
#include "game/session/views/tutor_effect_view.h"
#include "game/table/widgets/monospace_size_text_fitter.h"
#include "game/table/widgets/numbers_formatter.h"

namespace Harrowdeck::Session::Views {
namespace {

using Engine::UI::Testing::UiFixture;

// The app is built from the disk and the rules, so it is declared after them; it is also destroyed
// before them.
struct SessionViewsTest : ::testing::Test, UiFixture {
    Core::GameRules rules = Core::Testing::LoadRules("klondike.json");
    Testing::SessionDisk disk;
    std::unique_ptr<Testing::SessionApp> app = std::make_unique<Testing::SessionApp>(disk, rules);
};

// Plays a full game through the real session and compares the text with the keeper's total at the
// start and at the end. The expected text comes from the same formatter, so the test does not
// depend on the digits reached.
TEST_F(SessionViewsTest, ScoreViewShowsTheKeepersTotalThroughAWholeHighScoreGame) {
    auto scoreObject = MakeRect("Score", *canvasObject, {0, 0}, {160, 40});
    auto score = scoreObject->AddComponent<CurrentScoreView>();
    auto text = MakeTarget<Engine::UI::Text>("Text", *scoreObject, {0, 0}, {100, 40});
    score->ScoreText = text->GetComponent<Engine::UI::Text>().get();
    score->_scoreTextFitter = text->AddComponent<Widgets::MonospaceSizeTextFitterWithSeparators>().get();
    // The cup is left active here, so no room has to be made for a hidden one.
    score->Icon =
        MakeTarget<Engine::UI::Image>("Cup", *scoreObject, {-60, 0}, {30, 30})->GetComponent<Engine::UI::Image>().get();

    app->Manager->StartNewHighScoreGame("main_screen_new_game", DifficultGame::None);
    // The scene's keeper is read only after the pump has succeeded, as the game starts through it.
    ASSERT_TRUE(app->Pump());
    auto& keeper = *app->Scene.Score->Keeper;
    std::vector<int> totals;
    const auto onTotalScoreChanged = keeper.OnTotalScoreChanged.Subscribe([&](int total) { totals.push_back(total); });
    ScoreViewFollower follower(keeper, *score, true);
    // Holds before any move is played, so the follower must show the current total when it is
    // built and not wait for the first change.
    EXPECT_EQ(score->ScoreText->GetText(), Widgets::NumbersFormatter::GetFormattedScoreMono(keeper.TotalScore()));
    EXPECT_TRUE(score->Icon->GetGameObject().ActiveSelf());

    Core::Testing::SearchPlayer player(*app->Manager->Game(), *app->Scene.Controller, 20000);
    ASSERT_TRUE(player.Play());
    // More than one change must have arrived, so the final comparison is not just the starting
    // total again.
    ASSERT_GT(totals.size(), 1u);
    EXPECT_EQ(score->ScoreText->GetText(), Widgets::NumbersFormatter::GetFormattedScoreMono(keeper.TotalScore()));
    // One frame passes before the width is measured. The result must exceed the 30 units of the
    // cup.
    Step();
    EXPECT_GT(score->PreferredWidth(), 30);
}

// Piles 1 and 2 of the tableau stand at x = 1 and x = 2, their top cards
// half a unit lower; card 7 is at (5, 5) on its own view.
class FixedPlaces final : public ITutorEffectPlaces {
public:
    // The parent offered for card 7. The places for columns leave it unset, and their pointers end
    // up under the table.
    Engine::Transform* cardView = nullptr;
    std::optional<TutorEffectPlace> TopCardOrColumn(ColumnType type, std::int32_t id) const override {
        // Ids outside 1 and 2 and other column types have no place, which the view must answer by
        // creating nothing.
        if (type != ColumnType::Tableau || id < 1 || id > 2) return std::nullopt;
        return TutorEffectPlace{{static_cast<float>(id), -0.5f, 0}};
    }
    std::optional<TutorEffectPlace> Column(ColumnType type, std::int32_t id) const override {
        if (type != ColumnType::Tableau || id < 1 || id > 2) return std::nullopt;
        // Half a unit above the place of the top card, so the test can tell which of the two
        // lookups the view has used.
        return TutorEffectPlace{{static_cast<float>(id), 0, 0}};
    }
    std::optional<TutorEffectPlace> Card(std::int32_t index) const override {
        if (index != 7) return std::nullopt;
        return TutorEffectPlace{{5, 5, 0}, cardView};
    }
};

// Creates four pointers, follows two of them through their fades and then removes one. The true
// passed for the first makes it wait before fading in; the plain one starts without that wait.
TEST_F(SessionViewsTest, TutorPointersStandOverTheirPlacesAndFadeInAndOut) {
    auto pointerTemplate = Engine::GameObject::Create("Pointer");
    pointerTemplate->SetActive(false);
    pointerTemplate->AddComponent<Engine::SpriteRenderer>();
    pointerTemplate->AddComponent<TutorEffect>();
    auto table = Engine::GameObject::Create("Table");
    auto card7 = Engine::GameObject::Create("Card7", &table->GetTransform());
    card7->GetTransform().SetPosition({5, 5, 0});
    FixedPlaces places;
    places.cardView = &card7->GetTransform();
    TutorEffectView view(pointerTemplate, table->GetTransform(), places);

    const int first = view.CreateTutorEffect(ColumnType::Tableau, 2, true);
    const int plain = view.CreateTutorEffect(ColumnType::Tableau, 1, false);
    const int empty = view.CreateTutorEffectForEmptyColumn(ColumnType::Tableau, 1);
    const int card = view.CreateTutorEffectOnCard(7);
    // Handle 0 stands for no pointer. Neither request has a place, so the live count below stays
    // at 4.
    EXPECT_EQ(view.CreateTutorEffect(ColumnType::Foundation, 0, false), 0);
    EXPECT_EQ(view.CreateTutorEffectOnCard(3), 0);
    ASSERT_EQ(view.LiveCount(), 4u);
    EXPECT_EQ(view.Pointer(first)->GetTransform().Position(), (Engine::Vector3{2, -0.5f, 0}));
    EXPECT_EQ(view.Pointer(empty)->GetTransform().Position(), (Engine::Vector3{1, 0, 0}));
    EXPECT_EQ(view.Pointer(card)->GetTransform().Position(), (Engine::Vector3{5, 5, 0}));
    EXPECT_EQ(view.Pointer(plain)->GetTransform().Parent(), &table->GetTransform());
    // A pointer on a card follows the card's view.
    EXPECT_EQ(view.Pointer(card)->GetTransform().Parent(), &card7->GetTransform());
    // The pointer is a child of the card's view, so it moves along without any call to the tutor
    // view.
    card7->GetTransform().SetPosition({6, 5, 0});
    EXPECT_EQ(view.Pointer(card)->GetTransform().Position(), (Engine::Vector3{6, 5, 0}));

    auto alpha = [&](int handle) { return view.Pointer(handle)->GetComponent<Engine::SpriteRenderer>()->GetColor().a; };
    // At 60 steps a second the checks fall at 24, 84 and 144 steps. The plain pointer is opaque at
    // 0.4 s and already fading at 1.4 s, when the delayed one has just reached full alpha.
    for (int i = 0; i < 24; ++i) Step();  // 0.4 s
    EXPECT_FLOAT_EQ(alpha(first), 0) << "the first of a series waits its lead-in";
    EXPECT_FLOAT_EQ(alpha(plain), 1);
    for (int i = 0; i < 60; ++i) Step();  // 1.4 s
    EXPECT_FLOAT_EQ(alpha(first), 1);
    EXPECT_LT(alpha(plain), 1);
    for (int i = 0; i < 60; ++i) Step();  // 2.4 s
    EXPECT_FLOAT_EQ(alpha(first), 0);
    // A finished pointer stops playing but keeps its handle and object until it is destroyed.
    EXPECT_FALSE(view.Pointer(first)->GetComponent<TutorEffect>()->IsPlaying());

    view.DestroyTutorEffect(first);
    // Destroying the same handle twice, or handle 0, changes nothing: of the 4 pointers just one
    // goes, which leaves 3.
    view.DestroyTutorEffect(first);
    view.DestroyTutorEffect(0);
    EXPECT_EQ(view.LiveCount(), 3u);
}

}  // namespace
}  // namespace Harrowdeck::Session::Views
