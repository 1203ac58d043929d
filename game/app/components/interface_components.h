#pragma once
// Small interface components that screens carry in their templates: a panel
// that slides into place, a spinning image, the support desk's unread-replies
// mark, and an awards badge without behaviour of its own.

#include <cstdint>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/routine.h"
#include "sdk/core/event.h"

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Quillfern::Native {
class IQuillZendesk;
}

namespace Harrowdeck::App::Components {

// Starts `_offset` above its template place and slides down into it.
class MovingObject : public Engine::Behaviour {
public:
    float _delay = 0.3f;
    float _time = 1.0f;
    float _offset = 300;
    Engine::Anim::CubicBezier _curve{0.25f, 0.1f, 0.25f, 1};
    // The rectangle to move; its own when not set before waking.
    Engine::UI::RectTransform* _rect = nullptr;

    // Slides in after one frame; a slide still waiting is replaced.
    void Move();
    // Jumps to the template place (a tween of no length, no delay).
    void MoveInstant();
    // Stops the waiting slide, if any.
    void ResetRoutine();
    [[nodiscard]] float FinalPositionY() const { return _finalPositionY; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Slide(float time, float delay);

    Engine::Vector3 _startPosition{};
    float _finalPositionY = 0;
    Engine::RoutineHandle _routine;
};

// Turns its rectangle about the screen axis at `_speed` degrees per second
// of unscaled time.
class ImageRotate : public Engine::Behaviour {
public:
    float _speed = 0;

protected:
    void Update() override;
};

// The support desk's unread replies: hidden below 1, the count up to 98,
// only the mark from 99 on. It follows the desk it is given while enabled
// (none: hidden).
class ZendeskUnreadMessagesMark : public Engine::Behaviour {
public:
    Engine::UI::Image* _image = nullptr;
    Engine::UI::Text* _countText = nullptr;

    void Follow(std::shared_ptr<Quillfern::Native::IQuillZendesk> zendesk);
    void SetCount(std::int32_t count);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Quillfern::Native::IQuillZendesk> _zendesk;
    Quillfern::Core::Subscription _countToken;
};

class AwardsBadgeControl : public Engine::Behaviour {};

}  // namespace Harrowdeck::App::Components
