#include "game/app/root/game_end_pipeline.h"

#include <utility>

namespace Harrowdeck::App {

namespace {

bool Always(const Session::HarrowdeckGame& /*game*/) {
    return true;
}
bool Won(const Session::HarrowdeckGame& game) {
    return game.Result == Core::GameResult::Won;
}
bool WonLiveOps(const Session::HarrowdeckGame& game) {
    return Won(game) && game.Mode() == Core::GameMode::LiveOps;
}
bool WonDaily(const Session::HarrowdeckGame& game) {
    return Won(game) && game.Mode() == Core::GameMode::DailyChallenge;
}
bool WonNotLiveOps(const Session::HarrowdeckGame& game) {
    return Won(game) && game.Mode() != Core::GameMode::LiveOps;
}
bool NewLiveOps(const Session::HarrowdeckGame& game) {
    return game.IsNewGame && game.Mode() == Core::GameMode::LiveOps;
}

}  // namespace

const std::array<GameEndPipeline::Entry, static_cast<std::size_t>(GameEndPipeline::Step::Count)>&
GameEndPipeline::Order() {
    // A game's start: the events framework's screens leave the table and it hears of the level,
    // then live-ops of a new game of its own.
    // The table's end of a game: first the screen time is kept, then a win is reported by the
    // game's own mode (live-ops level or daily day), then to live-ops for every other mode, and
    // last to the events framework, whose win-screen widgets read what the others wrote.
    static const std::array<Entry, static_cast<std::size_t>(Step::Count)> order = {{
        {Step::EventsLevelStart, Phase::Start, "events level start", &Always},
        {Step::LiveOpsLevelStart, Phase::Start, "live-ops level start", &NewLiveOps},
        {Step::ScreenTime, Phase::End, "screen time", &Always},
        {Step::LiveOpsLevel, Phase::End, "live-ops level", &WonLiveOps},
        {Step::DailyLevel, Phase::End, "daily level", &WonDaily},
        {Step::NotLiveOpsLevel, Phase::End, "not live-ops level", &WonNotLiveOps},
        {Step::EventsLevel, Phase::End, "events level", &Won},
    }};
    return order;
}

std::uint64_t GameEndPipeline::Set(Step step, Action action) {
    const auto at = static_cast<std::size_t>(step);
    _actions.at(at) = std::move(action);
    _ids.at(at) = ++_lastId;
    return _lastId;
}

void GameEndPipeline::Clear(Step step, std::uint64_t id) {
    const auto at = static_cast<std::size_t>(step);
    if (_ids.at(at) != id) return;
    _actions.at(at) = nullptr;
    _ids.at(at) = 0;
}

void GameEndPipeline::Watch(Session::GamesManager& games) {
    _gameChanged =
        games.SubscribeManagedGameChange([this](const Session::GamesManager::GamePtr& game) { Follow(game); });
}

void GameEndPipeline::Follow(const std::shared_ptr<Session::HarrowdeckGame>& game) {
    _gameState.Reset();
    if (!game) return;
    // The subscription tells the current state at once: a game followed as it starts runs the
    // start phase then, but one that was already over is not reported again, only a move to
    // Finished from now on.
    auto subscribed = std::make_shared<bool>(false);
    _gameState = game->SubscribeGameStateChanged(
        [this, subscribed, weak = std::weak_ptr<Session::HarrowdeckGame>(game)](Core::GameState state) {
            const auto live = weak.lock();
            if (!live) return;
            if (state == Core::GameState::Start) Run(Phase::Start, *live);
            if (*subscribed && state == Core::GameState::Finished) Run(Phase::End, *live);
        });
    *subscribed = true;
}

void GameEndPipeline::Run(Phase phase, const Session::HarrowdeckGame& game) const {
    for (const Entry& entry : Order()) {
        const Action& action = _actions.at(static_cast<std::size_t>(entry.Which));
        if (entry.When == phase && action && entry.Applies(game)) action(game);
    }
}

}  // namespace Harrowdeck::App
