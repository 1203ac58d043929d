// The preparation event's largest save record, one event's packages file:
// four current and four waiting packages and a chosen segment of 60 levels
// (three item ids each), written and read as its container.
//   build/release/bench/events/events_preparation_records_bench

#include <benchmark/benchmark.h>

#include <string>

#include "sdk/events/types/preparation/records/event_packages_persistant_data.h"

namespace {

using namespace Quillfern::Event::Preparation;

// Fills one packages record with fixed contents and times its container in both directions. The
// write benchmark builds the record once and serializes it in each pass, while the read benchmark
// prepares the bytes once and parses them in each pass. Both report bytes per second from the
// container's size, so the two rates can be compared.
EventPackagesPersistantData MakePackages() {
    // MakeNew has to supply balance and segmentBalance, because both are dereferenced below
    // without being set here.
    EventPackagesPersistantData data = EventPackagesPersistantData::MakeNew();
    data.packagesCurrent.emplace();
    data.packagesUpdate.emplace();
    for (std::uint32_t p = 1; p <= 4; ++p) {
        const std::string url = "events/101/7/package_" + std::to_string(p) + ".qfr";
        data.packagesCurrent->push_back({p, p, 1700000000 + p, 100000 * p, url, 0x12345678U + p});
        // The waiting package keeps the type, size and url of the current one but has another id,
        // time and checksum: for p = 2 the id is 12 against 2 and the time 1700100002 against
        // 1700000002.
        data.packagesUpdate->push_back({p, p + 10, 1700100000 + p, 100000 * p, url, 0x22345678U + p});
    }
    data.balance->segmentsBalance.emplace();
    // emplace returns a reference to the new list inside data, so the levels pushed below land in
    // the record itself.
    auto& levels = data.segmentBalance->balance.emplace();
    for (int i = 0; i < 60; ++i) {
        LevelBalance level;
        level.levelId = "prep_level_" + std::to_string(i);
        // Runs through 0 to 4 and starts again: level 7 gets 2.
        level.difficulty = static_cast<std::uint32_t>(i % 5);
        level.hideItemIds.push_back("garland_" + std::to_string(i));
        level.showItemIds.push_back("lantern_" + std::to_string(i));
        level.finalHideItemIds.push_back("box_" + std::to_string(i));
        levels.push_back(level);
    }
    data.flags = 4;
    return data;
}

void BM_PreparationPackagesWrite(benchmark::State& state) {
    const EventPackagesPersistantData data = MakePackages();
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = EventPackagesPersistantDataGeneratedContainer::SerializeContainer(data);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_PreparationPackagesWrite)->MeasureProcessCPUTime();

void BM_PreparationPackagesRead(benchmark::State& state) {
    const auto bytes = EventPackagesPersistantDataGeneratedContainer::SerializeContainer(MakePackages());
    for (auto _ : state) {
        // The parsed record is also destroyed within the pass, so its release counts in the time.
        auto data = EventPackagesPersistantDataGeneratedContainer::DeserializeContainer(bytes);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PreparationPackagesRead)->MeasureProcessCPUTime();

}  // namespace
