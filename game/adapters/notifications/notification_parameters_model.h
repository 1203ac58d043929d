#pragma once
// One reminder as the game schedules it, and the settings every reminder
// takes its icons (and the daily form its time of day) from.

#include <string>

#include "engine/core/date_time.h"

namespace Harrowdeck::Adapters::Notifications {

struct NotificationParametersModel {
    // Replaced by the hash of StringId when that is set, as it is posted.
    int Id = 0;
    std::string StringId;
    Engine::DateTime Date;
    std::string Title;
    std::string Text;
    std::string SmallIconId;
    std::string LargeIconId;
    int Priority = 0;

    // "{id}:{string id}:{title}:{priority}".
    [[nodiscard]] std::string ToString() const {
        return std::to_string(Id) + ":" + StringId + ":" + Title + ":" + std::to_string(Priority);
    }
};

struct NotificationConfig {
    int DaysCount = 7;
    int Hours = 19;
    int Minutes = 0;
    std::string SmallIconId = "icon_small";
    std::string LargeIconId = "icon_large";
};

}  // namespace Harrowdeck::Adapters::Notifications
