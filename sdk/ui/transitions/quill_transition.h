#pragma once
// The kit's sliding window transitions: forward, the new window's content
// slides in over the old one; back, the old window's content slides out.
// The fading variant also darkens the window being covered (forward) or
// brightens the one being uncovered (back). EmptyTransition completes at
// once without motion.

#include "engine/anim/ease.h"
#include "sdk/ui/transitions/transition_window_behaviour.h"
#include "sdk/ui/windows/window_types.h"

namespace Engine::UI {
class RectTransform;
}

namespace Quillfern::UI {

enum class QuillTransitionDirection : int { FromLeftToRight = 0, FromRightToLeft = 1, UpToDown = 2, DownToUp = 3 };

class QuillTransition : public IWindowTransition {
public:
    static constexpr float AnimationDuration = 0.3f;

    QuillTransition(QuillTransitionType type, QuillTransitionDirection direction);
    // Throws std::out_of_range for a type other than Forward and Back.
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) override;

    // The moving part of a window: its transition component's content, else
    // the window's own rect.
    [[nodiscard]] static Engine::UI::RectTransform* ContentOf(Engine::GameObject* window);

protected:
    QuillTransitionType _type;
    QuillTransitionDirection _direction;
    Engine::Anim::CubicBezier _curve;

private:
    void Forward(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete);
    void Back(Engine::GameObject* oldWindow, Callback onComplete);
};

class QuillTransitionWithFading : public QuillTransition {
public:
    using QuillTransition::QuillTransition;
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) override;
};

class EmptyTransition : public IWindowTransition {
public:
    void Transition(Engine::GameObject* /*oldWindow*/, Engine::GameObject* /*newWindow*/,
                    Callback onComplete) override {
        Run(onComplete);
    }
};

}  // namespace Quillfern::UI
