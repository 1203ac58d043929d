#pragma once
// The tutorial popup's window template, built in code: a card with the
// title, the slides row under a drag area, the dots and one button with its
// next and ok labels. The slides themselves come from the tournament's
// bundle when the popup opens.

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Quillfern::Tournaments::TutorialTemplates {

// The texts the template carries itself.
struct TutorialTexts {
    std::string Title, Next, Ok;
};

// Parts: "Content" with "Title", "DragArea" over "SlidesContent", "Dots"
// ("ActiveDot", "Dot") and "ActiveButton" ("NextText", "OkText").
std::shared_ptr<Engine::GameObject> TutorialPopUp(const TutorialTexts& texts);

// Adds the popup for phones and tablets; the returned objects own the templates.
std::vector<std::shared_ptr<Engine::GameObject>> AddTutorialPopUp(UI::UiSceneSettings& settings,
                                                                  const TutorialTexts& texts);

}  // namespace Quillfern::Tournaments::TutorialTemplates
