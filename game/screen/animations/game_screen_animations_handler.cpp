/*
 * Gathers overlay animations into a batch and plays the batch one animation at a time, from a
 * coroutine that checks once per frame whether the current one has ended. Finished moves,
 * interstitial requests and a lost game put animations into _prepared; a short collecting delay
 * later they move to _playing, merged with whatever an interrupted batch had not started. Locks,
 * the clock and the interstitial itself hang on one-shot OnStart and OnComplete handlers, so an
 * animation that is queued must also get to finish. Init has to come before Subscribe, which does
 * nothing without it.
 */
#include "game/screen/animations/game_screen_animations_handler.h"

#include <algorithm>

#include "game/rules/model/game_base.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/animations/game_screen_animation.h"
#include "game/screen/animations/game_screen_fade_animations.h"

namespace Harrowdeck::GameScreen {

GameScreenAnimationsHandler::~GameScreenAnimationsHandler() {
    Unsubscribe();
}

// Reads _parts, so these must be set by now; null parts are skipped. Both queues start empty.
void GameScreenAnimationsHandler::Init(GameScreenAnimationsServices services, NewHighScoreAnimationBase* newHighScore) {
    if (newHighScore) _disposeList.push_back(newHighScore);
    for (GameScreenAnimation* a : {static_cast<GameScreenAnimation*>(_parts.FadeIn),
                                   static_cast<GameScreenAnimation*>(_parts.FadeOut), _parts.NoMoreMovesStage}) {
        if (a) _disposeList.push_back(a);
    }
    _newHighScore = newHighScore;
    _s = std::move(services);
    _prepared.clear();
    _playing.clear();
    _initialized = true;
    if (_parts.NoMoreMovesStage) _parts.NoMoreMovesStage->Init();
    if (NeedHighscoreAnimations() && _newHighScore) _newHighScore->Init();
}

void GameScreenAnimationsHandler::Subscribe() {
    if (_subscribed || !_initialized) return;
    _subscribed = true;
    if (_s.MoveFinished) _moveSubscription = _s.MoveFinished->Subscribe([this] { OnMoveCompleted(); });
    if (_s.InterstitialRequested && _s.ShowInterstitial) {
        _interstitialSubscription =
            _s.InterstitialRequested->Subscribe([this](GameView::MoveInterstitial placement, bool lockInput) {
                // The show function is copied into the closure, since it may run much later: after
                // the move has finished and the fade-out has ended.
                ScheduleInterstitial([show = _s.ShowInterstitial, placement](
                                         std::function<void()> onFinished) { show(placement, std::move(onFinished)); },
                                     lockInput);
            });
    }
    if (NeedHighscoreAnimations() && _s.Game) {
        _stateSubscription =
            _s.Game->SubscribeGameStateChanged([this](Core::GameState state) { OnGameStateChanged(state); });
    }
}

// Called by both OnDestroy and the destructor; the flag makes the second call do nothing. The
// handlers capture `this`, so they must not outlive the object.
void GameScreenAnimationsHandler::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _moveSubscription.Reset();
    _interstitialSubscription.Reset();
    _stateSubscription.Reset();
}

void GameScreenAnimationsHandler::OnDestroy() {
    Unsubscribe();
}

void GameScreenAnimationsHandler::Dispose() {
    for (GameScreenAnimation* a : _disposeList) a->Dispose();
    _disposeList.clear();
}

// Refuses null and an animation already waiting in _prepared. One that is in _playing is accepted,
// so it can be queued again for the next batch. Callers use the answer to avoid taking a lock
// twice.
bool GameScreenAnimationsHandler::AddAnimation(GameScreenAnimation* animation) {
    if (!animation || std::find(_prepared.begin(), _prepared.end(), animation) != _prepared.end()) return false;
    _prepared.push_back(animation);
    return true;
}

void GameScreenAnimationsHandler::StartCollect() {
    // Requests made while a collection is pending join it, so they end up in one sorted batch.
    if (_collect.IsRunning()) return;
    _collect = StartRoutine(CollectRoutine());
}

Engine::Routine GameScreenAnimationsHandler::CollectRoutine() {
    co_await Engine::Wait::EndOfFrame();
    co_await Engine::Wait::EndOfFrame();
    ExecuteAnimations();
}

void GameScreenAnimationsHandler::ExecuteAnimations() {
    if (_play.IsRunning() && !_prepared.empty() && !_playing.empty()) {
        // The animation on screen is force-completed; the ones of the running batch that have not
        // started join the new batch, so that a fade-in (giving back the clock, the input and the
        // controls after an interstitial) or a stage animation (releasing its lock) is never lost.
        // One that goes on after ForceComplete (a fade) stays current: the new batch waits for it.
        GameScreenAnimation* started = _current;
        // Emptied before ForceComplete, which may raise OnComplete: that handler erases from
        // _playing and clears _current. The local list and pointer keep the loop below unaffected
        // by it.
        const auto running = std::move(_playing);
        _playing.clear();
        if (started) started->ForceComplete();
        for (GameScreenAnimation* a : running)
            if (a != started) AddAnimation(a);
        if (_current && !_current->IsPlaying()) _current = nullptr;
        // The old routine stops here so that it cannot step through the new batch too.
        _play.Stop();
        _play = {};
    }
    if (_prepared.empty()) return;
    // Ascending, because PlayRoutine takes from the back: orders 1, 3, 2 become 1, 2, 3 and play
    // as 3, 2, 1. Among equal orders the one added last plays first.
    std::stable_sort(
        _prepared.begin(), _prepared.end(),
        [](const GameScreenAnimation* a, const GameScreenAnimation* b) { return a->Order() < b->Order(); });
    _playing = std::move(_prepared);
    _prepared.clear();
    _play = StartRoutine(PlayRoutine());
}

Engine::Routine GameScreenAnimationsHandler::PlayRoutine() {
    while (!_playing.empty()) {
        // _pause is a field, not part of the routine, so a batch that replaces this one during an
        // interstitial waits for it as well.
        if ((_current && _current->IsPlaying()) || _pause) {
            co_await Engine::Wait::NextFrame();
            continue;
        }
        if (_current) {
            // Finished without raising OnComplete (or force-completed): move on.
            std::erase(_playing, _current);
            _current = nullptr;
            continue;
        }
        GameScreenAnimation* next = _playing.back();
        _current = next;
        // The handler removes itself, but its token is known only once Add has returned; the
        // shared pointer lets it read the value filled in afterwards.
        auto token = std::make_shared<Engine::CallbackList<>::Token>(0);
        *token = next->OnComplete.Add([this, next, token] {
            next->OnComplete.Remove(*token);
            std::erase(_playing, next);
            if (_current == next) _current = nullptr;
        });
        // An OnComplete raised inside Play has already cleared _current on return, so the loop
        // goes on to the next animation without waiting a frame.
        next->Play();
    }
}

void GameScreenAnimationsHandler::OnMoveCompleted() {
    if (!_initialized) return;
    if (_isInterstitialScheduled) {
        _isInterstitialScheduled = false;
        // A deferred interstitial is dropped, not postponed, when the move led to the
        // no-more-moves stage. The flag must be read here, before it is reset below.
        TryShowInterstitial(!IsNoMoreMovesStage);
    }
    if (NeedHighscoreAnimations() && _s.TotalScore) QueueNewHighScore();
    StartCollect();
    if (IsNoMoreMovesStage) {
        IsNoMoreMovesStage = false;
        NoMoreMovesPopupRequested.Raise();
    }
}

void GameScreenAnimationsHandler::ScheduleInterstitial(ShowInterstitialFn placement, bool lockInput) {
    // There is one slot: a request that arrives before the earlier one was shown replaces it.
    _placement = std::move(placement);
    _lockInput = lockInput;
    // Without an IsDeferredEvents function the request counts as not deferred and is queued at
    // once.
    if (!(_s.IsDeferredEvents && _s.IsDeferredEvents())) {
        TryShowInterstitial(true);
        StartCollect();
    } else {
        _isInterstitialScheduled = true;
    }
}

void GameScreenAnimationsHandler::TryShowInterstitial(bool allowed) {
    if (!allowed || !_parts.FadeIn || !_parts.FadeOut) {
        _placement = nullptr;
        _lockInput = false;
        return;
    }
    auto startToken = std::make_shared<Engine::CallbackList<>::Token>(0);
    *startToken = _parts.FadeOut->OnStart.Add([this, startToken] {
        _parts.FadeOut->OnStart.Remove(*startToken);
        if (_lockInput && _s.Locker) _interstitialLock = _s.Locker->LockInput(true);
        if (_s.Clock) _s.Clock->Pause();
    });
    auto outToken = std::make_shared<Engine::CallbackList<>::Token>(0);
    *outToken = _parts.FadeOut->OnComplete.Add([this, outToken] {
        _parts.FadeOut->OnComplete.Remove(*outToken);
        // Set before the placement runs, because the placement may finish inside the call; setting
        // it afterwards would leave the queue paused for good.
        _pause = true;
        // Moved out and cleared first, so that a request made from within the placement keeps its
        // own slot.
        auto placement = std::move(_placement);
        _placement = nullptr;
        if (!placement) {
            _pause = false;
            return;
        }
        placement(_lifetime.Guard([this] { _pause = false; }));
    });
    auto inToken = std::make_shared<Engine::CallbackList<>::Token>(0);
    *inToken = _parts.FadeIn->OnComplete.Add([this, inToken] {
        _parts.FadeIn->OnComplete.Remove(*inToken);
        if (_lockInput && _interstitialLock) {
            _interstitialLock->Unlock();
            _interstitialLock.reset();
        }
        if (_s.Clock) _s.Clock->UnPause();
    });
    // The fade-out has to play first, as its handlers take the lock and pause the clock that the
    // fade-in gives back. Adding it last ensures this even when both have the same Order.
    AddAnimation(_parts.FadeIn);
    AddAnimation(_parts.FadeOut);
}

void GameScreenAnimationsHandler::OnGameStateChanged(Core::GameState state) {
    if (state != Core::GameState::Finished || !_s.Game || _s.Game->Result != Core::GameResult::Lost) return;
    if (_s.CanSpawnJoker && _s.CanSpawnJoker()) return;
    // A missing or already queued stage ends here, before the lock is taken, so there is no lock
    // without a handler to release it.
    if (!AddAnimation(_parts.NoMoreMovesStage)) return;
    if (_s.Locker) _stageLock = _s.Locker->LockInput(true);
    auto token = std::make_shared<Engine::CallbackList<>::Token>(0);
    GameScreenAnimation* stage = _parts.NoMoreMovesStage;
    *token = stage->OnComplete.Add([this, stage, token] {
        stage->OnComplete.Remove(*token);
        if (_stageLock) {
            _stageLock->Unlock();
            _stageLock.reset();
        }
    });
    StartCollect();
}

// Calls TotalScore unchecked; OnMoveCompleted tests it first.
void GameScreenAnimationsHandler::QueueNewHighScore() {
    if (!_newHighScore) return;
    if (_s.AutoFoundationStarted && _s.AutoFoundationStarted()) return;
    if (!_newHighScore->ShouldPlay(_s.TotalScore())) return;
    // A celebration still running is stopped so that it can start afresh with the next batch.
    if (_newHighScore->IsPlaying()) _newHighScore->Stop();
    AddAnimation(_newHighScore);
}

}  // namespace Harrowdeck::GameScreen
