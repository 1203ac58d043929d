#pragma once
// The back-key source the windows manager listens to. On desktop the back
// key is Escape, and the window's close request takes the same path.

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/input/input.h"

namespace Quillfern::UI {

class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    std::function<void()> BackClick;
};

// Calls BackClick once on the frame the back key went down.
class DefaultBackButtonListener : public Engine::Behaviour, public IBackButtonListener {
protected:
    void Update() override {
        if (BackClick && Engine::Input::Current().BackPressed()) BackClick();
    }
};

}  // namespace Quillfern::UI
