// Applying a move and undoing it again through the move executor, over every
// legal move (card moves and the stock tap) of 200 positions from seeded play,
// Klondike and Spider 4-suit. One iteration is one move and its undo; the
// moves are taken in turn.

#include <benchmark/benchmark.h>

#include "bench/rules/bench_positions.h"

namespace {

using namespace Harrowdeck::Core;

struct PositionMoves {
    Bench::Position* Position;
    std::vector<Move> Moves;
};

void RunMoves(benchmark::State& state, std::vector<Bench::Position>& positions) {
    std::vector<PositionMoves> all;
    std::size_t count = 0;
    for (auto& p : positions) {
        all.push_back({&p, Testing::LegalMoves(*p.Game, *p.Controller)});
        count += all.back().Moves.size();
    }
    std::size_t position = 0, index = 0;
    for (auto _ : state) {
        while (index >= all[position].Moves.size()) {
            index = 0;
            position = (position + 1) % all.size();
        }
        CoreGameController& controller = *all[position].Position->Controller;
        Move move = all[position].Moves[index++];
        controller.ApplyMove(move);
        auto undo = controller.GetUndoMove();
        controller.MoveExecutor().ApplyUndo(*undo);
        benchmark::DoNotOptimize(all[position].Position->Game->Stats.MovesCount);
    }
    state.counters["moves"] = static_cast<double>(count);
}

void BM_KlondikeMoveAndUndo(benchmark::State& state) {
    static auto positions = Bench::MakePositions("klondike.json", 200, DrawMode::Draw1, 1, 15);
    RunMoves(state, positions);
}
BENCHMARK(BM_KlondikeMoveAndUndo)->MeasureProcessCPUTime();

void BM_SpiderFourSuitMoveAndUndo(benchmark::State& state) {
    static auto positions = Bench::MakePositions("spider_4suits.json", 200, DrawMode::None, 2, 15);
    RunMoves(state, positions);
}
BENCHMARK(BM_SpiderFourSuitMoveAndUndo)->MeasureProcessCPUTime();

}  // namespace
