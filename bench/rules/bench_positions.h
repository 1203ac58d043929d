#pragma once
// Mid-game positions from seeded random playouts, for the rules benchmarks.

#include <functional>
#include <memory>
#include <vector>

#include "game/rules/deals/deal_generator.h"
#include "game/rules/hints/spider_hint_provider.h"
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

// Plays the first move of a hint as the auto-solve does: a card move, or the stock
// tap for an "open a card" hint. False when the hint has nothing to play.
// The cards of Spider deal `seed` with `suits` suits (1, 2 or 4), in dealing order.
inline std::vector<CardDataModel> SpiderDealCards(std::uint64_t seed, int suits) {
    int mask = 15;
    if (suits == 1) mask = ToInt(CardSuit::Spades);
    if (suits == 2) mask = ToInt(CardSuit::Spades) | ToInt(CardSuit::Hearts);
    return GameDataProvider::DealGenerator::DealCards(seed, 2, mask);
}

inline bool PlayHint(GameBase& game, CoreGameController& controller, const Scripts::Klondike::Hint::HintModel& hint) {
    using Scripts::Klondike::Hint::HintType;
    if (hint.Hints.empty()) {
        if (hint.HintType != HintType::OpenCard || game.FirstWaste() == nullptr) return false;
        auto tap = game.FirstWaste()->GetMove(nullptr);
        if (!tap) return false;
        Testing::ApplyWithAutoMove(controller, *tap);
        return true;
    }
    const Move& item = hint.Hints.front().Move;
    if (item.Source() == item.Target || item.FirstCard() == nullptr) return false;
    auto move = item.Source()->GetMove(item.FirstCard());
    if (!move || move->Count() != item.Count() || !controller.CanMove(&*move, item.Target)) return false;
    move->Target = item.Target;
    Testing::ApplyWithAutoMove(controller, *move);
    return true;
}

// Spider deals 1..`deals` of `rules` played by the hint (one provider per game, as a
// player pressing the hint button again and again) until it has nothing to play or the
// game is won, at most `maxRequests` requests per game. `visit` sees every position
// reached, before the hint of that position is asked for; `end` sees the position of
// each game where the hint had nothing more to play (a dead end) and may keep it.
inline void FollowSpiderHints(const char* rules, int deals, int suits, int maxRequests,
                              const std::function<void(Position&)>& visit,
                              const std::function<void(Position&&)>& end = {}) {
    const auto gameRules = Testing::LoadRules(rules);
    for (int deal = 1; deal <= deals; ++deal) {
        Position p;
        p.Game = std::make_unique<Testing::RulesTestGame>(
            gameRules, SpiderDealCards(static_cast<std::uint64_t>(deal), suits), DrawMode::None);
        p.Controller = std::make_unique<CoreGameController>(*p.Game, nullptr, 10.0f);
        Scripts::Klondike::Hint::SpiderHintProvider hints(*p.Game);
        for (int request = 0; request < maxRequests && !p.Game->IsWon(); ++request) {
            if (visit) visit(p);
            if (!PlayHint(*p.Game, *p.Controller, hints.GetHint())) {
                if (end) end(std::move(p));
                break;
            }
        }
    }
}

}  // namespace Harrowdeck::Core::Bench
