// Offscreen pictures of the table as the app draws it: a dealt Klondike, a
// Spider (four suits) game in play and a FreeCell deal, on a portrait phone,
// a landscape phone and a landscape tablet. Each picture is written under
// build/<config>/game/app/screenshots/ and the table must lie on the screen
// inside the safe area.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/app/scenes/testing/table_app.h"
#include "game/rules/model/cards_column.h"

namespace Harrowdeck::App {
namespace {

namespace fs = std::filesystem;

struct Shot {
    const char* name;
    const char* rules;
    Core::DrawMode draw;
    int decks, suits;
    int moves;  // tap-moves played before the picture
};

class ScreenshotTest : public Testing::TableApp {
protected:
    // Plays up to `moves` moves by tapping cards the rules have a target for, and the stock.
    void PlayByTaps(int moves) {
        auto& controller = *Scene()->CoreGameController();
        for (int played = 0, tries = 0; played < moves && tries < moves * 4; ++tries) {
            bool tapped = false;
            for (Core::ICardsColumn* column : Game().ColumnProvider->GetColumns()) {
                if (column->ColumnType() != Core::ColumnType::Tableau) continue;
                Core::Card* top = column->TopCard();
                if (top == nullptr || !top->IsOpened() || !controller.CanTakeCard(top)) continue;
                auto move = column->GetMove(top);
                if (!move || controller.FindTarget(*move) == nullptr) continue;
                if (controller.FindTarget(*move)->ColumnType() == Core::ColumnType::Tableau &&
                    move->Source()->CardsCount() == 1)
                    continue;
                Tap(Table().Table().ColumnViewOf(column)->GetCardPosition(*top));
                tapped = true;
                break;
            }
            if (!tapped) Tap(Table().Table().ColumnViewOf(Game().FirstWaste())->Position());
            Settle();
            ++played;
        }
    }
    // Every drawn card lies inside the safe area.
    void ExpectTableInsideTheSafeArea() const {
        const Engine::Rect safe = Engine::Screen::SafeArea();
        for (const auto& view : Table().Table().Cards()) {
            if (!view->IsActive()) continue;
            const Core::Vector3 p = view->Position();
            for (float dx : {-0.5f, 0.5f}) {
                for (float dy : {-0.7f, 0.7f}) {
                    const Engine::Vector2 s = ToScreen({p.x + dx, p.y + dy, 0});
                    EXPECT_GE(s.x, safe.x - 1) << view->Object().Name();
                    EXPECT_LE(s.x, safe.XMax() + 1) << view->Object().Name();
                    EXPECT_GE(s.y, safe.y - 1) << view->Object().Name();
                    EXPECT_LE(s.y, safe.YMax() + 1) << view->Object().Name();
                }
            }
        }
    }
};

TEST_F(ScreenshotTest, TablesOnEveryScreenShape) {
    StartApp();
    const Shot shots[] = {
        {"klondike", "klondike.json", Core::DrawMode::Draw1, 1, 15, 0},
        {"spider4", "spider_4suits.json", Core::DrawMode::None, 2, 15, 14},
        {"freecell", "freecell.json", Core::DrawMode::None, 1, 15, 0},
    };
    const fs::path dir = fs::path(HD_BUILD_DIR) / "game/app/screenshots";
    fs::create_directories(dir);
    for (const char* profile : {"phone-portrait", "phone-landscape", "tablet-landscape"}) {
        UseProfile(profile);
        Resize(Engine::Screen::Width(), Engine::Screen::Height());
        for (const Shot& shot : shots) {
            SCOPED_TRACE(testing::Message() << shot.name << " on " << profile);
            GameSceneSettings settings;
            settings.RulesFile = Testing::RulesDir() / shot.rules;
            settings.DrawMode = shot.draw;
            settings.Decks = shot.decks;
            settings.Suits = shot.suits;
            settings.Seed = 20261227;
            OpenTable(settings);
            PlayByTaps(shot.moves);
            ExpectViewsAgreeWithModel();
            ExpectTableInsideTheSafeArea();
            pump.Step(Frame);
            auto picture = driver->Frames().Capture();
            ASSERT_NE(picture, nullptr);
            std::string error;
            const fs::path file = dir / (std::string(shot.name) + "_" + profile + ".png");
            EXPECT_TRUE(picture->WritePng(file.string(), error)) << error;
        }
    }
}

}  // namespace
}  // namespace Harrowdeck::App
