#pragma once
// GameEndPipeline: the app's reactions to the current game's start and end,
// run in one written order (Order()) from one subscription to the game's
// state, instead of one subscription each in whatever order their owners were
// made. The owners (the root's live-ops, daily-challenge and events parts, the
// game scene) fill their step; a step nobody filled is skipped. The modules
// that keep a subscription of their own (statistics, scores, analytics, saves,
// the games manager's life cycle, tournaments, the table and its screen) are
// not steps here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/session/core/games_manager.h"
#include "game/session/harrowdeck_game.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::App {

class GameEndPipeline {
public:
    // When a step runs: as the game starts (each move to Start, also the state a game is followed
    // in), or when it finishes (a later move to Finished only).
    enum class Phase { Start, End };
    enum class Step : std::size_t {
        EventsLevelStart,   // the framework's windows close and the game is told to it as a level start
        LiveOpsLevelStart,  // a new live-ops game is told to live-ops as a level start
        ScreenTime,         // the time spent on the game screen is saved (any finished game)
        LiveOpsLevel,       // a won live-ops game completes its live-ops level
        DailyLevel,         // a won daily game completes its day
        NotLiveOpsLevel,    // a won game of any other mode is told to live-ops
        EventsLevel,        // a won game is told to the events framework (its level, then any level)
        Count
    };
    using Action = std::function<void(const Session::HarrowdeckGame&)>;
    struct Entry {
        Step Which;
        Phase When;
        std::string_view Name;
        // Whether the step reacts to this game.
        bool (*Applies)(const Session::HarrowdeckGame&);
    };
    // Every step, in the order they run.
    [[nodiscard]] static const std::array<Entry, static_cast<std::size_t>(Step::Count)>& Order();

    GameEndPipeline() = default;
    GameEndPipeline(const GameEndPipeline&) = delete;
    GameEndPipeline& operator=(const GameEndPipeline&) = delete;

    // Fills (or, with an empty action, clears) a step; the answer names this filling.
    std::uint64_t Set(Step step, Action action);
    // Clears the step when it still holds the filling `id` (a later owner's is kept).
    void Clear(Step step, std::uint64_t id);
    // Follows the games manager's current game from now on.
    void Watch(Session::GamesManager& games);
    // Follows one game (null: none): its start runs the start phase, its move to Finished the end phase.
    void Follow(const std::shared_ptr<Session::HarrowdeckGame>& game);
    // Runs, in order, every filled step of the phase that applies to the game.
    void Run(Phase phase, const Session::HarrowdeckGame& game) const;

private:
    std::array<Action, static_cast<std::size_t>(Step::Count)> _actions;
    std::array<std::uint64_t, static_cast<std::size_t>(Step::Count)> _ids{};
    std::uint64_t _lastId = 0;
    Quillfern::Core::Subscription _gameChanged, _gameState;
};

}  // namespace Harrowdeck::App
