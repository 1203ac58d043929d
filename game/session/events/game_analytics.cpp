/*
 * Turns the life of the current game into counter raises and analytics events. Init subscribes to
 * the manager's game changes, the app state and the start of interstitials, and each new game then
 * gets a state subscription that leads to OnGameStart or OnGameFinished. App state changes end in
 * HandleAppState, which sends a quit on the way to the background and remembers it in _gameQuit,
 * so that the return sends a continue. Tutorial games raise no counters and send no start,
 * continue, quit or finish event.
 */
#include "game/session/events/game_analytics.h"

#include "game/session/core/game_counters.h"
#include "game/session/core/games_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Events {

using Core::GameMode;
using Core::GameResult;
using Core::GameState;

GameAnalytics::GameAnalytics(GameAnalyticsServices services) : _services(std::move(services)) {}

GameAnalytics::~GameAnalytics() {
    Dispose();
}

void GameAnalytics::Init(Session::GamesManager& manager, Quillfern::Core::Event<QuillAppState>* appStateChanged) {
    _previousState = QuillAppState::foreground;
    _manager = &manager;
    _managerToken = manager.SubscribeManagedGameChange([this](const auto& game) { OnManagedGameChange(game); });
    // Without this event, app states arrive only through direct calls to OnAppStateChanged.
    if (appStateChanged != nullptr) {
        _appStateToken = appStateChanged->Subscribe([this](QuillAppState s) { OnAppStateChanged(s); });
    }
    if (_services.Ads != nullptr) {
        _interstitialToken = _services.Ads->OnTryInterstitialStart.Subscribe([this] {
            if (_game && _services.EventManager != nullptr) {
                _services.EventManager->SendGameMessage(DescribeGame(*_game), "ads_animation");
            }
        });
    }
}

// The subscribed callbacks capture this, so the destructor relies on this method to end them
// before the object goes.
void GameAnalytics::Dispose() {
    _managerToken.Reset();
    _appStateToken.Reset();
    _interstitialToken.Reset();
    _manager = nullptr;
    LeaveWatchedGame();
}

void GameAnalytics::LeaveWatchedGame() {
    // Only the subscription ends; _game stays set, so later checks still see the last game and its
    // state.
    _gameStateToken.Reset();
}

void GameAnalytics::OnManagedGameChange(const std::shared_ptr<Session::HarrowdeckGame>& game) {
    // The old game is released first, so its state changes can no longer be taken for the new
    // game's.
    LeaveWatchedGame();
    _game = game;
    if (_game) _gameStateToken = _game->SubscribeGameStateChanged([this](GameState s) { OnGameStateChanged(s); });
}

void GameAnalytics::OnGameStateChanged(GameState state) {
    if (state == GameState::Start) {
        OnGameStart();
    } else if (state == GameState::Finished) {
        OnGameFinished();
    }
}

void GameAnalytics::OnGameStart() {
    if (!_game || _game->Mode() == GameMode::Tutorial) return;
    // A game started earlier is reported as continued and returns before the counters, so resuming
    // it does not count as another start.
    if (_game->GameWasStarted) {
        OnGameContinue();
        return;
    }
    if (_services.StartCount != nullptr) _services.StartCount->IncreasesStartCount();
    // A try is counted at stage 1 only: starts at stages 1, 2 and 3 raise the start count by 3 and
    // the try count by 1.
    if (_game->Mode() == GameMode::HighScore && _services.HighScore != nullptr &&
        _services.HighScore->CurrentStage() == 1 && _services.TryCount != nullptr) {
        _services.TryCount->IncreaseTryCount();
    }
    if (_services.EventManager != nullptr) _services.EventManager->SendGameStart(DescribeGame(*_game));
    if (_services.Metrics != nullptr) _services.Metrics->LevelStart(1);
}

void GameAnalytics::OnGameFinished() {
    // The local copy keeps the game alive to the end of this method, even if a call below leads to
    // _game being replaced.
    auto game = _game;
    LeaveWatchedGame();
    if (!game || game->Mode() == GameMode::Tutorial) return;
    // Only a win raises the finished count, together with the win count.
    if (game->Result == GameResult::Won) {
        if (_services.FinishedCount != nullptr) _services.FinishedCount->IncreaseFinishedCount();
        if (_services.WinCount != nullptr) _services.WinCount->IncreaseWinCount();
        if (_services.Metrics != nullptr) _services.Metrics->LevelFinish(1);
    }
    if (_services.EventManager != nullptr) _services.EventManager->SendGameFinish(DescribeGame(*game));
    // A finish without a result has sent its finish event above but does not count as a finished
    // deal.
    if (game->Result != GameResult::NoResult) {
        if (_services.FinishedDeals != nullptr) _services.FinishedDeals->Increase();
        if (_services.EventManager != nullptr) {
            _services.EventManager->SendEveryGame();
            _services.EventManager->SendSolvedAnyDeal();
        }
    }
}

void GameAnalytics::OnAppStateChanged(QuillAppState state) {
    if (_services.RunOnMainThread) {
        _services.RunOnMainThread(_lifetime.Guard([this, state] { HandleAppState(state); }));
    } else {
        HandleAppState(state);
    }
}

void GameAnalytics::HandleAppState(QuillAppState state) {
    // Outside the game scene _previousState is left alone, so a trip to the background from a menu
    // is not seen as a change on return.
    if (!_services.CurrentScene || _services.CurrentScene() != "GameScene") {
        _gameQuit = false;
        return;
    }
    // Acting only on a real change means a repeated background state sends no second quit.
    if (state == QuillAppState::foreground && _previousState == QuillAppState::background) {
        _previousState = QuillAppState::foreground;
        if (_gameQuit) OnGameContinue();
    } else if (state == QuillAppState::background && _previousState == QuillAppState::foreground) {
        _previousState = QuillAppState::background;
        if (QuitToBeSent()) {
            OnGameQuit();
            _gameQuit = true;
        }
    }
}

bool GameAnalytics::QuitToBeSent() const {
    if (!_game || _game->Mode() == GameMode::Tutorial || _game->State() == GameState::Finished) return false;
    const auto* ads = _services.Ads;
    // A full-screen ad can itself push the app into the background, which is not the player
    // quitting. Without an ads service there is nothing to rule out.
    return ads == nullptr || (!ads->IsInterstitialShown() && !ads->IsRewardedShown() &&
                              ads->CurrentAdState() != Session::AdState::showing);
}

// Includes the EventManager test, so OnGameQuit and OnGameContinue can use the pointer directly.
// Level 0 passes; a negative level number does not.
bool GameAnalytics::WatchedGameRuns() const {
    return _game && _game->LevelNumber() >= 0 && _game->Mode() != GameMode::Tutorial &&
           _game->State() != GameState::Finished && _services.EventManager != nullptr;
}

void GameAnalytics::OnGameQuit() {
    if (WatchedGameRuns()) _services.EventManager->SendGameQuit(DescribeGame(*_game));
}

void GameAnalytics::OnGameContinue() {
    if (WatchedGameRuns()) _services.EventManager->SendGameContinue(DescribeGame(*_game));
}

}  // namespace Harrowdeck::Events
