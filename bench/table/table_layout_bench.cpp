// The card table's per-change and per-frame work that this module adds to:
// a long (squeezed) tableau whose card count changes (brightness of its
// cards, new positions, the slide of the cards left), and a frame with every
// floating score label in flight.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/frame_pump.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "game/rules/deals/deal_generator.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/test_support/rules_test_game.h"
#include "game/table/scores/scores_visualizer.h"
#include "game/table/views/card_table_view.h"
#include "hd_source_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace Harrowdeck;

constexpr int Width = 1080, Height = 1920;
constexpr int LongPile = 4;

class Table {
public:
    explicit Table(int extraCards) {
        Engine::Screen::SetSize(Width, Height);
        Engine::SortingLayers::Define({"Default", "Background", "Card", "CardSelection", "Hint", "Effect"});
        auto setup =
            Core::HarrowdeckGameSetupData::Load((fs::path(HD_SOURCE_DIR) / "data/rules/klondike.json").string());
        game = std::make_unique<Core::Testing::RulesTestGame>(setup.Value().GameRules,
                                                              Core::GameDataProvider::DealGenerator::DealCards(7));
        for (int i = 0; i < extraCards; ++i) game->Put(LongPile, Core::CardSuit::Spades, Core::CardRank::R2);
        std::string error;
        skin = GameView::CardSkin::Load((fs::path(HD_BUILD_DIR) / "data/art").string(), 1, 1, error);
        cameraObject = Engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetMain(true);
        table = std::make_unique<GameView::CardTableView>(*game, setup.Value().Variants.front(), skin);
        table->Fit(*camera, Width, Height, false, {0, 0, Width, Height});
    }
    ~Table() { table.reset(); }

    Engine::FramePump pump;
    std::unique_ptr<Core::Testing::RulesTestGame> game;
    std::shared_ptr<GameView::CardSkin> skin;
    std::shared_ptr<Engine::GameObject> cameraObject;
    std::shared_ptr<Engine::Camera> camera;
    std::unique_ptr<GameView::CardTableView> table;
};

// One card leaves a 40-card tableau and comes back: two count changes, each updating the
// brightness of the pile's cards and laying it out again with its cards sliding.
void BM_TableauCountChange(benchmark::State& state) {
    Table t(40);
    Core::ICardsColumn& pile = *t.game->Pile(LongPile);
    for (auto _ : state) {
        Core::Card* top = pile.TopCard();
        pile.Remove(top);
        pile.AddCard(top);
        benchmark::DoNotOptimize(t.table->ColumnViewOf(LongPile)->CardPosition(0));
    }
}
BENCHMARK(BM_TableauCountChange)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The same frame without labels, for comparison.
void BM_TableFrame(benchmark::State& state) {
    Table t(0);
    auto object = Engine::GameObject::Create("Scores");
    object->AddComponent<GameView::ScoresVisualizer>()->Setup({});
    t.pump.Step(0.2);
    for (auto _ : state) t.pump.Step(1.0 / 60);
}
BENCHMARK(BM_TableFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// A frame with every score label floating (each label moved and placed on the screen).
void BM_ScoresFrame(benchmark::State& state) {
    Table t(0);
    auto object = Engine::GameObject::Create("Scores");
    auto scores = object->AddComponent<GameView::ScoresVisualizer>();
    GameView::ScoreVisualizeAnimationConfig config;
    config.MoveTime = 1e6f;  // the labels keep rising
    scores->Setup(config);
    for (int i = 0; i < GameView::ScoresVisualizer::DefaultPoolSize; ++i) scores->VisualizePoints({0, 0, 0}, 5 + i, 0);
    t.pump.Step(0.2);
    for (auto _ : state) t.pump.Step(1.0 / 60);
    state.counters["labels"] = static_cast<double>(scores->ActiveScores().size());
}
BENCHMARK(BM_ScoresFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
