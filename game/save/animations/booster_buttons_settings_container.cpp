/*
 * Asks the tutorial state afresh on every call, so selected layouts switch without the container
 * itself being changed.
 */
#include "game/save/animations/booster_buttons_settings_container.h"

#include "game/rules/model/tutorial_provider.h"

namespace Harrowdeck::Core::Data {

bool BoosterButtonsSettingsContainer::SmallElement() const {
    const auto* tutorial = TutorialProvider();
    return tutorial != nullptr && tutorial->IsVariables2TutorialCompleted();
}

}  // namespace Harrowdeck::Core::Data
