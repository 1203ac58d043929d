// The game's save of a game in play: a 52-card deal with a move history of
// 50, 300 and 1,000 moves, encoded and decoded through the game's serializer,
// and written through the game's data provider onto the backed-up storage in
// a temporary folder (one whole copy per write, as every save does).
//   build/release/bench/save/bench_save

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/save/data_provider_wrapper.h"
#include "game/save/local_storage_save_files.h"
#include "game/save/queued_save_files.h"
#include "game/save/serializer_wrapper.h"
#include "sdk/persistence/storage/local_storage.h"

namespace {

using namespace Harrowdeck::Core::Data;
namespace fs = std::filesystem;

GameSave SavedGame(int moves) {
    GameSave save;
    save.SaveKey = "Random";
    save.LevelNumber = 4711;
    save.GameStartPlacement = "main_menu";
    save.GameWasStarted = true;
    save.Stats = Harrowdeck::Core::GameStats{};
    save.Stats->MovesCount = moves;
    // Saved forms: suit flag, rank flag, pile id and place.
    for (int i = 0; i < 52; ++i) save.Cards.push_back((1 << (i % 4)) | (1 << (4 + i % 13)) | ((i % 12) << 17));
    for (int m = 0; m < moves; ++m) {
        SerializedMove move;
        move.SourceId = 4 + m % 7;
        move.TargetId = m % 4;
        move.MoveActionInt = m % 3 == 0 ? 2 : 0;
        move.Cards.push_back(save.Cards[static_cast<std::size_t>(m % 52)]);
        if (m % 5 == 0) move.Cards.push_back(save.Cards[static_cast<std::size_t>((m + 1) % 52)]);
        move.Score = true;
        move.ScoreValue = 10;
        save.Moves.push_back(move);
        save.AppliedScores.push_back(10);
    }
    return save;
}

void BM_GameSaveEncode(benchmark::State& state) {
    const SerializerWrapper serializer;
    const GameSave save = SavedGame(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = serializer.Serialize(save);
        size = bytes->size();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_GameSaveEncode)->MeasureProcessCPUTime()->Arg(50)->Arg(300)->Arg(1000);

void BM_GameSaveDecode(benchmark::State& state) {
    const SerializerWrapper serializer;
    const auto bytes = *serializer.Serialize(SavedGame(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        auto save = serializer.TryDeserialize<GameSave>(bytes);
        benchmark::DoNotOptimize(save);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_GameSaveDecode)->MeasureProcessCPUTime()->Arg(50)->Arg(300)->Arg(1000);

// Saves of the game in play under its key onto the backed-up storage in a temporary folder,
// through the files `Files` makes of the storage's IO; `flushEach` waits for the disk after each.
template <typename Files>
void RunSaves(benchmark::State& state, const char* folder, bool flushEach) {
    const fs::path root = fs::temp_directory_path() / (folder + std::to_string(::getpid()));
    fs::create_directories(root);
    {
        Quillfern::LocalData::LocalStorageServices services;
        services.PersistentDataPath = root.string();
        Quillfern::LocalData::LocalStorage storage(Quillfern::LocalData::LocalStorageConfig::Create(1), services);
        Files files(storage.IO());
        DataProviderWrapper provider(files, (root / "save").string());
        const GameSave save = SavedGame(static_cast<int>(state.range(0)));
        for (auto _ : state) {
            provider.SetValue("Random", save);
            if (flushEach) files.Flush();
        }
        files.Flush();
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

// One save written through on the caller's thread: encode, write a new copy, drop the oldest.
void BM_GameSaveWrite(benchmark::State& state) {
    RunSaves<LocalStorageSaveFiles>(state, "hd_bench_save_", false);
}
BENCHMARK(BM_GameSaveWrite)->MeasureProcessCPUTime()->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same saves through the queued writes the app uses: the caller's part (encode and queue);
// the storage's workers write the copies meanwhile. A fixed count of saves, all landed at the end.
void BM_GameSaveWriteQueued(benchmark::State& state) {
    RunSaves<QueuedSaveFiles>(state, "hd_bench_save_q_", false);
}
BENCHMARK(BM_GameSaveWriteQueued)
    ->MeasureProcessCPUTime()
    ->Arg(50)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// A save that must be on the disk when the call returns (ForceSave, as on focus loss): save, then flush.
void BM_GameSaveWriteQueuedAndFlush(benchmark::State& state) {
    RunSaves<QueuedSaveFiles>(state, "hd_bench_save_qf_", true);
}
BENCHMARK(BM_GameSaveWriteQueuedAndFlush)
    ->MeasureProcessCPUTime()
    ->Arg(300)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
