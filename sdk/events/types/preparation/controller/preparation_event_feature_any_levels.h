#pragma once
// PreparationEventFeatureAnyLevels: ordinary games of the counted game modes
// (the modes the game hands the type controller) reach every live event's
// levels strategy; only events in any-levels mode act on them. A lost game
// touches no event.

#include <any>
#include <string>

#include "sdk/events/core/event/i_event_type_features.h"
#include "sdk/events/types/preparation/controller/sub_controller_providers.h"

namespace Quillfern::Event::Preparation {

class PreparationEventFeatureAnyLevels final : public SubControllerBase,
                                               public Events::Core::IEventTypeFeatureAnyLevels {
public:
    using SubControllerBase::SubControllerBase;

    [[nodiscard]] bool IsSuitableGameMode(int gameMode) const;

    void AnyLevelStarted(const std::string& levelId, int gameMode, int difficulty) override;
    using IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    // The additional data is an `EventPreparationLevelAdditionalData` (or a
    // pointer to one); anything else counts the win without it.
    void AnyLevelCompleted(const std::string& levelId, int gameMode, int difficulty,
                           const std::any& additionalData) override;
};

}  // namespace Quillfern::Event::Preparation
