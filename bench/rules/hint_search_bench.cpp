// Hint search over 1,000 mid-game Klondike positions, 200 mid-game Spider
// 4-suit positions and late Spider positions with several empty tableaux (where
// the search weighs moves of runs onto the empty piles), and a late table that only a plan of
// several moves helps. Every request is a first request: each one goes to a new
// hint provider, so no cached hint and no remembered position is reused. The
// iteration time is the time of the requests alone; the counters give the
// median and the worst single request in microseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/rules/bench_positions.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/hints/spider_hint_provider.h"
#include "game/rules/test_support/spider_layout.h"

namespace {

using namespace Harrowdeck::Core;
using Harrowdeck::Scripts::Klondike::Hint::HintProvider;
using Harrowdeck::Scripts::Klondike::Hint::IHintProvider;
using Harrowdeck::Scripts::Klondike::Hint::SpiderHintProvider;

template <typename MakeProvider>
void RunHints(benchmark::State& state, std::vector<Bench::Position>& positions, MakeProvider make) {
    std::vector<double> micros;
    for (auto _ : state) {
        double total = 0;
        for (auto& position : positions) {
            auto provider = make(*position.Game);
            const auto start = std::chrono::steady_clock::now();
            auto hint = provider->GetHint();
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            benchmark::DoNotOptimize(hint);
            micros.push_back(us);
            total += us;
        }
        state.SetIterationTime(total / 1e6);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros.empty() ? 0 : micros[micros.size() / 2];
    state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
    state.counters["positions"] = static_cast<double>(positions.size());
}

void BM_KlondikeHint(benchmark::State& state) {
    static auto positions = Bench::MakePositions("klondike.json", 1000, DrawMode::Draw1, 1, 15);
    RunHints(state, positions, [](GameBase& game) { return HintProvider::Create(game); });
}
BENCHMARK(BM_KlondikeHint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SpiderFourSuitHint(benchmark::State& state) {
    static auto positions = Bench::MakePositions("spider_4suits.json", 200, DrawMode::None, 2, 15);
    RunHints(state, positions, [](GameBase& game) { return std::make_unique<SpiderHintProvider>(game); });
}
BENCHMARK(BM_SpiderFourSuitHint)->UseManualTime()->Unit(benchmark::kMillisecond);

// 100 copies of each of the late test positions, with the stock dealt out.
std::vector<Bench::Position> LatePositions(const std::vector<Testing::SpiderPosition>& tables) {
    std::vector<Bench::Position> positions;
    for (int copy = 0; copy < 100; ++copy) {
        for (const auto& late : tables) {
            Bench::Position p;
            p.Game = std::make_unique<Testing::RulesTestGame>(Testing::LoadRules(late.Rules),
                                                              std::vector<CardDataModel>{}, DrawMode::None);
            Testing::LayOut(*p.Game, late);
            positions.push_back(std::move(p));
        }
    }
    return positions;
}

void BM_SpiderLateHint(benchmark::State& state) {
    static auto positions = LatePositions(Testing::NearlyWonSpiderPositions());
    RunHints(state, positions, [](GameBase& game) { return std::make_unique<SpiderHintProvider>(game); });
}
BENCHMARK(BM_SpiderLateHint)->UseManualTime()->Unit(benchmark::kMillisecond);

// A table that no single move helps: every request searches for a plan of several moves.
void BM_SpiderPlanHint(benchmark::State& state) {
    static auto positions = LatePositions({Testing::PlannedRunSpiderPosition()});
    RunHints(state, positions, [](GameBase& game) { return std::make_unique<SpiderHintProvider>(game); });
}
BENCHMARK(BM_SpiderPlanHint)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
