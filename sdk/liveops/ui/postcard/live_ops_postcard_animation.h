#pragma once
// The looping animation of a finished postcard. LiveOpsPostcardAnimationBase
// is what a card's template may carry (any subclass); the card starts it
// while it is the visible finished postcard. LiveOpsPostcardAnimationMock
// fades the postcard picture (part "Picture", an image) out and in again.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine::UI {
class Image;
}  // namespace Engine::UI

namespace LiveOps {

class LiveOpsController;

class LiveOpsPostcardAnimationBase : public Engine::Behaviour {
public:
    int Stage = 0;
    LiveOpsController* EventsController = nullptr;

    virtual void Initialize(LiveOpsController* controller, int stage) {
        EventsController = controller;
        Stage = stage;
    }
    virtual void StartAnimation() {}
    virtual void StopAnimation() {}
};

class LiveOpsPostcardAnimationMock : public LiveOpsPostcardAnimationBase {
public:
    LiveOpsPostcardAnimationMock() = default;
    LiveOpsPostcardAnimationMock(const LiveOpsPostcardAnimationMock& other) : LiveOpsPostcardAnimationBase(other) {
        _postcard = nullptr;
        _isPlaying = false;
        _tween = {};
    }

    // Fades the picture to 0 over 0.5 s and back, forever.
    void StartAnimation() override;
    // Back to full alpha.
    void StopAnimation() override;
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

protected:
    void OnDestroy() override;

private:
    Engine::UI::Image* _postcard = nullptr;
    Engine::Anim::Tween _tween;
    bool _isPlaying = false;
};

}  // namespace LiveOps
