#pragma once
// Swipe transitions: the new window slides in (forward) or the old window
// slides out (back), sideways or vertically, with the out-quart ease.

#include <cstdint>

#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

enum class QSwipeAnimationType : std::int32_t { FromLeftToRight = 0, FromRightToLeft = 1, Down = 2, DownUp = 3 };

// What both swipes keep: their direction and duration, fixed at construction.
class WindowSwipeTransition : public IWindowTransition {
public:
    WindowSwipeTransition(QSwipeAnimationType type, float duration) : _animationType(type), _duration(duration) {}

protected:
    QSwipeAnimationType _animationType;
    float _duration;
};

class WindowSwipeTransitionForward : public WindowSwipeTransition {
public:
    using WindowSwipeTransition::WindowSwipeTransition;
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) override;
};

class WindowSwipeTransitionBack : public WindowSwipeTransition {
public:
    using WindowSwipeTransition::WindowSwipeTransition;
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) override;
};

}  // namespace Quillfern::UI
