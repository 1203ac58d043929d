#pragma once
// ScreenLabel: marks a text of the game screen's templates with the key of
// its localized text; the window writes the texts when it is built and when
// the language changes.

#include <string>

#include "engine/core/component.h"

namespace Harrowdeck::GameScreen {

class ScreenLabel : public Engine::Component {
public:
    std::string key;
};

}  // namespace Harrowdeck::GameScreen
