// A phone turned across the wide-phone shape while a game is in play: the
// table takes the layout variant of the new shape once no card is in flight
// or held, cards in flight land where the model puts them, and play goes on
// with the piles intact.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/app/scenes/testing/table_app.h"
#include "game/rules/model/cards_column.h"
#include "game/rules/test_support/table_invariants.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;
using Kind = Engine::WindowEvent::Kind;

class TableTurnTest : public Testing::TableApp {
protected:
    void Turn() {
        const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
        Resize(h, w);
    }
    const Core::GameViewData* Layout() const { return Scene()->TableLayout(); }
    // The top card of a tableau pile that the rules let be taken, or null.
    Core::Card* TakeableTop() const {
        for (Core::ICardsColumn* column : Game().Tableaux()) {
            Core::Card* top = column->TopCard();
            if (top != nullptr && top->IsOpened() && Scene()->CoreGameController()->CanTakeCard(top)) return top;
        }
        return nullptr;
    }
    void ExpectPilesIntact() const {
        const std::string broken = Core::Testing::CheckInvariants(Game());
        EXPECT_TRUE(broken.empty()) << broken;
    }
};

TEST_F(TableTurnTest, FreeCellTurnedMidPlayTakesTheWideLayoutOnceTheCardsHaveLanded) {
    StartApp();
    GameSceneSettings settings;
    settings.RulesFile = Testing::RulesDir() / "freecell.json";
    settings.DrawMode = Core::DrawMode::None;
    settings.Seed = 13;
    OpenTable(settings);
    ASSERT_LT(Engine::Screen::Width(), Engine::Screen::Height()) << "the test starts on a tall phone";
    const Core::GameViewData* tall = Layout();
    ASSERT_NE(tall, nullptr);
    const float tallCamera = Scene()->Camera()->OrthographicSize();

    // A tap sends a card on its way; the phone turns while it flies.
    TapOneMove();
    ASSERT_TRUE(Busy()) << "the tapped card should still be in flight";
    Turn();
    ASSERT_TRUE(Busy());
    EXPECT_EQ(Layout(), tall) << "the piles changed slots under a card in flight";
    Settle();
    const Core::GameViewData* wide = Layout();
    EXPECT_NE(wide, tall) << "the turned phone kept the tall layout";
    EXPECT_NE(Scene()->Camera()->OrthographicSize(), tallCamera);
    ExpectViewsAgreeWithModel();
    ExpectTableInsideTheSafeArea();
    ExpectPilesIntact();

    // A card held by a finger keeps its layout until it is let go.
    Core::Card* held = TakeableTop();
    ASSERT_NE(held, nullptr);
    const Core::Vector3 at = ViewOf(held).Position();
    Send(Kind::PointerDown, at);
    Send(Kind::PointerMove, {at.x + 0.4f, at.y - 0.6f, 0});
    ASSERT_TRUE(Table().HasDrag());
    Turn();
    pump.StepFor(0.3);
    EXPECT_EQ(Layout(), wide) << "the piles changed slots under a held card";
    Send(Kind::PointerUp, {at.x + 0.4f, at.y - 0.6f, 0});
    Settle();
    EXPECT_EQ(Layout(), tall);
    EXPECT_NEAR(Scene()->Camera()->OrthographicSize(), tallCamera, 1e-4) << "back upright, the first fit";
    ExpectViewsAgreeWithModel();
    ExpectTableInsideTheSafeArea();
    ExpectPilesIntact();

    // Turned at rest, the table follows within a frame; play goes on in the wide layout.
    Turn();
    EXPECT_EQ(Layout(), wide);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(testing::Message() << "move " << i);
        PlayOneMove();
        ExpectPilesIntact();
        if (HasFailure()) return;
    }
    ExpectViewsAgreeWithModel();
    ExpectTableInsideTheSafeArea();
    const fs::path dir = fs::path(HD_BUILD_DIR) / "game/app/screenshots";
    fs::create_directories(dir);
    pump.Step(Frame);
    auto picture = driver->Frames().Capture();
    ASSERT_NE(picture, nullptr);
    std::string error;
    EXPECT_TRUE(picture->WritePng((dir / "freecell_turned_mid_play.png").string(), error)) << error;
}

}  // namespace
}  // namespace Harrowdeck::App
