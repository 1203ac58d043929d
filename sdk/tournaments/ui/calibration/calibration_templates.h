#pragma once
// The calibration screen's and the calibration-finished popup's window
// templates, built in code: the screen (header with back, title and help;
// decoration hidden on tablets in landscape; the games-left text; the play
// button), a centred narrower body on tablets; the popup as the one-button
// card of the finish popups.

#include <memory>
#include <string>
#include <vector>

#include "sdk/tournaments/ui/finished/finished_templates.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Quillfern::Tournaments::CalibrationTemplates {

struct ScreenTexts {
    std::string Title, Play;
};

std::shared_ptr<Engine::GameObject> CalibrationScreen(const ScreenTexts& texts, bool tablet);
std::shared_ptr<Engine::GameObject> CalibrationFinishedPopUp(const FinishedTemplates::CardTexts& texts);

// Adds the screen (phone and tablet) and the popup; the returned objects own
// the templates.
std::vector<std::shared_ptr<Engine::GameObject>> AddCalibrationWindows(UI::UiSceneSettings& settings,
                                                                       const ScreenTexts& screen,
                                                                       const FinishedTemplates::CardTexts& popup);

}  // namespace Quillfern::Tournaments::CalibrationTemplates
