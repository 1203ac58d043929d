// The quest's common data container, its largest record: writing and
// reading a file that lists 100 cached and 50 pre-removed events (4 current
// packages and 1 pending update each), bytes per second of the container.
//   build/release/bench/events/events_quest_common_data_bench

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "sdk/events/types/quest/data/bramblerun_serializers.h"

namespace {

using namespace Quillfern::Events::Bramblerun;
using Quillfern::Serializer::Array;

// Makes a large record of event entries and times its container both ways. MakeMeta builds one
// entry from an id, and MakeCommon calls it for the two lists with separate id ranges. The write
// benchmark serializes the finished record in each pass; the read benchmark parses bytes prepared
// before its loop. Building the entries is therefore outside both measured times.
BramblerunEventMetaData MakeMeta(std::uint32_t id) {
    BramblerunEventMetaData meta;
    meta.EventId = id;
    meta.StartDate = 1700000000 + id;
    meta.Duration = 604800;
    meta.GeneralState = 1;
    // Five separate bits, 3085 in total.
    meta.Flags = 1 | 4 | 8 | 1024 | 2048;
    meta.AnalyticsId = "bramble_run_" + std::to_string(id);
    meta.Segment = static_cast<std::uint8_t>(id % 4);
    // PackagesData has to exist before its Current and Update lists can be assigned through it.
    meta.PackagesData.emplace();
    meta.PackagesData->Current = Array<MasterConfigEventPackage>{};
    for (std::uint32_t p = 1; p <= 4; ++p) {
        // For id 120 and p = 2 the row holds 2, 2, 1700000002, 200000, "events/106/120/package_2"
        // and 0x1234567A.
        meta.PackagesData->Current->push_back({p, p, 1700000000 + p, 100000 * p,
                                               "events/106/" + std::to_string(id) + "/package_" + std::to_string(p),
                                               0x12345678U + p});
    }
    // The inner braces are one package, so the list has a single element: type and id 4 again,
    // with a later time than the 1700000004 of the current one.
    meta.PackagesData->Update = std::vector<MasterConfigEventPackage>{{4, 4, 1700009999, 400000, "events/106/u", 7}};
    return meta;
}

BramblerunCommonData MakeCommon() {
    BramblerunCommonData data;
    data.Version = "1.8.0";
    data.CachedEvents.emplace();
    data.PreRemovedEvents.emplace();
    for (std::uint32_t i = 0; i < 100; ++i) data.CachedEvents->push_back(MakeMeta(i));
    // Ids go on from 100, so no event is in both lists.
    for (std::uint32_t i = 100; i < 150; ++i) data.PreRemovedEvents->push_back(MakeMeta(i));
    data.Flags = 3;
    return data;
}

void BM_QuestCommonDataWrite(benchmark::State& state) {
    const BramblerunCommonData data = MakeCommon();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = BramblerunCommonDataGeneratedContainer::SerializeContainer(data);
        size = bytes.size();
        // Passing the data pointer keeps the compiler from dropping the serialized result as
        // unused.
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_QuestCommonDataWrite)->MeasureProcessCPUTime();

void BM_QuestCommonDataRead(benchmark::State& state) {
    const auto bytes = BramblerunCommonDataGeneratedContainer::SerializeContainer(MakeCommon());
    for (auto _ : state) {
        auto data = BramblerunCommonDataGeneratedContainer::DeserializeContainer(bytes);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_QuestCommonDataRead)->MeasureProcessCPUTime();

}  // namespace
