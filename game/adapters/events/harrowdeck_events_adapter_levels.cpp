/*
 * Carries level starts from the event framework to the game and level results back.
 * RequestLevelStart stores the request, then goes through the action sheet or straight to
 * StartLevel, which tries the menu scene first and the games manager second. The stored request is
 * the shared state: session requests, placements, save keys and event reports are built from it.
 * The reporting methods pass results to the framework's level API and do nothing while that
 * pointer is null.
 */
#include "game/adapters/events/harrowdeck_events_adapter_levels.h"

#include <algorithm>
#include <any>

#include "game/adapters/events/harrowdeck_events_adapters.h"
#include "game/rules/model/game_stats.h"
#include "game/session/core/game_counters.h"
#include "game/session/core/game_save_key_provider.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/harrowdeck_game.h"
#include "sdk/events/core/public_api/events_public_api_levels.h"
#include "sdk/persistence/stores/i_data_provider.h"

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

// An unknown type gets the struct's defaults: HighScore, "event_none" and no menu screen. Callers
// test MenuScreen to tell a known type from an unknown one.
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
                                                             Session::GamesManager& games, EventsHostScenes scenes,
                                                             EventLevelStore store)
    : _levels(levels), _wins(wins), _games(games), _scenes(std::move(scenes)), _store(store) {
    // The callback raises _completedChanged, so _winsChanged is declared last in the class:
    // members are destroyed in reverse order, and the subscription goes before the event it uses.
    _winsChanged = _wins.WinCountChanged.Subscribe([this] { _completedChanged.Raise(CompletedLevelsCount()); });
}

std::uint32_t HarrowdeckEventsAdapterLevels::CompletedLevelsCount() const {
    // A negative count becomes 0; cast directly, -1 would turn into 4294967295 completed levels.
    const auto count = _wins.WinCount();
    return count > 0 ? static_cast<std::uint32_t>(count) : 0u;
}

void HarrowdeckEventsAdapterLevels::RequestLevelStart(const EventPlayRequest& request) {
    // Stored before anything else, because StartLevel, RestartLevel and Placement read the member
    // and not the argument.
    _request = request;
    const auto game = EventTypeGameOf(request.EventType);
    if (game.MenuScreen && _scenes.SetMenuFirstScreen) _scenes.SetMenuFirstScreen(*game.MenuScreen);
    _startedFromActionSheet = false;
    // Progress 0 starts the level at once, while 0.4, say, offers the sheet first. The flag is
    // raised before the sheet opens, so a callback run from inside that call already sees it. If
    // the hook is unset or returns false, the flag is cleared again and the start uses the event
    // type's own placement. The callbacks capture this, so the adapter must still exist when they
    // run.
    if (request.Progress > 0.0f) {
        _startedFromActionSheet = true;
        if (_scenes.OpenActionSheet && _scenes.OpenActionSheet([this] { StartLevel(); }, [this] { RestartLevel(); }))
            return;
        // Without the sheet the play button still plays: the level goes on from its save.
        _startedFromActionSheet = false;
    }
    StartLevel();
}

std::optional<Session::EventPlayRequest> HarrowdeckEventsAdapterLevels::SessionRequest() const {
    if (!_request) return std::nullopt;
    Session::EventPlayRequest start;
    start.EventType = _request->EventType;
    start.EventId = _request->EventId;
    start.LevelId = _request->LevelId;
    start.LevelNum = _request->LevelNum;
    return start;
}

std::string HarrowdeckEventsAdapterLevels::Placement() const {
    // Reads _request unchecked when the flag is down; StartLevel and RestartLevel both return
    // early without a request before calling it.
    return _startedFromActionSheet ? ActionSheetRestartPlacement : EventTypeGameOf(_request->EventType).Placement;
}

void HarrowdeckEventsAdapterLevels::StartLevel() {
    if (!_request) return;
    const auto game = EventTypeGameOf(_request->EventType);
    // The menu scene hides its main window first and starts the held request for the event modes.
    if (_scenes.StartFromMenu && _scenes.StartFromMenu(game.Mode, Placement())) return;
    // Reached when the menu hook is unset or declines the start.
    _games.StartEvent(SessionRequest(), game.Placement);
}

void HarrowdeckEventsAdapterLevels::RestartLevel() {
    if (!_request || !_store.Saves || !_store.Keys) return;
    // The save is looked up by event id, level id and level number together, so all three must
    // match those it was stored under.
    const auto save = _store.Saves->GetSave(
        _store.Keys->GetEventCoreSaveKey(_request->EventId, _request->LevelId, _request->LevelNum));
    if (!save) return;
    _games.RestartGame(save, Placement());
}

void HarrowdeckEventsAdapterLevels::SetBramblerunWinrates(const Session::EventPlayRequest& request) {
    if (_winratesChooser) _winratesChooser(request);
}

bool HarrowdeckEventsAdapterLevels::IsEventGame(GameMode mode) const {
    // The request test is what lets the reporting methods dereference _request after this returns
    // true; keep it if the mode list changes.
    return _request && IsEventMode(mode);
}

Quillfern::Events::Core::Boosters HarrowdeckEventsAdapterLevels::BoostersUsed(
    const Session::HarrowdeckGame& game) const {
    // Stays default-constructed without a data store or a request, and then only this game's
    // counts go into the sum.
    Core::LiveOpsStatsSave earlier;
    if (_store.Data && _request)
        earlier = _store.Data->GetValue<Core::LiveOpsStatsSave>(
            Core::LiveOpsStatsSave::KeyOf(_request->EventId, _request->LevelId), Core::LiveOpsStatsSave{});
    const auto used = earlier.Plus(game.Stats);
    return {{"joker", std::to_string(used.JokersCount)},
            {"undo", std::to_string(used.UsedUndoCount)},
            {"hint", std::to_string(used.UsedHintsCount)},
            {"aces", std::to_string(used.UsedAcesCount)},
            {"faceup", std::to_string(used.UsedFaceUpsCount)}};
}

void HarrowdeckEventsAdapterLevels::OnLevelStart(const Session::HarrowdeckGame& game) {
    if (!_levels) return;
    // An event game is reported twice, first as an event level and then as an ordinary one.
    if (IsEventGame(game.Mode())) _levels->EventLevelStarted(*_request);
    _levels->AnyLevelStarted(std::to_string(game.LevelNumber()), static_cast<int>(game.Mode()), 0);
}

void HarrowdeckEventsAdapterLevels::OnLevelCompleted(const Session::HarrowdeckGame& game) {
    if (!_levels) return;
    // Clamped before the cast, since a negative time would wrap to a huge unsigned number.
    const auto seconds = static_cast<std::uint32_t>(std::max(0, game.Stats.TimeInSeconds));
    if (IsEventGame(game.Mode())) _levels->EventLevelCompleted(*_request, seconds, BoostersUsed(game), std::any());
    _levels->AnyLevelCompleted(std::to_string(game.LevelNumber()), static_cast<int>(game.Mode()), 0, std::nullopt);
}

void HarrowdeckEventsAdapterLevels::OnLevelLose(const Session::HarrowdeckGame& game) {
    if (!_levels) return;
    const auto seconds = static_cast<std::uint32_t>(std::max(0, game.Stats.TimeInSeconds));
    if (IsEventGame(game.Mode())) {
        // A loss sets the level's progress back to 0 before the loss itself is reported.
        _levels->EventsLevelProgressChanged(*_request, 0.0f);
        _levels->EventLevelLose(*_request, seconds, BoostersUsed(game), std::any());
    }
    _levels->AnyLevelLose(std::to_string(game.LevelNumber()), static_cast<int>(game.Mode()), 0, std::nullopt);
}

void HarrowdeckEventsAdapterLevels::OnLevelProgressChanged(const Session::GameSave& save, float progress) {
    // The mode comes from the save, as no game object is passed in. Progress has no ordinary-level
    // counterpart, so other modes report nothing.
    if (_levels && IsEventGame(save.GameMode)) _levels->EventsLevelProgressChanged(*_request, progress);
}

}  // namespace Harrowdeck::Adapters::Events
