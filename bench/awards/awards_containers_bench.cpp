// The awards module's two largest containers: the module save file, written
// after every claim and progress report, and the catalog, read at every
// start and after every update. Bytes per second of the encoded form.
//   build/release/bench/awards/awards_bench

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/awards/formats/containers/awards_data_models_serializer.h"
#include "sdk/awards/formats/containers/awards_system_serializer.h"
#include "sdk/awards/formats/containers/testing/awards_samples.h"

namespace {

using namespace Quillfern::Awards;
using namespace Quillfern::Awards::Testing;
using AwardsSystem::Requests::AwardsSystemSerializer;
using DataModels::AwardsDataModelsSerializer;

// Ten years of monthly cups and `medals` medals.
AwardsDataModel ModuleData(int medals) {
    AwardsDataModel data = SampleData();
    // The cup and the medal are copies, not references, so they outlive the two clears below.
    // front() needs the sample to hold at least one of each.
    const auto cup = data.ChallengeModels->front();
    const auto medal = data.EventModels->front();
    data.ChallengeModels->clear();
    data.EventModels->clear();
    // 120 cups are twelve months times ten years, with the ids 1000 to 1119.
    for (std::uint32_t i = 0; i < 120; ++i) {
        data.ChallengeModels->push_back(cup);
        data.ChallengeModels->back().SetAwardId(1000 + i);
    }
    // Medal ids start at 5000, clear of the cups' range; 500 medals take 5000 to 5499, so no id
    // occurs twice in the module data.
    for (int i = 0; i < medals; ++i) {
        data.EventModels->push_back(medal);
        data.EventModels->back().SetAwardId(5000 + static_cast<std::uint32_t>(i));
    }
    return data;
}

// A catalog of `entries` awards like the sample's.
AwardsCatalogResponseModel Catalog(int entries) {
    AwardsCatalogResponseModel catalog = SampleCatalog();
    // Copied before the list is emptied, since a reference into it would dangle after clear().
    const auto entry = catalog.content->front();
    catalog.content->clear();
    for (int i = 0; i < entries; ++i) {
        catalog.content->push_back(entry);
        // Ids count from 1 and the resource path carries the same number: the third entry gets id
        // 3 and "awards/3".
        catalog.content->back().meta->award_id = static_cast<std::uint32_t>(i + 1);
        catalog.content->back().res = "awards/" + std::to_string(i + 1);
    }
    return catalog;
}

void BM_ModuleDataWrite(benchmark::State& state) {
    // Built once outside the loop, so the time covers the encoding alone.
    const auto data = ModuleData(static_cast<int>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = AwardsDataModelsSerializer::Serialize(data);
        // The data does not change between passes, so the size of the last output stands for all
        // of them in the byte rate below.
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
// The argument sets the medals only. With the 120 fixed cups the runs hold 170 and 620 entries, so
// the work does not grow tenfold between them.
BENCHMARK(BM_ModuleDataWrite)->MeasureProcessCPUTime()->Arg(50)->Arg(500);

void BM_ModuleDataRead(benchmark::State& state) {
    const auto bytes = AwardsDataModelsSerializer::Serialize(ModuleData(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        // A new optional in each pass makes every read start from nothing; freeing the model read
        // is part of the measured time.
        std::optional<AwardsDataModel> data;
        benchmark::DoNotOptimize(AwardsDataModelsSerializer::TryDeserialize(bytes, data));
        benchmark::DoNotOptimize(data);
    }
    // The rate counts the encoded input, which makes it comparable with the write benchmark over
    // the same data.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ModuleDataRead)->MeasureProcessCPUTime()->Arg(50)->Arg(500);

void BM_CatalogRead(benchmark::State& state) {
    // The catalog is built and encoded before the loop; only reading it back is timed.
    const auto bytes = AwardsSystemSerializer::Serialize(Catalog(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::optional<AwardsCatalogResponseModel> catalog;
        benchmark::DoNotOptimize(AwardsSystemSerializer::TryDeserialize(bytes, catalog));
        benchmark::DoNotOptimize(catalog);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
// Here the argument is the whole number of entries, so the second run reads ten times as many as
// the first.
BENCHMARK(BM_CatalogRead)->MeasureProcessCPUTime()->Arg(100)->Arg(1000);

}  // namespace
