// How often the Klondike hint answers "no moves" while a short plan would
// still help. Deals are played by the hint (every move of a plan, the stock
// when told); at each NoMoves answer a depth-limited search over the legal
// card moves (no stock turn) looks for a line that uncovers a face-down
// tableau card or leaves more cards on the foundations. When it finds one, the
// answer hid a plan: the line is played and the game goes on; otherwise the
// game ends there. Not a timing: it prints counts.
//
//   hint_no_moves_audit [deals per draw mode, default 300] [search depth, default 5]

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/test_support/hint_player.h"
#include "game/rules/test_support/rules_test_game.h"

namespace {

using namespace Harrowdeck::Core;
using Harrowdeck::Scripts::Klondike::Hint::HintProvider;
using Harrowdeck::Scripts::Klondike::Hint::HintType;

struct Progress {
    int FaceDown = 0;
    int OnFoundations = 0;
};

Progress Measure(const GameBase& game) {
    Progress p;
    for (const ICardsColumn* c : game.ColumnProvider->GetColumns()) {
        if (c->ColumnType() == ColumnType::Foundation) p.OnFoundations += c->CardsCount();
        if (c->ColumnType() != ColumnType::Tableau) continue;
        for (const Card* card : c->Cards()) p.FaceDown += card->IsOpened() ? 0 : 1;
    }
    return p;
}

std::string Key(const GameBase& game) {
    GameFieldModel field;
    field.AddColumns(game, game.ColumnProvider->GetColumns());
    return field.ToBytes();
}

// Depth-first search for a line of at most `depth` card moves that makes
// progress over `start`; the line found stays applied.
class PlanSearch {
public:
    PlanSearch(GameBase& game, CoreGameController& controller, Progress start)
        : _game(game), _controller(controller), _start(start) {}

    bool Find(int depth) {
        const Progress now = Measure(_game);
        if (now.FaceDown < _start.FaceDown || now.OnFoundations > _start.OnFoundations) return true;
        if (depth == 0 || !_seen.insert(Key(_game) + char('0' + depth)).second) return false;
        for (Move& move : Testing::LegalMoves(_game, _controller)) {
            if (move.MoveType() != MoveType::Move) continue;  // the stock stays as it is
            Testing::ApplyWithAutoMove(_controller, move);
            if (Find(depth - 1)) return true;
            Testing::UndoLast(_controller);
        }
        return false;
    }

private:
    GameBase& _game;
    CoreGameController& _controller;
    Progress _start;
    std::unordered_set<std::string> _seen;
};

struct Counts {
    long Requests = 0;
    long NoMoves = 0;
    long Hidden = 0;
    long Won = 0;
};

// Plays one deal by the hint; the search resumes play where the hint gave up.
void PlayDeal(const GameRules& rules, std::uint64_t seed, DrawMode draw, int depth, Counts& counts) {
    Testing::RulesTestGame game(rules, GameDataProvider::DealGenerator::DealCards(seed, 1, 15), draw);
    CoreGameController controller(game, nullptr, 10.0f);
    auto hints = HintProvider::Create(game);
    for (int step = 0; step < 2000 && !Testing::IsWonGame(game); ++step) {
        auto hint = hints->GetHint();
        ++counts.Requests;
        if (hint.HintType == HintType::OpenCard || hint.HintType == HintType::TurnWaste) {
            Waste* waste = game.FirstWaste();
            auto tap = waste != nullptr ? waste->GetMove(nullptr) : std::nullopt;
            if (!tap) break;
            Testing::ApplyWithAutoMove(controller, *tap);
            continue;
        }
        if (hint.Hints.empty()) {
            ++counts.NoMoves;
            PlanSearch search(game, controller, Measure(game));
            if (!search.Find(depth)) break;
            ++counts.Hidden;
            continue;
        }
        const std::size_t count = hint.IsMultiStageHint ? hint.Hints.size() : 1;
        for (std::size_t i = 0; i < count; ++i) {
            const Move& item = hint.Hints[i].Move;
            auto move = item.Source()->GetMove(item.FirstCard());
            if (!move || !controller.CanMove(&*move, item.Target)) {
                std::fprintf(stderr, "seed %llu: a hint item cannot be played\n",
                             static_cast<unsigned long long>(seed));
                return;
            }
            move->Target = item.Target;
            Testing::ApplyWithAutoMove(controller, *move);
        }
    }
    counts.Won += Testing::IsWonGame(game) ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int deals = argc > 1 ? std::atoi(argv[1]) : 300;
    const int depth = argc > 2 ? std::atoi(argv[2]) : 5;
    const auto rules = Testing::LoadRules("klondike.json");
    for (DrawMode draw : {DrawMode::Draw1, DrawMode::Draw3}) {
        Counts counts;
        for (int i = 0; i < deals; ++i) PlayDeal(rules, static_cast<std::uint64_t>(i + 1), draw, depth, counts);
        std::printf(
            "%s: %d deals, %ld hint requests, %ld NoMoves (%.1f %%), %ld of them hid a plan of <= %d moves "
            "(%.1f %% of NoMoves), %ld won\n",
            draw == DrawMode::Draw1 ? "draw one" : "draw three", deals, counts.Requests, counts.NoMoves,
            counts.Requests ? 100.0 * counts.NoMoves / counts.Requests : 0.0, counts.Hidden, depth,
            counts.NoMoves ? 100.0 * counts.Hidden / counts.NoMoves : 0.0, counts.Won);
    }
    return 0;
}
