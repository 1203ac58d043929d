// Win-rate table benchmarks: the packed Klondike table (10 000 rows) as the
// game reads it. Before, start-up decoded the record and wrote it out as text,
// and every high-score deal parsed that text again into its chooser; now the
// decoded rows are shared by every chooser.
//
// - BM_WinrateDecode: the packed record decoded (start-up, now the only cost).
// - BM_WinrateDecodeToText: decoded and written out as text (start-up, before).
// - BM_WinrateChooserFromText: a chooser parsing the text (each deal, before).
// - BM_WinrateChooserShared: a chooser over the shared rows (each deal, now).

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "game/rules/deals/mode_level_sources.h"
#include "game/save/records/record_codecs.h"

namespace {

using namespace Harrowdeck::Core;
using GameDataProvider::HighScoreLevelProvider;

class NoLevels final : public ILevelDB {
public:
    std::vector<std::uint8_t> GetLevel(int) override { return {}; }
};

std::vector<std::uint8_t> PackedTable() {
    std::ifstream in(HD_CONFIGS_DIR "/winrate_klondike.bytes", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::optional<Data::LevelsSequenceData> Decode(const std::vector<std::uint8_t>& bytes) {
    std::optional<Data::LevelsSequenceData> table;
    Quillfern::Serializer::SerializerError error;
    Quillfern::Serializer::GeneratedContainer<Data::LevelsSequenceData>::DeserializeContainerSafe(bytes, table, error);
    return table;
}

GameDataProvider::HighScoreRun Run() {
    return {[] { return std::vector<int>{50}; }, DrawMode::Draw1};
}

void BM_WinrateDecode(benchmark::State& state) {
    const auto bytes = PackedTable();
    for (auto _ : state) {
        auto table = Decode(bytes);
        if (!table) {
            state.SkipWithError("the packed table did not decode");
            break;
        }
        benchmark::DoNotOptimize(table);
    }
}

void BM_WinrateDecodeToText(benchmark::State& state) {
    const auto bytes = PackedTable();
    for (auto _ : state) benchmark::DoNotOptimize(Decode(bytes)->ToText());
}

void BM_WinrateChooserFromText(benchmark::State& state) {
    const auto text = Decode(PackedTable())->ToText();
    NoLevels levels;
    for (auto _ : state) HighScoreLevelProvider chooser(levels, text, Run());
}

void BM_WinrateChooserShared(benchmark::State& state) {
    const GameDataProvider::WinrateRows rows = std::make_shared<const Data::LevelsSequenceData>(*Decode(PackedTable()));
    NoLevels levels;
    for (auto _ : state) HighScoreLevelProvider chooser(levels, rows, Run());
}

BENCHMARK(BM_WinrateDecode)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WinrateDecodeToText)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WinrateChooserFromText)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WinrateChooserShared)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace
