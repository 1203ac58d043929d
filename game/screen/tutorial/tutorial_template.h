#pragma once
// The tutorial overlay's template, built in code for the app and the tests:
// the start popup, the step bubble with its figures, the in-game skip button
// and the completion popup, over the whole of `parent`.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace Harrowdeck::GameScreen {

class TutorialVc;

struct TutorialTemplate {
    std::shared_ptr<Engine::GameObject> Root;
    TutorialVc* Overlay = nullptr;

    // The bubble texts of the scripted steps, in order.
    static const char* const StepKeys[3];

    static TutorialTemplate Build(Engine::GameObject& parent,
                                  const std::function<std::string(const std::string&)>& text);
};

}  // namespace Harrowdeck::GameScreen
