#pragma once
// Mid-game positions from seeded random playouts, for the rules benchmarks.

#include <memory>
#include <vector>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/model/rules_random.h"
#include "game/rules/test_support/rules_test_game.h"

namespace Harrowdeck::Core::Bench {

struct Position {
    std::unique_ptr<Testing::RulesTestGame> Game;
    std::unique_ptr<CoreGameController> Controller;
};

// `count` games of `rules`, each dealt from its seed and played 10 to 40 random legal moves.
inline std::vector<Position> MakePositions(const char* rules, int count, DrawMode draw, int decks, int suits) {
    const auto gameRules = Testing::LoadRules(rules);
    std::vector<Position> positions;
    positions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Position p;
        p.Game = std::make_unique<Testing::RulesTestGame>(
            gameRules, GameDataProvider::DealGenerator::DealCards(static_cast<std::uint64_t>(i + 1), decks, suits),
            i % 2 == 0 ? draw : (draw == DrawMode::None ? draw : DrawMode::Draw3));
        p.Controller = std::make_unique<CoreGameController>(*p.Game, nullptr, 10.0f);
        RulesRandom random(static_cast<std::uint64_t>(i) * 7 + 3);
        const int steps = random.Range(10, 41);
        for (int s = 0; s < steps; ++s) {
            auto moves = Testing::LegalMoves(*p.Game, *p.Controller);
            if (moves.empty()) break;
            Testing::ApplyWithAutoMove(
                *p.Controller, moves[static_cast<std::size_t>(random.Range(0, static_cast<int>(moves.size())))]);
        }
        positions.push_back(std::move(p));
    }
    return positions;
}

}  // namespace Harrowdeck::Core::Bench
