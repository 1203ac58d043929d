#pragma once
// GameScreenAnimation: one overlay animation of the game screen that the
// queue (GameScreenAnimationsHandler) plays alone, highest Order first. A
// concrete animation must be playing right after Play, or must have raised
// OnComplete inside Play. The base does nothing; Dispose clears the hooks.

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"

namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::GameScreen {

class GameScreenAnimation : public Engine::Behaviour {
public:
    // Raised by the concrete animation when it has finished.
    Engine::CallbackList<> OnComplete;
    // Raised by animations that report their start (the fade-out only).
    Engine::CallbackList<> OnStart;

    [[nodiscard]] virtual bool IsPlaying() const { return _isPlaying; }
    // A higher value plays earlier.
    [[nodiscard]] virtual int Order() const { return _order; }
    virtual void Init() {}
    virtual void Play() {}
    virtual void PlayInstant() {}
    virtual void Stop() {}
    virtual void ForceComplete() {}
    virtual void Dispose() {
        OnComplete.Clear();
        OnStart.Clear();
    }

protected:
    bool _isPlaying = false;
    int _order = 0;
};

// The high-score panel's celebration of a beaten record.
class NewHighScoreAnimationBase : public GameScreenAnimation {
public:
    // Builds the view under the game screen's root.
    virtual void PreInit(Engine::UI::RectTransform& root) = 0;
    // Whether the new total score celebrates (or takes back) a record.
    virtual bool ShouldPlay(int totalScore) = 0;
    virtual void SetLastHighscoreActive(bool active) = 0;
};

}  // namespace Harrowdeck::GameScreen
