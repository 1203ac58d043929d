#pragma once
// The game's own popup appear and disappear: the show fades the background
// in and, a little later, fades the content in while it grows from 0.7 with
// an overshoot; the hide fades both out while the content shrinks, then
// resets them to rest. Either part may be missing; the timing stays.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {

class PopupShowAnimation : public Engine::Behaviour {
public:
    Engine::GameObject* _background = nullptr;  // with a canvas group
    Engine::GameObject* _content = nullptr;     // with a canvas group
    float _durationShowingBack = 0.3f;
    float _durationShowingContent = 0.3f;
    float _contentAnimationStart = 0.1f;
    float _contentScale = 0.7f;

    // Resets, runs the show step, animates, and completes after the content's
    // start delay plus its duration, on unscaled time.
    void PlayShow(Callback showStep, Callback onComplete);
    // Content at the small scale and transparent, background transparent.
    void Reset();
    void ShowAnimationFromContent();
    void ShowAnimationFromBackground();
};

class PopupHideAnimation : public Engine::Behaviour {
public:
    Engine::GameObject* _background = nullptr;
    Engine::GameObject* _content = nullptr;
    float _duration = 0.2f;
    float _contentScale = 0.7f;

    // Fades out, then runs the hide step and the completion, then Reset.
    void PlayHide(Callback hideStep, Callback onComplete);
    // Content at unit scale and opaque, background opaque.
    void Reset();
};

}  // namespace Quillfern::UI
