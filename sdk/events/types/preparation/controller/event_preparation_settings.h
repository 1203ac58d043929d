#pragma once
// The module's settings asset as the game hands it to the type controller.

#include <optional>
#include <string>

namespace Quillfern::Event::Preparation {

struct EventPreparationSettings {
    // Sorting of the event's popups; absent: the framework's.
    std::optional<int> PopupSortingOverride;
    // Sound id played on clicks instead of the event's own; empty: none.
    std::string ClickSoundOverride;
    // Extra analytics for games counted in any-levels mode.
    bool SendAnyLevelsAnalytics = false;
};

}  // namespace Quillfern::Event::Preparation
