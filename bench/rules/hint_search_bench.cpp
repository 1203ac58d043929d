// Hint search over 1,000 mid-game Klondike positions and a set of Spider
// positions. Each benchmark iteration asks one hint of every position; the
// counters give the median and the worst single request in microseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/rules/bench_positions.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/hints/spider_hint_provider.h"

namespace {

using namespace Harrowdeck::Core;
using Harrowdeck::Scripts::Klondike::Hint::HintProvider;
using Harrowdeck::Scripts::Klondike::Hint::IHintProvider;
using Harrowdeck::Scripts::Klondike::Hint::SpiderHintProvider;

template <typename MakeProvider>
void RunHints(benchmark::State& state, std::vector<Bench::Position>& positions, MakeProvider make) {
    std::vector<std::unique_ptr<IHintProvider>> providers;
    for (auto& p : positions) providers.push_back(make(*p.Game));
    // Per position, every request's time; the counters are the median request over
    // all positions and the worst position (its own median over the iterations).
    std::vector<std::vector<double>> micros(positions.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < providers.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            auto hint = providers[i]->GetHint();
            benchmark::DoNotOptimize(hint);
            micros[i].push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    std::vector<double> perPosition;
    for (auto& samples : micros) {
        if (samples.empty()) continue;
        std::sort(samples.begin(), samples.end());
        perPosition.push_back(samples[samples.size() / 2]);
    }
    std::sort(perPosition.begin(), perPosition.end());
    state.counters["median_us"] = perPosition.empty() ? 0 : perPosition[perPosition.size() / 2];
    state.counters["worst_us"] = perPosition.empty() ? 0 : perPosition.back();
    state.counters["positions"] = static_cast<double>(positions.size());
}

void BM_KlondikeHint(benchmark::State& state) {
    static auto positions = Bench::MakePositions("klondike.json", 1000, DrawMode::Draw1, 1, 15);
    RunHints(state, positions, [](GameBase& game) { return HintProvider::Create(game); });
}
BENCHMARK(BM_KlondikeHint)->Unit(benchmark::kMillisecond);

void BM_SpiderHint(benchmark::State& state) {
    static auto positions = Bench::MakePositions("spider_2suits.json", 200, DrawMode::None, 2, 5);
    RunHints(state, positions, [](GameBase& game) { return std::make_unique<SpiderHintProvider>(game); });
}
BENCHMARK(BM_SpiderHint)->Unit(benchmark::kMillisecond);

}  // namespace
