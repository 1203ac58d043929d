// Measures the win-rate table "Configs/winrate_klondike": for each level id
// 1..count it plays the level's deal (the deal the level package holds:
// DealGenerator::Deal(seed + id)) `runs` times in draw one and `runs` times in
// draw three with the hint search as the player, and stores the share won in
// percent (rounded to whole numbers).
//
// The player asks the hint search, plays a plan's moves in order, picks one of
// several independent hinted moves at random (seeded by level, mode and run),
// turns the stock when told to, and gives up when the hint finds nothing, after
// 1500 actions, or after three stock passes in a row without another move.
//
//   winrate_tool --output data/configs/winrate_klondike [--count 10000] [--runs 10]
//                [--seed 20201000] [--threads 4]

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/rules/deals/cards_initializer.h"
#include "game/rules/deals/deal_generator.h"
#include "game/rules/deals/winrate_table.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/game_setup_data.h"
#include "game/rules/model/rules_random.h"
#include "game/rules/moves/core_game_controller.h"
#include "hd_source_dir.h"

namespace {

using namespace Harrowdeck::Core;
using Harrowdeck::Scripts::Klondike::Hint::HintProvider;
using Harrowdeck::Scripts::Klondike::Hint::HintType;

class ToolGame final : public GameBase {
public:
    ToolGame(const Harrowdeck::Core::GameRules& rules, const std::vector<CardDataModel>& cards,
             Harrowdeck::Core::DrawMode draw) {
        DrawMode = draw;
        Harrowdeck::Core::GameRules copy = rules;
        copy.Wastes.front().DrawCount = draw == Harrowdeck::Core::DrawMode::Draw3 ? 3 : 1;
        CreateRules(copy);
        CreateProviders(std::make_unique<UnlimitedPassesLimitProvider>());
        Cards::CardFactory factory;
        CardsInitializer(cards, factory).InitCards(*this);
        ChangeState(GameState::InProgress);
    }
    bool Won() const {
        int n = 0;
        for (const ICardsColumn* f : Foundations()) n += f->CardsCount();
        return n == GameRules->GetCardsCount();
    }
};

bool Apply(CoreGameController& controller, const Move& hinted) {
    if (hinted.FirstCard() == nullptr || hinted.Target == nullptr || hinted.Source() == nullptr) return false;
    auto move = hinted.Source()->GetMove(hinted.FirstCard());
    if (!move || !controller.CanMove(&*move, hinted.Target)) return false;
    move->Target = hinted.Target;
    controller.ApplyMove(*move);
    return true;
}

bool Play(const GameRules& rules, std::uint64_t dealSeed, DrawMode draw, std::uint64_t runSeed) {
    ToolGame game(rules, GameDataProvider::DealGenerator::DealCards(dealSeed), draw);
    CoreGameController controller(game, nullptr, 10.0f);
    auto hints = HintProvider::Create(game);
    RulesRandom random(runSeed);
    int stockActions = 0;
    for (int step = 0; step < 1500; ++step) {
        if (game.Won()) return true;
        auto hint = hints->GetHint();
        if (hint.HintType == HintType::OpenCard || hint.HintType == HintType::TurnWaste) {
            Waste* waste = game.FirstWaste();
            auto tap = waste->GetMove(nullptr);
            if (!tap || ++stockActions > 3 * (waste->CardsCount() + 2)) return false;
            controller.ApplyMove(*tap);
            continue;
        }
        if (hint.Hints.empty()) return game.Won();
        stockActions = 0;
        if (hint.IsMultiStageHint) {
            for (const auto& item : hint.Hints) {
                if (!Apply(controller, item.Move)) break;
            }
        } else {
            const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(hint.Hints.size())));
            if (!Apply(controller, hint.Hints[pick].Move)) return false;
        }
    }
    return game.Won();
}

}  // namespace

int main(int argc, char** argv) {
    std::string output;
    std::string rulesPath = std::string(HD_SOURCE_DIR) + "/data/rules/klondike.json";
    int count = 10000, runs = 10, threads = 4;
    unsigned long long seed = 20201000ULL;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--output") == 0)
            output = argv[i + 1];
        else if (std::strcmp(argv[i], "--count") == 0)
            count = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--threads") == 0)
            threads = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--rules") == 0)
            rulesPath = argv[i + 1];
    }
    if (output.empty() || count < 1 || runs < 1 || threads < 1) {
        std::fprintf(stderr, "usage: winrate_tool --output FILE [--count N] [--runs R] [--seed S] [--threads T]\n");
        return 2;
    }
    auto setup = HarrowdeckGameSetupData::Load(rulesPath);
    if (!setup.Ok()) {
        std::fprintf(stderr, "%s\n", setup.ErrorMessage().c_str());
        return 1;
    }
    const GameRules rules = setup.Value().GameRules;
    GameDataProvider::LevelsSequenceData table;
    table.Levels.resize(static_cast<std::size_t>(count));
    std::atomic<int> next{1};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int id = next++; id <= count; id = next++) {
                const std::uint64_t dealSeed = seed + static_cast<std::uint64_t>(id);
                int wins[2] = {0, 0};
                for (int mode = 0; mode < 2; ++mode) {
                    for (int r = 0; r < runs; ++r) {
                        const std::uint64_t runSeed =
                            dealSeed * 1000003ULL + static_cast<std::uint64_t>(mode * 100 + r);
                        if (Play(rules, dealSeed, mode == 0 ? DrawMode::Draw1 : DrawMode::Draw3, runSeed)) ++wins[mode];
                    }
                }
                auto& row = table.Levels[static_cast<std::size_t>(id - 1)];
                row.LevelId = id;
                row.WinrateDraw1 = (wins[0] * 100 + runs / 2) / runs;
                row.WinrateDraw3 = (wins[1] * 100 + runs / 2) / runs;
            }
        });
    }
    for (auto& w : workers) w.join();
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << "# level_id,winrate_draw1,winrate_draw3 (percent of " << runs
        << " hint-player games per draw mode; made by tools/rules/winrate_tool)\n";
    out << table.ToText();
    return out ? 0 : 1;
}
