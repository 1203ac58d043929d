// Measures a win-rate table with the hint search as the player (see
// winrate_player.h for how it plays).
//
// Klondike ("Configs/winrate_klondike"): for each level id 1..count it plays
// the level's deal (the deal the level package holds: DealGenerator::Deal(seed
// + id)) `runs` times in draw one and `runs` times in draw three, and stores
// the share won in percent (rounded to whole numbers).
//
// Spider (--spider, "Configs/winrate_spider"): one row per Spider level, the
// one-suit levels first (14000 rows), then the two-suit (2322), then the
// four-suit levels (1281), each part in the order of the suits mode's levels
// (SpiderRandomLevelsDataProvider::LevelNumberOf). Each level's deal (the
// package's: DealGenerator::SpiderDeal(seed + id, suits)) is played `runs`
// times with the Spider rules of its suits, the player picking one of the two
// best hinted moves; the share won, in percent rounded to a multiple of 5,
// goes to the draw-one column, and the draw-three column is -1 (no win rate:
// Spider has no draw mode).
//
//   winrate_tool --output data/configs/winrate_klondike [--count 10000] [--runs 10]
//                [--seed 20201000] [--threads 4]
//   winrate_tool --spider --output data/configs/winrate_spider [--runs 40]
//                [--seed 20211000] [--threads 4] [--count 17603]

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/deals/level_data_provider.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/rules/deals/winrate_table.h"
#include "game/rules/model/game_setup_data.h"
#include "game/save/level_constants.h"
#include "hd_source_dir.h"
#include "tools/rules/winrate_player.h"

namespace {

using namespace Harrowdeck::Core;
using Harrowdeck::Core::Data::SpiderLevelsConstants;
using Harrowdeck::Core::GameDataProvider::DealGenerator;
using Harrowdeck::Core::GameDataProvider::LevelData;
using Harrowdeck::Core::GameDataProvider::LevelsSequenceData;
using Harrowdeck::Core::GameDataProvider::SpiderRandomLevelsDataProvider;
using Harrowdeck::Tools::HintPlayer;
using Harrowdeck::Tools::PlayedDeal;

struct Options {
    std::string Output;
    std::string RulesDir = std::string(HD_SOURCE_DIR) + "/data/rules";
    bool Spider = false;
    int Count = 0;
    int Runs = 0;
    int Threads = 4;
    unsigned long long Seed = 0;
};

bool LoadRules(const std::string& file, GameRules& rules) {
    auto setup = HarrowdeckGameSetupData::Load(file);
    if (!setup.Ok()) {
        std::fprintf(stderr, "%s\n", setup.ErrorMessage().c_str());
        return false;
    }
    rules = setup.Value().GameRules;
    return true;
}

// Percent of `runs`, rounded to whole numbers.
int Percent(int wins, int runs) {
    return (wins * 100 + runs / 2) / runs;
}

// Percent of `runs`, rounded to a multiple of 5 (the steps of the stages' win rates).
int PercentInFives(int wins, int runs) {
    return (wins * 20 + runs / 2) / runs * 5;
}

// The Spider search returns every tableau move, best first: the player picks one of the best two.
constexpr int SpiderPickAmongBest = 2;

// Fills every row from `threads` workers; `measure` fills the row of a row index.
template <typename Measure>
void MeasureRows(LevelsSequenceData& table, int threads, const Measure& measure) {
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    const std::size_t rows = table.Levels.size();
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < rows; i = next++) {
                measure(i, table.Levels[i]);
                const std::size_t finished = ++done;
                if (finished % 500 == 0) {
                    const double seconds =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    std::fprintf(stderr, "%zu/%zu rows, %.0f s\n", finished, rows, seconds);
                }
            }
        });
    }
    for (auto& w : workers) w.join();
}

int MeasureKlondike(const Options& options, LevelsSequenceData& table) {
    GameRules rules;
    if (!LoadRules(options.RulesDir + "/klondike.json", rules)) return 1;
    table.Levels.resize(static_cast<std::size_t>(options.Count));
    MeasureRows(table, options.Threads, [&](std::size_t index, LevelData& row) {
        const int id = static_cast<int>(index) + 1;
        const std::uint64_t dealSeed = options.Seed + static_cast<std::uint64_t>(id);
        int wins[2] = {0, 0};
        for (int mode = 0; mode < 2; ++mode) {
            const PlayedDeal deal{&rules, DealGenerator::DealCards(dealSeed),
                                  mode == 0 ? DrawMode::Draw1 : DrawMode::Draw3, HintPlayer::Klondike};
            for (int r = 0; r < options.Runs; ++r) {
                const std::uint64_t runSeed = dealSeed * 1000003ULL + static_cast<std::uint64_t>(mode * 100 + r);
                if (Harrowdeck::Tools::PlayByHints(deal, runSeed)) ++wins[mode];
            }
        }
        row.LevelId = id;
        row.WinrateDraw1 = Percent(wins[0], options.Runs);
        row.WinrateDraw3 = Percent(wins[1], options.Runs);
    });
    return 0;
}

int MeasureSpider(const Options& options, LevelsSequenceData& table) {
    struct Part {
        SuitsMode Mode;
        int Rows;
        const char* RulesFile;
    };
    const Part parts[] = {{SuitsMode::Suits1, SpiderLevelsConstants::Total1SuitsLevels, "spider_1suit.json"},
                          {SuitsMode::Suits2, SpiderLevelsConstants::Total2SuitsLevels, "spider_2suits.json"},
                          {SuitsMode::Suits4, SpiderLevelsConstants::Total4SuitsLevels, "spider_4suits.json"}};
    GameRules rules[3];
    struct Row {
        int Part;
        int LevelId;
    };
    std::vector<Row> order;
    for (int p = 0; p < 3; ++p) {
        if (!LoadRules(options.RulesDir + "/" + parts[p].RulesFile, rules[p])) return 1;
        for (int i = 0; i < parts[p].Rows; ++i)
            order.push_back({p, SpiderRandomLevelsDataProvider::LevelNumberOf(parts[p].Mode, i)});
    }
    if (options.Count < static_cast<int>(order.size())) order.resize(static_cast<std::size_t>(options.Count));
    table.Levels.resize(order.size());
    MeasureRows(table, options.Threads, [&](std::size_t index, LevelData& row) {
        const Row level = order[index];
        const std::uint64_t dealSeed = options.Seed + static_cast<std::uint64_t>(level.LevelId);
        const PlayedDeal deal{&rules[level.Part],
                              GameDataProvider::LevelDataProviderBase::Reversed(DealEncoding::ParseCards(
                                  DealGenerator::SpiderDeal(dealSeed, SpiderLevelsConstants::GetSuits(level.LevelId)))),
                              DrawMode::None, HintPlayer::Spider, SpiderPickAmongBest};
        int wins = 0;
        for (int r = 0; r < options.Runs; ++r) {
            if (Harrowdeck::Tools::PlayByHints(deal, dealSeed * 1000003ULL + static_cast<std::uint64_t>(r))) ++wins;
        }
        row.LevelId = level.LevelId;
        row.WinrateDraw1 = PercentInFives(wins, options.Runs);
        row.WinrateDraw3 = -1;
    });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool value = i + 1 < argc;
        if (std::strcmp(argv[i], "--spider") == 0)
            options.Spider = true;
        else if (std::strcmp(argv[i], "--output") == 0 && value)
            options.Output = argv[++i];
        else if (std::strcmp(argv[i], "--count") == 0 && value)
            options.Count = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--runs") == 0 && value)
            options.Runs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--threads") == 0 && value)
            options.Threads = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && value)
            options.Seed = std::strtoull(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--rules-dir") == 0 && value)
            options.RulesDir = argv[++i];
        else
            options.Output.clear(), i = argc;
    }
    const int allSpider = SpiderLevelsConstants::Total1SuitsLevels + SpiderLevelsConstants::Total2SuitsLevels +
                          SpiderLevelsConstants::Total4SuitsLevels;
    if (options.Count == 0) options.Count = options.Spider ? allSpider : 10000;
    if (options.Runs == 0) options.Runs = options.Spider ? 40 : 10;
    if (options.Seed == 0) options.Seed = options.Spider ? 20211000ULL : 20201000ULL;
    if (options.Output.empty() || options.Count < 1 || options.Runs < 1 || options.Threads < 1) {
        std::fprintf(stderr,
                     "usage: winrate_tool [--spider] --output FILE [--count N] [--runs R] [--seed S] [--threads T]"
                     " [--rules-dir DIR]\n");
        return 2;
    }
    LevelsSequenceData table;
    const int failed = options.Spider ? MeasureSpider(options, table) : MeasureKlondike(options, table);
    if (failed != 0) return failed;
    std::ofstream out(options.Output, std::ios::binary | std::ios::trunc);
    if (options.Spider)
        out << "# level_id,winrate,-1 (percent of " << options.Runs
            << " hint-player games per level, to the nearest 5; one-suit levels, then two-suit, then four-suit;"
               " made by tools/rules/winrate_tool --spider)\n";
    else
        out << "# level_id,winrate_draw1,winrate_draw3 (percent of " << options.Runs
            << " hint-player games per draw mode; made by tools/rules/winrate_tool)\n";
    out << table.ToText();
    return out ? 0 : 1;
}
