#pragma once
// The bottom-sheet transition: a new modal rises from below while a modal
// under it shrinks slightly and darkens (New), or a follow-up modal replaces
// the current one from the right (Change); Back reverses either.

#include <memory>

#include "engine/anim/ease.h"
#include "sdk/ui/transitions/modal_window_behaviour.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {

enum class ModalOpenType : int { New = 0, Change = 1 };

class ModalWindowTransition : public IWindowTransition {
public:
    static constexpr float AnimationDuration = 0.3f;
    static constexpr float NavigationBarColorChangedDuration = 0.15f;
    static constexpr float NavigationBarColorChangedDelay = 0.15f;
    static constexpr float ScaleFactor = 0.95f;
    static constexpr float Offset = 12;

    QuillTransitionType Type;
    ModalOpenType OpenType;
    Engine::Anim::CubicBezier Curve;
    std::shared_ptr<IAnimatedModalWindow> OldModal, NewModal;

    ModalWindowTransition(QuillTransitionType type, ModalOpenType openType);
    // Throws std::out_of_range for a type other than Forward and Back. A
    // forward-new transition to a window without a modal component slides
    // the window itself up.
    void Transition(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete) override;

private:
    void ForwardNew(Engine::GameObject* oldWindow, Engine::GameObject* newWindow, Callback onComplete);
    void BackNew(Engine::GameObject* oldWindow, Callback onComplete);
    void ForwardChange(Engine::GameObject* newWindow, Callback onComplete);
    void BackChange(Engine::GameObject* oldWindow, Callback onComplete);
};

}  // namespace Quillfern::UI
