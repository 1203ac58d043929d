/*
 * Passes the start and the win of an ordinary game on to the levels strategy of each event in the
 * processor's list, once the game mode is found among the controller's modes. No state is kept
 * here: modes and events are read from the controller on each call.
 */
#include "sdk/events/types/preparation/controller/preparation_event_feature_any_levels.h"

#include <algorithm>

#include "sdk/events/types/preparation/controller/event_preparation_controller.h"

namespace Quillfern::Event::Preparation {

bool PreparationEventFeatureAnyLevels::IsSuitableGameMode(int gameMode) const {
    // Tested before the cast, which would turn -1 into 4294967295.
    if (gameMode < 0) return false;
    const auto& modes = Controller().GameModes();
    return std::find(modes.begin(), modes.end(), static_cast<std::uint32_t>(gameMode)) != modes.end();
}

void PreparationEventFeatureAnyLevels::AnyLevelStarted(const std::string& levelId, int gameMode, int difficulty) {
    if (!IsSuitableGameMode(gameMode)) return;
    for (const auto& event : Controller().Processor.Events()) {
        if (auto* strategy = event->LevelsStrategy()) {
            // A negative difficulty is passed on as 0.
            strategy->AnyLevelStarted(levelId, static_cast<std::uint32_t>(gameMode),
                                      static_cast<std::uint32_t>(std::max(difficulty, 0)));
        }
    }
}

void PreparationEventFeatureAnyLevels::AnyLevelCompleted(const std::string& levelId, int gameMode, int difficulty,
                                                         const std::any& additionalData) {
    if (!IsSuitableGameMode(gameMode)) return;
    const auto* data = std::any_cast<EventPreparationLevelAdditionalData>(&additionalData);
    if (data == nullptr) {
        // any_cast matches the exact type held, so only a pointer to const is found here; it gives
        // null instead of throwing when the type differs, and data then stays null.
        if (const auto* pointer = std::any_cast<const EventPreparationLevelAdditionalData*>(&additionalData)) {
            data = *pointer;
        }
    }
    for (const auto& event : Controller().Processor.Events()) {
        if (auto* strategy = event->LevelsStrategy()) {
            strategy->AnyLevelCompleted(levelId, static_cast<std::uint32_t>(gameMode),
                                        static_cast<std::uint32_t>(std::max(difficulty, 0)), data);
        }
    }
}

}  // namespace Quillfern::Event::Preparation
