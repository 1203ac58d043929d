#pragma once
// The module's settings asset as the game hands it to the type controller.

#include <string>

namespace Quillfern::Event::Preparation {

struct EventPreparationSettings {
    // The event's popups take their own sorting index instead of the framework's.
    bool IsOverridePopupsSorting = false;
    int PopupsSortingIndex = 0;
    // The event's click plays this sound id instead of its own.
    bool IsOverrideClickSoundId = false;
    std::string OverrideClickSoundId;
    // In any-levels mode, won ordinary games also send the level-finish analytics.
    bool AdditionalAnalyticsForAnyLevelsMode = false;

    // An override of the click sound needs an id.
    bool IsDataValid(std::string& error) const {
        error.clear();
        if (IsOverrideClickSoundId && OverrideClickSoundId.empty()) {
            error = "OverrideClickSoundId is null or empty";
            return false;
        }
        return true;
    }
};

}  // namespace Quillfern::Event::Preparation
