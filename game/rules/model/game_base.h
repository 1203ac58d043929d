#pragma once
// The parts of a game in play that the rules engine reads and changes: its
// piles, card list, rule providers, pass-limit policy, counters, move
// history and scoring memory. The game object of the session derives from it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/card_provider.h"
#include "game/rules/model/column_provider.h"
#include "game/rules/model/column_rule_provider.h"
#include "game/rules/model/game_rules.h"
#include "game/rules/model/game_stats.h"
#include "game/rules/model/passes_limit_provider.h"
#include "game/rules/model/rules_services.h"
#include "game/rules/moves/move.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Scripts::Klondike::Hint::Implementations {
class ColumnDataAdapter;
}

namespace Harrowdeck::Core {

class GameBase {
public:
    GameBase();
    virtual ~GameBase();
    GameBase(const GameBase&) = delete;
    GameBase& operator=(const GameBase&) = delete;

    std::unique_ptr<Core::ColumnProvider> ColumnProvider;
    std::unique_ptr<Cards::CardProvider> CardProvider;
    std::unique_ptr<Scripts::Klondike::Hint::Implementations::ColumnDataAdapter> ColumnDataAdapter;
    std::unique_ptr<Core::RulesProvider> RulesProvider;
    std::unique_ptr<Core::GameRules> GameRules;
    std::unique_ptr<IPassesLimitProvider> PassesLimitProvider;

    GameStats Stats;
    std::vector<SerializedMove> Moves;                // oldest first
    std::vector<std::uint8_t> CardsIndexesWithScore;  // card indexes that scored on a stock deal
    std::vector<std::int32_t> AppliedScores;          // undo memory of scoring
    GameResult Result = GameResult::NoResult;
    ETypeScore ScoreMode = ETypeScore::Standard;
    Core::DrawMode DrawMode = Core::DrawMode::Draw1;
    Core::GameMode GameMode = Core::GameMode::Random;
    bool IsAutoSolveStarted = false;
    RulesServices Services;

    [[nodiscard]] GameState State() const { return _state; }
    // Sets the state and calls the handlers when it changes.
    virtual void ChangeState(GameState state);
    // Adds a handler and calls it at once with the current state.
    [[nodiscard]] Quillfern::Core::Subscription SubscribeGameStateChanged(std::function<void(GameState)> handler);

    // Called after every applied move, undo and history clear.
    virtual void OnMovesChanged() {}

    // Keeps a copy of the rule set and builds the rule provider of each pile kind.
    void CreateRules(const Core::GameRules& rules);
    // Creates the card list, the piles (over the given policy) and the search adapter.
    void CreateProviders(std::unique_ptr<IPassesLimitProvider> passesLimit);
    // Releases piles, cards and providers.
    void ReleaseProviders();

    // Every tableau / the first waste, in id order (empty / null when the game has none).
    [[nodiscard]] const std::vector<ICardsColumn*>& Tableaux() const;
    [[nodiscard]] const std::vector<ICardsColumn*>& Foundations() const;
    [[nodiscard]] Waste* FirstWaste() const;

protected:
    GameState _state = GameState::Prepare;
    Quillfern::Core::Event<GameState> _onGameStateChanged;

private:
    std::unique_ptr<StackFormationProvider> _formation;
    std::unique_ptr<StackMovementProvider> _movement;
};

}  // namespace Harrowdeck::Core
