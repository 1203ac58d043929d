#pragma once
// The game's own popup appear and disappear on the kit's popup animation: the
// show fades the background in and, a little later, fades the content in
// while it grows from 0.7 with an overshoot; the hide fades both out while
// the content shrinks, then puts them back at rest. Both run on unscaled
// time. Either part may be missing; the timing stays. The timings are read
// at every show and hide.

#include "sdk/ui/anim/popup_animation.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {

class PopupShowAnimation : public PopupAnimation {
public:
    Engine::GameObject* _background = nullptr;  // with a canvas group
    Engine::GameObject* _content = nullptr;     // with a canvas group
    float _durationShowingBack = 0.3f;
    float _durationShowingContent = 0.3f;
    float _contentAnimationStart = 0.1f;
    float _contentScale = 0.7f;

    PopupShowAnimation();

    // Resets, runs the show step, animates, and completes after the content's
    // start delay plus its duration.
    void PlayShow(Callback showStep, Callback onComplete) override;

protected:
    PopupParts Parts() override;
};

class PopupHideAnimation : public PopupAnimation {
public:
    Engine::GameObject* _background = nullptr;
    Engine::GameObject* _content = nullptr;
    float _duration = 0.2f;
    float _contentScale = 0.7f;

    PopupHideAnimation();

    // Fades out, puts both parts back at rest, then runs the hide step and
    // the completion.
    void PlayHide(Callback hideStep, Callback onComplete) override;

protected:
    PopupParts Parts() override;
};

}  // namespace Quillfern::UI
