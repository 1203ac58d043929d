// Applying a card move and undoing it again through the move executor.

#include <benchmark/benchmark.h>

#include "bench/rules/bench_positions.h"

namespace {

using namespace Harrowdeck::Core;

void BM_MoveAndUndo(benchmark::State& state) {
    Testing::RulesTestGame game(Testing::LoadRules("klondike.json"), {});
    CoreGameController controller(game, nullptr, 10.0f);
    for (int i = 0; i < 6; ++i) game.Put(4, CardSuit::Spades, CardRank::R2, false);
    game.Put(4, CardSuit::Spades, CardRank::R8);
    game.Put(5, CardSuit::Hearts, CardRank::R7);
    game.Put(5, CardSuit::Clubs, CardRank::R6);
    Card* seven = game.Pile(5)->Cards()[0];
    for (auto _ : state) {
        auto move = game.Pile(5)->GetMove(seven);
        move->Target = game.Pile(4);
        controller.ApplyMove(*move);
        auto undo = controller.GetUndoMove();
        controller.MoveExecutor().ApplyUndo(*undo);
        benchmark::DoNotOptimize(game.Stats.MovesCount);
    }
}
BENCHMARK(BM_MoveAndUndo);

void BM_StockTapAndUndo(benchmark::State& state) {
    Testing::RulesTestGame game(Testing::LoadRules("klondike.json"), {});
    CoreGameController controller(game, nullptr, 10.0f);
    for (int i = 0; i < 24; ++i) game.Put(11, CardSuit::Hearts, HarrowdeckConst::Ranks[static_cast<std::size_t>(i % 13)], false);
    for (auto _ : state) {
        auto tap = game.FirstWaste()->GetMove(nullptr);
        controller.ApplyMove(*tap);
        auto undo = controller.GetUndoMove();
        controller.MoveExecutor().ApplyUndo(*undo);
    }
}
BENCHMARK(BM_StockTapAndUndo);

}  // namespace
