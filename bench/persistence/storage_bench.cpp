// One local-storage write (a 2 KB value, two copies kept) in a folder that
// already holds `range(0)` other files, as a save folder grows.
//   build/release/bench/persistence/persistence_bench --benchmark_filter=Storage

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/persistence/storage/local_storage.h"

namespace {

namespace fs = std::filesystem;
using namespace Quillfern::LocalData;

void BM_StorageWrite(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("hd_storage_bench_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 0; i < state.range(0); ++i) {
        std::ofstream(folder / ("other_" + std::to_string(i) + "_back00")) << i;
    }
    LocalStorageServices services;
    services.PersistentDataPath = folder.string();
    LocalStorage storage(LocalStorageConfig::Create(1), services);
    const std::vector<uint8_t> value(2048, 7);
    const std::string path = (folder / "save").string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.IO().Write(path, value).IsSuccess);
    }
    Quillfern::Core::MainThreadDispatcher::Clear();
    fs::remove_all(folder);
}
BENCHMARK(BM_StorageWrite)->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
