// Local-storage writes and reads of a 2 KB value (two copies kept) in a
// folder that already holds `range(0)` other files, as a save folder grows.
// Successive writes cycle through the three copy ids; one write in three
// stages its copy (the older copy must go before the new one appears).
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

// A fresh folder with `others` unrelated copies, removed with the object.
struct BenchFolder {
    explicit BenchFolder(int64_t others)
        : Path(fs::temp_directory_path() / ("hd_storage_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(Path);
        fs::create_directories(Path);
        for (int64_t i = 0; i < others; ++i) {
            std::ofstream(Path / ("other_" + std::to_string(i) + "_back00")) << i;
        }
    }
    ~BenchFolder() {
        Quillfern::Core::MainThreadDispatcher::Clear();
        fs::remove_all(Path);
    }
    LocalStorage MakeStorage() const {
        LocalStorageServices services;
        services.PersistentDataPath = Path.string();
        return LocalStorage(LocalStorageConfig::Create(1), services);
    }
    fs::path Path;
};

void BM_StorageWrite(benchmark::State& state) {
    const BenchFolder folder(state.range(0));
    LocalStorage storage = folder.MakeStorage();
    const std::vector<uint8_t> value(2048, 7);
    const std::string path = (folder.Path / "save").string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.IO().Write(path, value).IsSuccess);
    }
}
BENCHMARK(BM_StorageWrite)->MeasureProcessCPUTime()->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The newest copy read back, as a save is loaded.
void BM_StorageRead(benchmark::State& state) {
    const BenchFolder folder(state.range(0));
    LocalStorage storage = folder.MakeStorage();
    const std::string path = (folder.Path / "save").string();
    for (int i = 0; i < 2; ++i) {
        (void)storage.IO().Write(path, std::vector<uint8_t>(2048, static_cast<uint8_t>(i + 1)));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.IO().Read(path).Bytes.size());
    }
}
BENCHMARK(BM_StorageRead)->MeasureProcessCPUTime()->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
