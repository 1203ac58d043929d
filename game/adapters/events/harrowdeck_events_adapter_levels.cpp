#include "game/adapters/events/harrowdeck_events_adapter_levels.h"

#include <algorithm>
#include <any>

#include "game/adapters/events/harrowdeck_events_adapters.h"
#include "game/session/core/game_counters.h"
#include "game/session/core/games_manager.h"
#include "game/session/harrowdeck_game.h"
#include "sdk/events/core/public_api/events_public_api_levels.h"

namespace Harrowdeck::Adapters::Events {

using Core::GameMode;
using Quillfern::Events::Core::EventPlayRequest;

namespace {

// ScreenType values of the menu's event screens.
constexpr int PreparationEventScreen = 7;
constexpr int BrambleScreen = 8;
constexpr int StoryBookScreen = 9;

bool IsEventMode(GameMode mode) {
    return mode == GameMode::PreparationEvent || mode == GameMode::Bramble || mode == GameMode::StoryBook;
}

}  // namespace

EventTypeGame EventTypeGameOf(std::uint32_t eventType) {
    switch (eventType) {
        case PreparationEventType:
            return {GameMode::PreparationEvent, "event_preparation", PreparationEventScreen};
        case StoryBookEventType:
            return {GameMode::StoryBook, "storybook", StoryBookScreen};
        case BramblerunEventType:
            return {GameMode::Bramble, "bramble_run", BrambleScreen};
        default:
            return {};
    }
}

HarrowdeckEventsAdapterLevels::HarrowdeckEventsAdapterLevels(Quillfern::Events::Core::EventsPublicApiLevels* levels,
                                                             Session::WinCountProvider& wins,
                                                             Session::GamesManager& games, EventsHostScenes scenes)
    : _levels(levels), _wins(wins), _games(games), _scenes(std::move(scenes)) {
    _winsChanged = _wins.WinCountChanged.Subscribe([this] { _completedChanged.Raise(CompletedLevelsCount()); });
}

std::uint32_t HarrowdeckEventsAdapterLevels::CompletedLevelsCount() const {
    const auto count = _wins.WinCount();
    return count > 0 ? static_cast<std::uint32_t>(count) : 0u;
}

void HarrowdeckEventsAdapterLevels::RequestLevelStart(const EventPlayRequest& request) {
    _request = request;
    const auto game = EventTypeGameOf(request.EventType);
    if (game.MenuScreen && _scenes.SetMenuFirstScreen) _scenes.SetMenuFirstScreen(*game.MenuScreen);
    _startedFromActionSheet = false;
    // JOIN: a level already played in part (progress above 0) is offered
    // to continue or restart in the event action sheet; until that sheet
    // is opened from here the level continues from its save.
    StartLevel();
}

void HarrowdeckEventsAdapterLevels::StartLevel() {
    if (!_request) return;
    const auto game = EventTypeGameOf(_request->EventType);
    const bool inMenu = _scenes.StartFromMenu != nullptr;
    const std::string placement = _startedFromActionSheet && inMenu ? ActionSheetRestartPlacement : game.Placement;
    if (inMenu && _scenes.StartFromMenu(game.Mode, placement)) return;
    Session::EventPlayRequest start;
    start.EventType = _request->EventType;
    start.EventId = _request->EventId;
    start.LevelId = _request->LevelId;
    start.LevelNum = _request->LevelNum;
    _games.StartEvent(start, game.Placement);
}

void HarrowdeckEventsAdapterLevels::SetBramblerunWinrates(const Session::EventPlayRequest& request) {
    if (_winratesChooser) _winratesChooser(request);
}

bool HarrowdeckEventsAdapterLevels::IsEventGame(GameMode mode) const {
    return _request && IsEventMode(mode);
}

Quillfern::Events::Core::Boosters HarrowdeckEventsAdapterLevels::BoostersUsed(const Session::HarrowdeckGame& game) {
    // JOIN: the counts of earlier attempts ("liveops_booster_save_" records)
    // are added here once the game scene stores them.
    const auto& stats = game.Stats;
    return {{"joker", std::to_string(stats.JokersCount)},
            {"undo", std::to_string(stats.UsedUndoCount)},
            {"hint", std::to_string(stats.UsedHintsCount)},
            {"aces", std::to_string(stats.AcesBoosterCount)},
            {"faceup", std::to_string(stats.FaceUpsCount)}};
}

void HarrowdeckEventsAdapterLevels::OnLevelStart(const Session::HarrowdeckGame& game) {
    if (!_levels) return;
    if (IsEventGame(game.Mode())) _levels->EventLevelStarted(*_request);
    _levels->AnyLevelStarted(std::to_string(game.LevelNumber()), static_cast<int>(game.Mode()), 0);
}

void HarrowdeckEventsAdapterLevels::OnLevelCompleted(const Session::HarrowdeckGame& game) {
    if (!_levels) return;
    const auto seconds = static_cast<std::uint32_t>(std::max(0, game.Stats.TimeInSeconds));
    if (IsEventGame(game.Mode())) _levels->EventLevelCompleted(*_request, seconds, BoostersUsed(game), std::any());
    _levels->AnyLevelCompleted(std::to_string(game.LevelNumber()), static_cast<int>(game.Mode()), 0, std::nullopt);
}

void HarrowdeckEventsAdapterLevels::OnLevelLose(const Session::HarrowdeckGame& game) {
    if (!_levels) return;
    const auto seconds = static_cast<std::uint32_t>(std::max(0, game.Stats.TimeInSeconds));
    if (IsEventGame(game.Mode())) {
        _levels->EventsLevelProgressChanged(*_request, 0.0f);
        _levels->EventLevelLose(*_request, seconds, BoostersUsed(game), std::any());
    }
    _levels->AnyLevelLose(std::to_string(game.LevelNumber()), static_cast<int>(game.Mode()), 0, std::nullopt);
}

void HarrowdeckEventsAdapterLevels::OnLevelProgressChanged(const Session::GameSave& save, float progress) {
    if (_levels && IsEventGame(save.GameMode)) _levels->EventsLevelProgressChanged(*_request, progress);
}

}  // namespace Harrowdeck::Adapters::Events
