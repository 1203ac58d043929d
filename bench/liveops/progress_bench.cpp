// Writing, reading and merging the live-ops module's largest record: a map
// event's level progress with N levels in stages of ten and a reward per
// stage, as the host stores it (JSON text).

#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "sdk/liveops/core/progress/live_ops_stage_based_progress.h"

namespace {

// Generates level progress of a chosen length and times three operations on it: dumping to JSON
// text, parsing back, and merging with a second copy. The input is built before each timed loop,
// so its cost is left out. The write benchmark also reports the text's length as a counter.
LiveOps::MapProgress Make(int levels) {
    LiveOps::MapProgress p;
    p.Version = "2024-03-01T10:00:00Z";
    p.Levels.emplace();
    p.Rewards.emplace();
    for (int i = 0; i < levels; ++i) {
        // Level 37 gets stage 3, then 1, "level_37" and 2.
        LiveOps::LiveOpsLevel level(LiveOps::LiveOpsSequenceLevel{i / 10, i % 3, "level_" + std::to_string(i), i % 5});
        // Integer division sets the border: with 50 levels, 0 to 24 are complete and 25 to 49
        // locked.
        level.State = i < levels / 2 ? LiveOps::LiveOpsLevelState::Complete : LiveOps::LiveOpsLevelState::Locked;
        level.Progress = i < levels / 2 ? 1.0f : 0.0f;
        level.ProgressData = std::string(64, 'x');
        p.Levels->push_back(std::move(level));
        // True for the last level of each full stage, so 50 levels give 5 rewards, the first being
        // "award", 9, 0.
        if (i % 10 == 9) p.Rewards->push_back({"award", i, i / 10});
    }
    return p;
}

void BM_MapProgressWrite(benchmark::State& state) {
    const auto p = Make(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto text = nlohmann::json(p).dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_MapProgressRead(benchmark::State& state) {
    const auto text = nlohmann::json(Make(static_cast<int>(state.range(0)))).dump();
    for (auto _ : state) {
        auto p = nlohmann::json::parse(text).get<LiveOps::MapProgress>();
        benchmark::DoNotOptimize(p);
    }
}

void BM_MapProgressMerge(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto local = Make(n);
    auto other = Make(n);
    // Makes the second half differ in state from local, so the merge meets both equal and
    // differing levels.
    for (auto& level : *other.Levels) level.State = LiveOps::LiveOpsLevelState::Complete;
    for (auto _ : state) {
        // A fresh copy per pass keeps one merge's result from becoming the next one's input; the
        // time includes this copy.
        auto merged = local;
        benchmark::DoNotOptimize(merged.Merge(&other));
    }
}

BENCHMARK(BM_MapProgressWrite)->MeasureProcessCPUTime()->Arg(50)->Arg(500);
BENCHMARK(BM_MapProgressRead)->MeasureProcessCPUTime()->Arg(50)->Arg(500);
BENCHMARK(BM_MapProgressMerge)->MeasureProcessCPUTime()->Arg(50)->Arg(500);

}  // namespace
