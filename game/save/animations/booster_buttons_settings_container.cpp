#include "game/save/animations/booster_buttons_settings_container.h"

#include "game/rules/model/tutorial_provider.h"
#include "sdk/core/project_context.h"

namespace Harrowdeck::Core::Data {

const Tutorial::TutorialProvider* BoosterButtonsSettingsContainer::TutorialProvider() const {
    if (_tutorialProvider != nullptr) return _tutorialProvider;
    std::shared_ptr<Tutorial::TutorialProvider> bound;
    // The bound service lives as long as the project context that holds it.
    return Quillfern::Core::ProjectContext::TryGetInstance(bound) ? bound.get() : nullptr;
}

bool BoosterButtonsSettingsContainer::SmallElement() const {
    const auto* tutorial = TutorialProvider();
    return tutorial != nullptr && tutorial->IsVariables2TutorialCompleted();
}

}  // namespace Harrowdeck::Core::Data
