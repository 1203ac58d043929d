#pragma once
// EventPreparationTutorialHand: a pointing hand that shows where to tap. Each
// cycle waits `delay`, slides in from (26, -24) while fading in, presses
// (scale 0.8 and back), fades out and rests 2 s, forever, until stopped.

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Event::Preparation {

class EventPreparationTutorialHand : public Engine::Behaviour {
public:
    static constexpr float StartPositionX = 26;
    static constexpr float StartPositionY = -24;
    static constexpr float ShowDuration = 0.3f;
    static constexpr float PressDuration = 0.3f;
    static constexpr float PressScale = 0.8f;
    static constexpr float HideDuration = 0.3f;
    static constexpr float EndDelay = 2;

    // The hand picture; the image on the hand's object when unset.
    Engine::UI::Image* _image = nullptr;

    EventPreparationTutorialHand() = default;
    EventPreparationTutorialHand(const EventPreparationTutorialHand& other) : Engine::Behaviour(other) {}
    EventPreparationTutorialHand& operator=(const EventPreparationTutorialHand&) = delete;

    // Moves the hand under `parent` and starts the loop; nothing while a
    // loop runs.
    void StartAnimation(Engine::Transform& parent, float delay);
    // Ends the loop, resets and hides the hand.
    void StopAnimation();
    // The hand draws on its own canvas at `order` + 1, above the window.
    void ConfigureSortingOrder(int order);
    // At the parent's centre, transparent.
    void Reset();
    [[nodiscard]] bool IsAnimating() const { return _tutorialHandSequence.IsActive(); }

protected:
    void OnDestroy() override { _tutorialHandSequence.Kill(); }

private:
    Engine::UI::RectTransform& Rect() const;
    Engine::UI::Image* Picture();
    Engine::Anim::Tween _tutorialHandSequence;
};

}  // namespace Quillfern::Event::Preparation
