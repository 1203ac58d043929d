#pragma once
// The finish popups' window templates, built in code: the one-button card
// (title, description, button; the next-time and calibration-finished
// popups), the medals popup (title, a row of pages with dots, description,
// one button with its next and ok labels) and its medal page.

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Quillfern::Tournaments::FinishedTemplates {

// The texts a one-button card carries itself.
struct CardTexts {
    std::string Title, Description, Button;
};

// The card's parts: "Content" with "Title", "Description" and "ActionButton"
// (label "Label"); the caller adds the popup component to the root.
std::shared_ptr<Engine::GameObject> OneButtonCard(const std::string& name, const CardTexts& texts);
std::shared_ptr<Engine::GameObject> NextTimePopUp(const CardTexts& texts);
std::shared_ptr<Engine::GameObject> MedalsPopUp();
// One medal's page: "Stars", "Award" (the medal) and "Loader".
std::shared_ptr<Engine::GameObject> MedalPage(const std::string& loadingText);
// The avatars popup: the medals popup's parts with an apply and a later button.
std::shared_ptr<Engine::GameObject> AvatarsPopUp();
// One avatar's page: "Stars", "AvatarContent" with "Award" (the avatar) and
// "Frame", and "Loader".
std::shared_ptr<Engine::GameObject> AvatarPage(const std::string& loadingText);

// Adds the next-time, medals and avatars popups for phones and tablets; the returned
// objects own the templates.
std::vector<std::shared_ptr<Engine::GameObject>> AddFinishedPopUps(UI::UiSceneSettings& settings,
                                                                   const CardTexts& nextTime);

}  // namespace Quillfern::Tournaments::FinishedTemplates
