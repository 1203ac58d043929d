// The table's hint refresh after a move on 500 mid-game Klondike positions:
// UpdateHints (the rules engine's hint search through the hint controller,
// a new search per refresh as after a real move) and the auto-solve list
// (UpdateHintsAutosolve, the controller's own safe-move scan). The counters
// give the median and the worst single refresh in microseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/rules/bench_positions.h"
#include "game/table/hints/hint_controller.h"

namespace {

using namespace Harrowdeck;
using Harrowdeck::Scripts::Klondike::Hint::HintProvider;

struct NoHintGroups final : GameView::IWinscreenAbGroups {
    [[nodiscard]] int WinscreenNewGroup() const override { return 0; }
    [[nodiscard]] int WinscreenOldGroup() const override { return 0; }
};
struct NewLoop final : Session::IAbTests {
    [[nodiscard]] Session::NewLoopGroup GetNewLoopGroup() const override {
        return Session::NewLoopGroup::ab_newloop_on;
    }
};

template <typename Refresh>
void RunRefresh(benchmark::State& state, Refresh refresh) {
    static auto positions = Core::Bench::MakePositions("klondike.json", 500, Core::DrawMode::Draw1, 1, 4);
    NoHintGroups groups;
    NewLoop newLoop;
    Session::GameModeProvider modes(newLoop);
    modes.SetGameMode(Core::GameMode::HighScore);
    std::vector<double> micros;
    for (auto _ : state) {
        double total = 0;
        for (auto& p : positions) {
            auto search = HintProvider::Create(*p.Game);
            Core::AutoSolveProvider autoSolve(*p.Game);
            GameView::HintController controller(*p.Game, *search, autoSolve, nullptr, groups, modes);
            const auto start = std::chrono::steady_clock::now();
            refresh(controller);
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(controller.Hints().data());
            micros.push_back(us);
            total += us;
        }
        state.SetIterationTime(total / 1e6);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
}

void BM_HintRefreshAfterMove(benchmark::State& state) {
    RunRefresh(state, [](GameView::HintController& c) { c.UpdateHints(); });
}
BENCHMARK(BM_HintRefreshAfterMove)->MeasureProcessCPUTime()->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_AutoSolveHintList(benchmark::State& state) {
    RunRefresh(state, [](GameView::HintController& c) { c.UpdateHintsAutosolve(); });
}
BENCHMARK(BM_AutoSolveHintList)->MeasureProcessCPUTime()->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
