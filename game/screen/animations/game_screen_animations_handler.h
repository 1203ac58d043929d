#pragma once
// GameScreenAnimationsHandler: the game screen's queue of overlay animations.
// Requests made while a card move finishes (interstitial fades, new-high-score
// celebration, the no-more-moves stage) are collected for two ends of frame,
// then played one at a time, highest Order first. A new batch that arrives
// while one plays force-completes the running one. While an interstitial is
// on screen the queue holds.
//
//   handler.Init(services, newHighScore);   // once, after the stats panel exists
//   handler.Subscribe();                     // not in the tutorial
//   ...
//   handler.Dispose();                       // with the window
//
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/rules/model/card_enums.h"
#include "game/table/mover/move_interstitials.h"
#include "sdk/core/event.h"
#include "sdk/core/lifetime.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Core {
class InputLocker;
class InputLock;
class ISecondsCounter;
class GameBase;
}  // namespace Harrowdeck::Core

namespace Harrowdeck::GameScreen {

class GameScreenAnimation;
class NewHighScoreAnimationBase;
class GameScreenFadeInAnimation;
class GameScreenFadeOutAnimation;

// What the queue reads of the scene. Pointers may be null where noted.
struct GameScreenAnimationsServices {
    Core::InputLocker* Locker = nullptr;
    Core::ISecondsCounter* Clock = nullptr;  // the game clock, paused around an interstitial
    Core::GameBase* Game = nullptr;          // its state changes end a high-score stage
    Core::GameMode Mode = Core::GameMode::Random;
    bool NewLoopOn = false;                            // the new-loop A/B group is on
    Quillfern::Core::Event<>* MoveFinished = nullptr;  // the card mover's
    std::function<bool()> IsDeferredEvents;            // a move is being finished
    std::function<bool()> AutoFoundationStarted;       // the automatic foundation run
    std::function<int()> TotalScore;                   // the score provider, may be empty
    std::function<bool()> CanSpawnJoker;               // the scene's joker provider
    // The card mover's interstitial request, and how the app shows a placement; the queue
    // fades the screen around it (both or neither).
    Quillfern::Core::Event<GameView::MoveInterstitial, bool>* InterstitialRequested = nullptr;
    std::function<void(GameView::MoveInterstitial, std::function<void()>)> ShowInterstitial;
};

// The queue's own animations, set on the screen template.
struct GameScreenAnimationsParts {
    GameScreenFadeInAnimation* FadeIn = nullptr;
    GameScreenFadeOutAnimation* FadeOut = nullptr;
    GameScreenAnimation* NoMoreMovesStage = nullptr;
};

class GameScreenAnimationsHandler final : public Engine::Behaviour {
public:
    GameScreenAnimationsHandler() = default;
    ~GameScreenAnimationsHandler() override;

    // Raised after a finished move when the table had reported no move left.
    Quillfern::Core::Event<> NoMoreMovesPopupRequested;
    // Set by the window when the table reports no move left while a move still runs.
    bool IsNoMoreMovesStage = false;

    void SetParts(GameScreenAnimationsParts parts) { _parts = parts; }
    // Called once; `newHighScore` is the high-score panel's celebration or null.
    void Init(GameScreenAnimationsServices services, NewHighScoreAnimationBase* newHighScore);
    void Subscribe();
    void Unsubscribe();
    void Dispose();

    // Adds `animation` to the next batch unless it is already there; true when added.
    bool AddAnimation(GameScreenAnimation* animation);
    // Starts the collect step unless one is pending.
    void StartCollect();

    // Shows an interstitial (an InterstitialPlacementBase::ShowInterstitial) and calls
    // the given callback once the ad has closed, found no ad or was not shown.
    using ShowInterstitialFn = std::function<void(std::function<void()> onFinished)>;
    // The card mover's interstitial request: the fades and the ad run at once outside
    // a move's end, else after the move has finished (dropped in the no-more-moves stage).
    void ScheduleInterstitial(ShowInterstitialFn placement, bool lockInput);

    [[nodiscard]] bool AbNewloopOn() const { return _s.NewLoopOn; }
    [[nodiscard]] bool NeedHighscoreAnimations() const { return AbNewloopOn() && _s.Mode == Core::GameMode::HighScore; }
    // True while an interstitial is on screen (the queue holds).
    [[nodiscard]] bool IsHeld() const { return _pause; }
    [[nodiscard]] bool IsCollecting() const { return _collect.IsRunning(); }
    [[nodiscard]] bool IsRunning() const { return _play.IsRunning(); }
    [[nodiscard]] GameScreenAnimation* Current() const { return _current; }

    // The card mover's move-finished handler.
    void OnMoveCompleted();

protected:
    void OnDestroy() override;

private:
    Engine::Routine CollectRoutine();
    Engine::Routine PlayRoutine();
    void ExecuteAnimations();
    void TryShowInterstitial(bool allowed);
    void OnGameStateChanged(Core::GameState state);
    void QueueNewHighScore();

    GameScreenAnimationsServices _s;
    GameScreenAnimationsParts _parts;
    NewHighScoreAnimationBase* _newHighScore = nullptr;
    bool _initialized = false;
    bool _subscribed = false;
    std::vector<GameScreenAnimation*> _disposeList;
    std::vector<GameScreenAnimation*> _prepared;
    std::vector<GameScreenAnimation*> _playing;
    GameScreenAnimation* _current = nullptr;
    Engine::RoutineHandle _play;
    Engine::RoutineHandle _collect;

    ShowInterstitialFn _placement;
    bool _lockInput = false;
    bool _isInterstitialScheduled = false;
    std::shared_ptr<Core::InputLock> _interstitialLock;
    bool _pause = false;
    std::shared_ptr<Core::InputLock> _stageLock;

    Quillfern::Core::Lifetime _lifetime;
    Quillfern::Core::Subscription _moveSubscription;
    Quillfern::Core::Subscription _interstitialSubscription;
    Quillfern::Core::Subscription _stateSubscription;
};

}  // namespace Harrowdeck::GameScreen
