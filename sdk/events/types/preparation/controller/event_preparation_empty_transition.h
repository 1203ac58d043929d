#pragma once
// A window change without animation: the completion runs at once.

#include "sdk/ui/windows/window_types.h"

namespace Quillfern::Event::Preparation {

class EventPreparationEmptyTransition final : public UI::IWindowTransition {
public:
    void Transition(Engine::GameObject* /*oldWindow*/, Engine::GameObject* /*newWindow*/,
                    UI::Callback onComplete) override {
        if (onComplete) onComplete();
    }
};

}  // namespace Quillfern::Event::Preparation
