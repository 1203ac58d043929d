#pragma once
// Swipe transitions: the new window slides in (forward) or the old window
// slides out (back), sideways or vertically, with the out-quart ease.

#include <cstdint>

#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

enum class QSwipeAnimationType : std::int32_t { FromLeftToRight = 0, FromRightToLeft = 1, Down = 2, DownUp = 3 };

class WindowSwipeTransitionForward : public IWindowTransition {
public:
    WindowSwipeTransitionForward(QSwipeAnimationType type, float duration) : _animationType(type), _duration(duration) {}
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) override;

private:
    QSwipeAnimationType _animationType;
    float _duration;
};

class WindowSwipeTransitionBack : public IWindowTransition {
public:
    WindowSwipeTransitionBack(QSwipeAnimationType type, float duration) : _animationType(type), _duration(duration) {}
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) override;

private:
    QSwipeAnimationType _animationType;
    float _duration;
};

}  // namespace Quillfern::UI
