// Writing and reading the largest record of the tournaments module: the
// service's answer, with a current tournament and a result, each with N
// leaderboard rows.

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

#include "sdk/tournaments/data/testing/sample_records.h"
#include "sdk/tournaments/data/tournaments_serializer_facade.h"

namespace {

using namespace Quillfern::Tournaments;
using Container = Quillfern::Serializer::GeneratedContainer<TournamentsResponseData>;

void BM_AnswerWrite(benchmark::State& state) {
    // The record is built once ahead of the loop, so the time covers serialising alone. The
    // argument (100, 1000 or 10000) is passed on as the sample's size.
    const auto answer = Testing::SampleResponse(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        auto written = Container::SerializeContainer(answer);
        // The same record is written each pass, so the last size stands for every pass and, times
        // the iterations, gives the total for the throughput figure.
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_AnswerWrite)->MeasureProcessCPUTime()->Arg(100)->Arg(1000)->Arg(10000);

void BM_AnswerRead(benchmark::State& state) {
    // The input is the writer's own output, made before timing starts.
    const auto bytes = Container::SerializeContainer(Testing::SampleResponse(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A new, empty optional each pass, so no read can reuse what an earlier one filled in; its
        // destruction falls inside the timed loop too.
        std::optional<TournamentsResponseData> answer;
        Quillfern::Serializer::SerializerError error;
        const bool ok = Container::DeserializeContainerSafe(bytes, answer, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(answer);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_AnswerRead)->MeasureProcessCPUTime()->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
