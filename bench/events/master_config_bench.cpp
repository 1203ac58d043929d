// The master configuration container: writing and reading a configuration
// of 50 events (4 packages, 2 awards, 256 bytes of type data and 3 start
// conditions each), bytes per second of the container.
//   build/release/bench/events/events_master_config_bench

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"

namespace {

using namespace Quillfern::Events::Core;
using Quillfern::Serializer::Array;

// Builds one configuration in memory and times the container's two directions on it. MakeConfig
// derives its values from the event and package indexes, so two calls with the same count give
// equal contents. The write benchmark serializes one object over and over and keeps the last size
// for its byte rate. The read benchmark serializes once before its loop and then parses those same
// bytes in each pass.
MasterConfig MakeConfig(int events) {
    MasterConfig config;
    config.Success = true;
    config.Content = Array<MasterConfigEvent>{};
    for (int i = 0; i < events; ++i) {
        const auto id = static_cast<std::uint32_t>(i);
        MasterConfigEvent event;
        event.Meta = MasterConfigEventMeta{106,
                                           id,
                                           1700000000 + id,
                                           "quest_" + std::to_string(i),
                                           604800,
                                           std::map<std::uint32_t, std::uint32_t>{{1, 1700000000}, {2, 20}, {3, 2}}};
        event.Packages = Array<MasterConfigEventPackage>{};
        for (std::uint32_t p = 1; p <= 4; ++p) {
            // For event 7 and p = 3 this row holds 3, 3, 1700000003, 300000,
            // "events/106/7/package_3.qfr" and 0x1234567B.
            event.Packages->push_back({p, p, 1700000000 + p, 100000 * p,
                                       "events/106/" + std::to_string(i) + "/package_" + std::to_string(p) + ".qfr",
                                       0x12345678u + p});
        }
        event.Awards = Array<MasterConfigEventAward>{{500 + id, 1}, {600 + id, 2}};
        // The block repeats the event's index as a byte, so it stays distinct between events up to
        // 256 of them; after that the cast wraps round.
        event.SpecificConfigData = Quillfern::Serializer::ByteArray(256, static_cast<std::uint8_t>(i));
        config.Content->push_back(std::move(event));
    }
    return config;
}

void BM_MasterConfigWrite(benchmark::State& state) {
    const MasterConfig config = MakeConfig(50);
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = MasterConfigGeneratedContainer::SerializeContainer(config);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    // The last pass's size stands for each pass, since config is const and does not change between
    // them.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_MasterConfigWrite)->MeasureProcessCPUTime();

void BM_MasterConfigRead(benchmark::State& state) {
    // Done before the loop, so that neither building nor writing the configuration counts in the
    // read time.
    const auto bytes = MasterConfigGeneratedContainer::SerializeContainer(MakeConfig(50));
    for (auto _ : state) {
        auto config = MasterConfigGeneratedContainer::DeserializeContainer(bytes);
        benchmark::DoNotOptimize(config);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MasterConfigRead)->MeasureProcessCPUTime();

}  // namespace
