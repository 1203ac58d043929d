#pragma once
// Small holders around one game: the rule set a caller handed over, and the
// loss test, which never finds a lost game (a game is lost only when the
// no-more-moves signal says so, see GameLifeCycleController).

#include <utility>

#include "game/rules/model/game_rules.h"
#include "game/session/harrowdeck_game.h"

namespace Harrowdeck::Session {

// Keeps the rule set given to it.
class GameRulesProvider {
public:
    explicit GameRulesProvider(Core::GameRules rules) : _rules(std::move(rules)) {}
    [[nodiscard]] const Core::GameRules& GetGameRules() const { return _rules; }

private:
    Core::GameRules _rules;
};

class GameLostCondition {
public:
    [[nodiscard]] static bool CheckLost(const HarrowdeckGame&) { return false; }
};

}  // namespace Harrowdeck::Session
