#pragma once
// HarrowdeckEventsAdapterLevels: the game's level side of the live-event
// framework. It answers the framework's questions (wins so far, segments,
// variants), starts the event levels the framework asks for through the
// games manager and keeps that request, and reports the game's level
// starts, wins, losses and saved progress back: as event levels while the
// game is an event game (modes 5 to 7 with a request held), and as
// ordinary levels always.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/adapters/events/events_host_scenes.h"
#include "game/rules/model/card_enums.h"
#include "game/session/core/session_services.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/events/core/event/i_event_type_providers.h"
#include "sdk/events/core/event/i_events_adapters.h"

namespace Quillfern::Events::Core {
class EventsPublicApiLevels;
}
namespace Harrowdeck::Session {
class WinCountProvider;
class GamesManager;
class HarrowdeckGame;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Adapters::Events {

// The game mode of an event type's levels and the placement of a new one.
struct EventTypeGame {
    Core::GameMode Mode = Core::GameMode::HighScore;
    std::string Placement = "event_none";
    // The menu's first screen after the game (a ScreenType value); none leaves it.
    std::optional<int> MenuScreen;
};
EventTypeGame EventTypeGameOf(std::uint32_t eventType);

class HarrowdeckEventsAdapterLevels final : public Quillfern::Events::Core::IEventsAdapterLevels,
                                            public Session::IEventLevels {
public:
    static constexpr const char* ActionSheetRestartPlacement = "action_sheet_restart";

    // `levels`: the framework's level API, null while it is not started (the
    // reports then go nowhere). The win counter and games manager must
    // outlive the adapter; it follows the win count for its whole life.
    HarrowdeckEventsAdapterLevels(Quillfern::Events::Core::EventsPublicApiLevels* levels,
                                  Session::WinCountProvider& wins, Session::GamesManager& games,
                                  EventsHostScenes scenes, EventLevelStore store = {});

    // --- the framework's questions ------------------------------------------
    [[nodiscard]] std::uint32_t CompletedLevelsCount() const override;
    Quillfern::Core::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return _completedChanged; }
    Quillfern::Core::Event<>& ActiveVariantsChanged() override { return _variantsChanged; }
    [[nodiscard]] int GetSegment() const override { return 0; }
    [[nodiscard]] int GetSegmentationParameter(std::uint32_t) const override { return 0; }
    [[nodiscard]] std::uint32_t GetActiveVariant(std::uint32_t) const override { return 0; }
    void RequestLevelStart(const Quillfern::Events::Core::EventPlayRequest& request) override;

    // The event level asked for last; kept after its game ends.
    [[nodiscard]] const std::optional<Quillfern::Events::Core::EventPlayRequest>& PlayRequest() const {
        return _request;
    }
    // The same as the games manager starts it; none before the first request.
    [[nodiscard]] std::optional<Session::EventPlayRequest> SessionRequest() const;

    // --- the games manager's side -------------------------------------------
    [[nodiscard]] bool HasLevelsAdapter() const override { return true; }
    // Hands a quest level's start to `chooser` (the quest wrapper's win-rate
    // choice); nothing while none is set.
    void SetBramblerunWinrates(const Session::EventPlayRequest& request) override;
    void SetWinratesChooser(std::function<void(const Session::EventPlayRequest&)> chooser) {
        _winratesChooser = std::move(chooser);
    }
    void OnLevelProgressChanged(const Session::GameSave& save, float progress) override;

    // --- the game's reports -----------------------------------------------
    void OnLevelStart(const Session::HarrowdeckGame& game);
    void OnLevelCompleted(const Session::HarrowdeckGame& game);
    void OnLevelLose(const Session::HarrowdeckGame& game);

    // An event game: modes 5 to 7 while a request is held.
    [[nodiscard]] bool IsEventGame(Core::GameMode mode) const;
    // This game's booster use as the framework counts it: its own counts and
    // those of the level's earlier attempts, stored under the request's event and level.
    [[nodiscard]] Quillfern::Events::Core::Boosters BoostersUsed(const Session::HarrowdeckGame& game) const;

private:
    void StartLevel();
    // The held level's save started over; nothing without one.
    void RestartLevel();
    [[nodiscard]] std::string Placement() const;

    Quillfern::Events::Core::EventsPublicApiLevels* _levels;
    Session::WinCountProvider& _wins;
    Session::GamesManager& _games;
    EventsHostScenes _scenes;
    EventLevelStore _store;
    std::optional<Quillfern::Events::Core::EventPlayRequest> _request;
    bool _startedFromActionSheet = false;
    std::function<void(const Session::EventPlayRequest&)> _winratesChooser;
    Quillfern::Core::Event<std::uint32_t> _completedChanged;
    Quillfern::Core::Event<> _variantsChanged;
    Quillfern::Core::Subscription _winsChanged;
};

}  // namespace Harrowdeck::Adapters::Events
