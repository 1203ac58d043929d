/*
 * Builds the tournaments module's adapters from the host record, starts the module with them, and
 * then turns the end of a game into a score for it. Init works on locals until the controller has
 * started and only then fills the members, so the forwarding methods test one flag, _isInited,
 * before they use the pointers. A change of game arrives through _gamesToken and replaces
 * _stateToken, whose handler waits for the Finished state. OnGameFinished then picks the score by
 * game mode, and LevelCompleted passes it to the app-state sender.
 */
#include "game/adapters/tournaments/tournaments_wrapper.h"

#include <utility>
#include <vector>

#include "game/adapters/tournaments/tournaments_progress_collection.h"
#include "game/session/harrowdeck_game.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/event/tournaments_event_controller.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_with_awards.h"
#include "sdk/tournaments/ui/finished/tournaments_next_time_pop_up_vc.h"

namespace Harrowdeck::Adapters::Tournaments {

TournamentsWrapper::~TournamentsWrapper() = default;

void TournamentsWrapper::Init(std::shared_ptr<QT::TournamentsController> controller,
                              std::shared_ptr<QT::TournamentsSettings> settings, TournamentsHost host,
                              Session::GamesManager* games) {
    // After a successful Init the first controller stays, whatever a later call brings. An Init
    // that threw left the flag false, so it may be tried again.
    if (_isInited || !controller) return;
    auto parts = std::make_shared<TournamentsUiParts>();
    // Each windows manager the module's windows open in gets their templates.
    auto ui = std::make_shared<TournamentsUiAdapter>(
        *controller, std::move(host.CanShowPopUp), std::move(host.CurrentWindows),
        [weak = std::weak_ptr(parts)](Quillfern::UI::IWindowsManager* windows) {
            // The callback holds the parts weakly, so the adapter doesn't prolong their life; once
            // they are gone the call does nothing.
            if (const auto live = weak.lock()) live->AddWindows(windows);
        });
    auto sender = std::make_shared<TournamentsAppStateSender>(std::move(host.PlayRequested));
    // The awards manager takes the medals won and lends their art.
    auto awards = std::make_shared<TournamentsAwardsBridge>(host.Awards);
    // The record refuses a missing required service before anything is kept.
    auto data = std::make_shared<QT::TournamentsInitializationData>(
        sender, ui, std::make_shared<TournamentsSoundsAdapter>(host.Audio), host.DataProvider, host.LocalStorage,
        host.RequestsProvider, host.IsTablet, host.AbController, host.ResourcesProvider, awards, host.AppController,
        host.ConfigController, host.Zendesk);
    // The constructor above was given its own share of this pointer, so moving it is fine only
    // from here on. One bridge serves both roles.
    data->MedalArt = std::move(awards);
    data->AppVersion = std::move(host.AppVersion);
    // Progress older module versions kept in the game's store, read anew for
    // each tournament the module moves over.
    data->LegacyProgressGetter =
        [store = host.DataProvider](const std::string& id) -> std::shared_ptr<QT::TournamentsEventProgress> {
        auto progress = TournamentsProgressCollection(store).GetProgress<QT::TournamentsEventProgress>(id);
        // No stored record gives a null pointer, not an empty progress.
        return progress ? std::make_shared<QT::TournamentsEventProgress>(std::move(*progress)) : nullptr;
    };
    // Every game mode gets the progress card on its win screen.
    Quillfern::Ui::Widgets::QuillWidgetSetup widgets;
    // The list is optional and starts unset, so it needs an empty vector before push_back can
    // reach into it.
    widgets.GameModeForProgressWidget = std::vector<int>{};
    // Counts through the enum's numbers, so the modes must run without gaps from Random to
    // StoryBook. A mode placed after StoryBook gets no card until the upper bound moves.
    for (int mode = static_cast<int>(Harrowdeck::Core::GameMode::Random);
         mode <= static_cast<int>(Harrowdeck::Core::GameMode::StoryBook); ++mode) {
        widgets.GameModeForProgressWidget->push_back(mode);
    }
    widgets.Mode = Quillfern::Ui::Widgets::WidgetProviderMode::ForceProgress;
    widgets.EnableRewardedForWalletWidget = true;
    data->WidgetSetup = std::move(widgets);
    // Handed over before Initialize, so the parts are in place while the module starts.
    controller->SetUiParts(parts);
    // The module's own start may throw (the remote config not usable yet):
    // the wrapper then stays uninitialised and follows no game.
    controller->Initialize(std::move(data), std::move(settings));
    // Nothing above this line touches a member, which is what leaves the wrapper empty when a step
    // throws.
    _controller = std::move(controller);
    _ui = std::move(ui);
    _sender = std::move(sender);
    _uiParts = parts;
    _highScoreTotal = std::move(host.HighScoreTotal);
    // Without a games manager only direct calls of LevelCompleted report scores.
    if (games) {
        _gamesToken = games->SubscribeManagedGameChange(
            [this](const Session::GamesManager::GamePtr& game) { OnGameChanged(game); });
    }
    _isInited = true;
}

bool TournamentsWrapper::HasActiveAndVisibleTournament() const {
    if (!_isInited) return false;
    // The event controller may be null even after Init; that counts as no tournament.
    const auto* events = _controller->Events();
    return events && events->HasActiveAndVisibleTournament();
}

void TournamentsWrapper::ShowPendingPopUp() {
    if (_isInited) _ui->RequestShowPopUp();
}

// A score that comes before Init is dropped, not kept for later.
void TournamentsWrapper::LevelCompleted(std::int32_t score) {
    if (_isInited) _sender->LevelCompleted(score);
}

void TournamentsWrapper::SetWindowsManager(Quillfern::UI::IWindowsManager* manager) {
    if (_isInited) _ui->SetWindowsManager(manager);
}

// A null window gives false, since dynamic_cast of null is null. A class derived from either popup
// also matches.
bool TournamentsWrapper::IsFinishedPopup(const Quillfern::UI::IWindowController* window) {
    return dynamic_cast<const QT::TournamentsNextTimePopUpVc*>(window) != nullptr ||
           dynamic_cast<const QT::TournamentsFinishedWithAwards*>(window) != nullptr;
}

void TournamentsWrapper::OnGameChanged(const Session::GamesManager::GamePtr& game) {
    // Dropped before the null check, so a change to no game also ends listening to the previous
    // one.
    _stateToken.Reset();
    if (!game) return;
    // A shared pointer captured in the game's own subscriber could keep that game alive through
    // itself.
    std::weak_ptr<Session::HarrowdeckGame> weak = game;
    _stateToken = game->SubscribeGameStateChanged([this, weak](Harrowdeck::Core::GameState state) {
        const auto live = weak.lock();
        if (live && state == Harrowdeck::Core::GameState::Finished) OnGameFinished(*live);
    });
}

void TournamentsWrapper::OnGameFinished(const Session::HarrowdeckGame& game) {
    using Harrowdeck::Core::GameMode;
    switch (game.Mode()) {
        // With no HighScoreTotal callback a lost run reports nothing, rather than a zero.
        case GameMode::HighScore:
            // A won stage goes on to the next; the run's total counts once it is lost.
            if (game.Result == Harrowdeck::Core::GameResult::Lost && _highScoreTotal) LevelCompleted(_highScoreTotal());
            break;
        // These modes report their score whether the game was won or lost; only HighScore looks at
        // the result.
        case GameMode::DailyChallenge:
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        case GameMode::Bramble:
        case GameMode::StoryBook:
            LevelCompleted(game.Stats.Score);
            break;
        // Listed by name instead of a default, so compilers that warn about unhandled enumerators
        // point here when a mode is added.
        case GameMode::Random:
        case GameMode::Tutorial:
            break;
    }
}

}  // namespace Harrowdeck::Adapters::Tournaments
