// Hint search over 1,000 mid-game Klondike positions, 200 mid-game Spider
// 4-suit positions and late Spider positions with several empty tableaux (where
// the search weighs moves of runs onto the empty piles), and a late table that only a plan of
// several moves helps, and the positions reached by following the hints of Spider
// deals (every one of them, and the dead ends where the hints run out). Every request is a first request: each one goes
// to a new hint provider, so no cached hint and no remembered position is reused. The iteration time is the time of the
// requests alone; the counters give the median and the worst single request in microseconds.

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "bench/rules/bench_positions.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/hints/spider_hint_provider.h"
#include "game/rules/test_support/spider_layout.h"

namespace {

using namespace Harrowdeck::Core;

// This thread's CPU time in microseconds: a request's own work, without the time the
// shared machine gave to other processes.
double ThreadCpuUs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// One request's wall and CPU time.
struct RequestTimes {
    std::vector<double> wall;
    std::vector<double> cpu;

    template <typename F>
    double Time(F&& request) {
        const double cpuStart = ThreadCpuUs();
        const auto start = std::chrono::steady_clock::now();
        request();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        cpu.push_back(ThreadCpuUs() - cpuStart);
        wall.push_back(us);
        return us;
    }

    void Report(benchmark::State& state) {
        std::sort(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        state.counters["median_us"] = wall.empty() ? 0 : wall[wall.size() / 2];
        state.counters["worst_us"] = wall.empty() ? 0 : wall.back();
        state.counters["cpu_worst_us"] = cpu.empty() ? 0 : cpu.back();
        state.counters["cpu_p999_us"] = cpu.empty() ? 0 : cpu[cpu.size() * 999 / 1000];
    }
};
using Harrowdeck::Scripts::Klondike::Hint::HintProvider;
using Harrowdeck::Scripts::Klondike::Hint::IHintProvider;
using Harrowdeck::Scripts::Klondike::Hint::SpiderHintProvider;

template <typename MakeProvider>
void RunHints(benchmark::State& state, std::vector<Bench::Position>& positions, MakeProvider make) {
    RequestTimes times;
    for (auto _ : state) {
        double total = 0;
        for (auto& position : positions) {
            auto provider = make(*position.Game);
            total += times.Time([&] {
                auto hint = provider->GetHint();
                benchmark::DoNotOptimize(hint);
            });
        }
        state.SetIterationTime(total / 1e6);
    }
    times.Report(state);
    state.counters["positions"] = static_cast<double>(positions.size());
}

void BM_KlondikeHint(benchmark::State& state) {
    static auto positions = Bench::MakePositions("klondike.json", 1000, DrawMode::Draw1, 1, 15);
    RunHints(state, positions, [](GameBase& game) { return HintProvider::Create(game); });
}
BENCHMARK(BM_KlondikeHint)->MeasureProcessCPUTime()->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SpiderFourSuitHint(benchmark::State& state) {
    static auto positions = Bench::MakePositions("spider_4suits.json", 200, DrawMode::None, 2, 15);
    RunHints(state, positions, [](GameBase& game) { return std::make_unique<SpiderHintProvider>(game); });
}
BENCHMARK(BM_SpiderFourSuitHint)->MeasureProcessCPUTime()->UseManualTime()->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_SpiderLateHint)->MeasureProcessCPUTime()->UseManualTime()->Unit(benchmark::kMillisecond);

// A table that no single move helps: every request searches for a plan of several moves.
void BM_SpiderPlanHint(benchmark::State& state) {
    static auto positions = LatePositions({Testing::PlannedRunSpiderPosition()});
    RunHints(state, positions, [](GameBase& game) { return std::make_unique<SpiderHintProvider>(game); });
}
BENCHMARK(BM_SpiderPlanHint)->MeasureProcessCPUTime()->UseManualTime()->Unit(benchmark::kMillisecond);

// The Spider rule sets and their suit counts.
constexpr std::pair<const char*, int> SpiderRuleSets[] = {
    {"spider_1suit.json", 1}, {"spider_2suits.json", 2}, {"spider_4suits.json", 4}};

// Every position reached by following the hints of 40 Spider deals of each suit count,
// each asked of a new provider. One iteration plays all the games again.
void BM_SpiderHintFollowedPlay(benchmark::State& state) {
    RequestTimes times;
    for (auto _ : state) {
        double total = 0;
        for (const auto& [rules, suits] : SpiderRuleSets) {
            Bench::FollowSpiderHints(rules, 40, suits, 400, [&](Bench::Position& position) {
                SpiderHintProvider provider(*position.Game);
                total += times.Time([&] {
                    auto hint = provider.GetHint();
                    benchmark::DoNotOptimize(hint);
                });
            });
        }
        state.SetIterationTime(total / 1e6);
    }
    state.counters["positions"] = static_cast<double>(times.wall.size()) /
                                  static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    times.Report(state);
}
BENCHMARK(BM_SpiderHintFollowedPlay)
    ->MeasureProcessCPUTime()
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The dead ends of that play: the tables where the hints ran out, on which every request
// searches for a plan of several moves and finds none.
void BM_SpiderHintDeadEnds(benchmark::State& state) {
    static auto positions = [] {
        std::vector<Bench::Position> all;
        for (const auto& [rules, suits] : SpiderRuleSets) {
            Bench::FollowSpiderHints(rules, 40, suits, 400, {},
                                     [&](Bench::Position&& end) { all.push_back(std::move(end)); });
        }
        return all;
    }();
    RunHints(state, positions, [](GameBase& game) { return std::make_unique<SpiderHintProvider>(game); });
}
BENCHMARK(BM_SpiderHintDeadEnds)->MeasureProcessCPUTime()->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
