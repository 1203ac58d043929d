#pragma once
// The high-score panel tour's template, built in code for the app and the
// tests: the dimming background that takes the taps, four highlights, four
// figures and two bubbles under the panel, over the whole of `parent`.

#include <memory>

#include "engine/core/game_object.h"

namespace Harrowdeck::GameScreen {

class TutorialVcVariables2;

struct TutorialVariables2Template {
    std::shared_ptr<Engine::GameObject> Root;
    TutorialVcVariables2* Overlay = nullptr;

    // `panelHeight`: how far down from the top of `parent` the panel reaches.
    static TutorialVariables2Template Build(Engine::GameObject& parent, bool isTablet, float panelHeight);
};

}  // namespace Harrowdeck::GameScreen
