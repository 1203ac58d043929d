// Binary container against nlohmann-json for a saved game of 52 cards and
// 500 moves: serialize and deserialize, bytes per second of the encoded form.
//   build/release/bench/persistence/persistence_bench

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"

namespace {

using namespace Quillfern::Serializer;

struct SavedMove {
    uint8_t Type = 0;
    uint8_t From = 0;
    uint8_t To = 0;
    uint8_t Count = 0;
    int32_t Score = 0;
    bool FlippedCard = false;
    uint32_t Seconds = 0;
};
QUILL_CLASS(SavedMove, 11, QUILL_FIELD(0, Type), QUILL_FIELD(1, From), QUILL_FIELD(2, To), QUILL_FIELD(3, Count),
            QUILL_FIELD(4, Score), QUILL_FIELD(5, FlippedCard), QUILL_FIELD(6, Seconds));
// Generates to_json and from_json for nlohmann-json, with the member names as keys. A member has
// to be listed both here and in QUILL_CLASS, or the two formats no longer carry the same data.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedMove, Type, From, To, Count, Score, FlippedCard, Seconds)

struct SavedStats {
    int32_t MovesCount = 0;
    int32_t UsedUndoCount = 0;
    int32_t UsedHintCount = 0;
    int32_t RecycleCount = 0;
};
QUILL_CLASS(SavedStats, 12, QUILL_FIELD(0, MovesCount), QUILL_FIELD(1, UsedUndoCount), QUILL_FIELD(2, UsedHintCount),
            QUILL_FIELD(3, RecycleCount));
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedStats, MovesCount, UsedUndoCount, UsedHintCount, RecycleCount)

struct SavedGame {
    int32_t LevelNumber = 0;
    uint8_t DrawMode = 0;
    uint8_t ScoreMode = 0;
    int32_t Score = 0;
    int64_t StartedAt = 0;
    float Seconds = 0;
    std::string RulesName;
    std::vector<uint32_t> Cards;
    std::vector<SavedMove> Moves;
    std::vector<int32_t> AppliedScores;
    std::vector<uint8_t> CardsIndexesWithScore;
    SavedStats Stats;
};
// SavedGame is the type handed to GeneratedContainer below; the moves and the stats travel inside
// it as fields 8 and 11.
QUILL_CONTAINER(SavedGame, 10, 10, Generation::StrictV1, QUILL_FIELD(0, LevelNumber), QUILL_FIELD(1, DrawMode),
                QUILL_FIELD(2, ScoreMode), QUILL_FIELD(3, Score), QUILL_FIELD(4, StartedAt), QUILL_FIELD(5, Seconds),
                QUILL_FIELD(6, RulesName), QUILL_FIELD(7, Cards), QUILL_FIELD(8, Moves), QUILL_FIELD(9, AppliedScores),
                QUILL_FIELD(10, CardsIndexesWithScore), QUILL_FIELD(11, Stats));
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SavedGame, LevelNumber, DrawMode, ScoreMode, Score, StartedAt, Seconds, RulesName,
                                   Cards, Moves, AppliedScores, CardsIndexesWithScore, Stats)

SavedGame MakeGame() {
    SavedGame g;
    g.LevelNumber = 1234;
    g.DrawMode = 1;
    g.Score = 5120;
    g.StartedAt = 1766700000;
    g.Seconds = 312.5f;
    g.RulesName = "klondike_draw3";
    uint32_t seed = 7;
    // The generator relies on uint32_t wrapping modulo 2^32. The fixed seed gives the same game on
    // every call, so all four benchmarks work on equal data.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (uint32_t i = 0; i < 52; ++i) {
        // The index sits above a pseudo-random low byte. For i = 0 the generator yields
        // 3429651764, whose top byte is 204, so the first entry is 204.
        g.Cards.push_back((i << 8) | (next() >> 24));
    }
    for (int i = 0; i < 500; ++i) {
        const uint32_t r = next();
        // The values follow the declaration order of SavedMove: Type 0 to 7, From and To 0 to 11,
        // Count 1 to 5, Score -5 to 14, one bit for FlippedCard, and Seconds 0 to 1023 from the
        // top ten bits. Score is cast to signed before the subtraction, so a remainder of 3 gives
        // -2 instead of wrapping.
        g.Moves.push_back({static_cast<uint8_t>(r & 7), static_cast<uint8_t>((r >> 3) % 12),
                           static_cast<uint8_t>((r >> 7) % 12), static_cast<uint8_t>(1 + (r >> 11) % 5),
                           static_cast<int32_t>((r >> 14) % 20) - 5, ((r >> 20) & 1) != 0, r >> 22});
        g.AppliedScores.push_back(static_cast<int32_t>(r % 15));
    }
    g.CardsIndexesWithScore = {1, 4, 9, 16, 25};
    g.Stats = {500, 12, 3, 2};
    return g;
}

void BM_BinarySerialize(benchmark::State& state) {
    const SavedGame game = MakeGame();
    size_t bytes = 0;
    for (auto _ : state) {
        // The output buffer is created and freed inside the loop, so its allocation counts in the
        // time.
        auto out = GeneratedContainer<SavedGame>::SerializeContainer(game);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // The library expects the total over the run. The game never changes, so the size from the
    // last iteration holds for all of them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["encoded_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BinarySerialize)->MeasureProcessCPUTime();

void BM_BinaryDeserialize(benchmark::State& state) {
    // Encoded once before the loop, which leaves only decoding in the timing.
    const auto bytes = GeneratedContainer<SavedGame>::SerializeContainer(MakeGame());
    for (auto _ : state) {
        auto game = GeneratedContainer<SavedGame>::DeserializeContainer(bytes);
        benchmark::DoNotOptimize(game->Moves.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_BinaryDeserialize)->MeasureProcessCPUTime();

void BM_JsonSerialize(benchmark::State& state) {
    const SavedGame game = MakeGame();
    size_t bytes = 0;
    for (auto _ : state) {
        // Two steps are timed: building the json tree from the game, then printing it as compact
        // text.
        std::string out = nlohmann::json(game).dump();
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    // The text repeats all seven keys for each move, so compare time per iteration as well as
    // bytes per second between the formats.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["encoded_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_JsonSerialize)->MeasureProcessCPUTime();

void BM_JsonDeserialize(benchmark::State& state) {
    const std::string text = nlohmann::json(MakeGame()).dump();
    for (auto _ : state) {
        // Parsing builds a whole json tree first, and get then fills the struct through the
        // generated from_json, which throws if a key is absent.
        auto game = nlohmann::json::parse(text).get<SavedGame>();
        benchmark::DoNotOptimize(game.Moves.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonDeserialize)->MeasureProcessCPUTime();

}  // namespace
