#pragma once
// Follows the current game and the app's foreground and background changes,
// raises the lifetime counters when games start and end, and has the hub
// send the game's start, continue, quit, finish and message events.

#include <functional>
#include <memory>
#include <string>

#include "game/session/harrowdeck_game.h"
#include "game/session/ports/app_services.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"

namespace Harrowdeck::Session {
class GamesManager;
class HighScoreProvider;
class StartCountProvider;
class TryCountProvider;
class WinCountProvider;
class FinishedCountProvider;
class FinishedDealsProvider;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::Events {

class EventManagerHarrowdeck;

enum class QuillAppState : int { background = 0, foreground = 1 };

class IMetricController {
public:
    virtual ~IMetricController() = default;
    virtual void LevelStart(int count) = 0;
    virtual void LevelFinish(int count) = 0;
};

struct GameAnalyticsServices {
    Session::StartCountProvider* StartCount = nullptr;
    Session::TryCountProvider* TryCount = nullptr;
    Session::WinCountProvider* WinCount = nullptr;
    Session::FinishedCountProvider* FinishedCount = nullptr;
    Session::FinishedDealsProvider* FinishedDeals = nullptr;
    Session::IAdsState* Ads = nullptr;
    IMetricController* Metrics = nullptr;
    EventManagerHarrowdeck* EventManager = nullptr;
    Session::HighScoreProvider* HighScore = nullptr;
    // The name of the active scene ("GameScene" while a game is on the table).
    std::function<std::string()> CurrentScene;
    // Runs an action on the main thread. The native side reports the
    // background state on its own thread; the observer's handling of it (the
    // quit event and its time stamp) is moved to the main thread here, ahead
    // of the focus-loss saves of that frame. Null: run where it arrives.
    std::function<void(std::function<void()>)> RunOnMainThread;
};

class GameAnalytics {
public:
    explicit GameAnalytics(GameAnalyticsServices services);
    ~GameAnalytics();
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    // Follows the games manager's current game and the app state event.
    void Init(Session::GamesManager& manager, Quillfern::Core::Event<QuillAppState>* appStateChanged);
    void Dispose();
    // The app controller's state change; safe from any thread.
    void OnAppStateChanged(QuillAppState state);
    // The player leaves the game for the menu.
    void OnGameQuit();

private:
    void OnManagedGameChange(const std::shared_ptr<Session::HarrowdeckGame>& game);
    void OnGameStateChanged(Core::GameState state);
    void OnGameStart();
    void OnGameFinished();
    void OnGameContinue();
    void HandleAppState(QuillAppState state);
    [[nodiscard]] bool QuitToBeSent() const;
    // A watched game with a level that is neither the tutorial nor finished.
    [[nodiscard]] bool WatchedGameRuns() const;
    void LeaveWatchedGame();

    GameAnalyticsServices _services;
    Session::GamesManager* _manager = nullptr;
    Quillfern::Core::Subscription _managerToken;
    Quillfern::Core::Subscription _appStateToken;
    Quillfern::Core::Subscription _interstitialToken;
    std::shared_ptr<Session::HarrowdeckGame> _game;
    Quillfern::Core::Subscription _gameStateToken;
    QuillAppState _previousState = QuillAppState::foreground;
    // Posted handlers hold this weakly and do nothing once the observer is gone.
    Quillfern::Core::Lifetime _lifetime;
    bool _gameQuit = false;
};

}  // namespace Harrowdeck::Events
