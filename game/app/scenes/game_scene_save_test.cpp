// The game in progress on real storage: moves played on the table survive a
// closed app and come back on the next start as the same table; a won game
// leaves no save behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/testing/table_app.h"
#include "game/app/scenes/testing/won_position.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/session/core/game_save_key_provider.h"
#include "game/session/core/game_save_provider.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::App {
namespace {

using Core::ICardsColumn;

// What a player sees of a table: every pile's cards in order, with their side.
std::vector<std::string> Layout(Core::GameBase& game) {
    std::vector<std::string> piles;
    for (const ICardsColumn* column : game.ColumnProvider->GetColumns()) {
        std::string text = std::to_string(column->Id()) + ":";
        for (const Core::Card* card : column->Cards())
            text += " " + std::to_string(card->Id) + (card->IsOpened() ? "+" : "-");
        piles.push_back(text);
    }
    return piles;
}

class GameSceneSaveTest : public Testing::TableApp {
protected:
    template <typename T>
    static std::shared_ptr<T> Service() {
        return Quillfern::Core::ProjectContext::GetInstance<T>();
    }
    bool RandomSaveExists() {
        return Service<Session::GameSaveProvider>()
            ->GetSave(Service<Session::GameSaveKeyProvider>()->GetRandomSaveKey())
            .has_value();
    }
};

TEST_F(GameSceneSaveTest, AGameInProgressComesBackAfterTheAppIsClosed) {
    // Outside the new loop the menu goes on with the random game's save.
    Settings.AbGroups = {{"ab_newloop", "ab_newloop_off"}};
    StartApp();
    // A player past the first-launch tutorial: the next start goes through the menu.
    Service<Core::Tutorial::TutorialProvider>()->FinishTutorial();
    OpenTable(Klondike(5));
    const Core::Vector3 stock = Table().Table().ColumnViewOf(Game().FirstWaste())->Position();
    for (int i = 0; i < 3; ++i) {
        Tap(stock);
        Settle();
    }
    ASSERT_EQ(Game().FirstWaste()->OpenedCount(), 3);
    const auto before = Layout(Game());
    const std::size_t moves = Game().Moves.size();
    ASSERT_TRUE(RandomSaveExists());

    RestartApp();
    ASSERT_NE(Scene(), nullptr);
    EXPECT_EQ(Scene()->Game()->Mode(), Core::GameMode::Random);
    EXPECT_FALSE(Scene()->Game()->IsNewGame) << "the start dealt a new game instead of continuing";
    EXPECT_EQ(Layout(Game()), before);
    EXPECT_EQ(Game().Moves.size(), moves);
    ExpectViewsAgreeWithModel();
    // The continued game plays on: undo takes back the last draw.
    ASSERT_TRUE(Table().Undo());
    Settle();
    EXPECT_EQ(Game().FirstWaste()->OpenedCount(), 2);
    ExpectViewsAgreeWithModel();
}

TEST_F(GameSceneSaveTest, AWonGameClearsItsSave) {
    StartApp();
    OpenTable(Klondike(7));
    ASSERT_TRUE(RandomSaveExists()) << "the dealt game was not saved";
    Testing::LayOutWonPosition(Game());
    for (ICardsColumn* t : Game().Tableaux()) Table().CardsMover().UpdateCardsCanMove(t);
    ASSERT_TRUE(Scene()->CoreGameController()->CheckAutoSolve(true));
    Table().Table().PlaceCards();
    Tap(Table().Table().ViewOf(Game().Tableaux()[0]->TopCard())->Position());
    Settle();
    ASSERT_EQ(Game().Result, Core::GameResult::Won);
    EXPECT_FALSE(RandomSaveExists());
}

}  // namespace
}  // namespace Harrowdeck::App
