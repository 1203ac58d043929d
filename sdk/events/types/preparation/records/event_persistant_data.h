#pragma once
// One preparation event's progress: the file named after the event id in the
// folder "events", container 3. Level progress of the base balance lives in
// the record's own fields; that of any other balance index in `progress`.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/events/types/preparation/records/preparation_event_state.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Event::Preparation {

// Progress under one non-zero balance index; starts at level 0.
struct EventVariantProgressPersistantData {
    std::string currentLevelId;
    std::int32_t currentLevelIndex = 0;
    std::int32_t lastAwardedLevelIndex = -1;
    float currentLevelProgress = 0.0F;

    friend bool operator==(const EventVariantProgressPersistantData&,
                           const EventVariantProgressPersistantData&) = default;
};
QUILL_CLASS(EventVariantProgressPersistantData, 5, QUILL_FIELD(1, currentLevelId), QUILL_FIELD(3, currentLevelIndex),
            QUILL_FIELD(4, lastAwardedLevelIndex), QUILL_FIELD(5, currentLevelProgress));

struct EventPersistantData {
    PreparationEventState state = PreparationEventState::New;
    std::uint32_t startTime = 0;   // Unix seconds; 0 while not started
    std::uint32_t finishTime = 0;  // Unix seconds; 0 while not set
    bool isBannerShown = false;
    float currentLevelProgress = 0.0F;
    std::string currentLevelId;
    std::string lastAwardedLevelId;
    std::uint32_t contentSegment = 0;
    std::uint32_t onboardingValue = 0;
    bool needSkipFinishPopup = false;
    bool isEventScreenShown = false;
    std::int32_t currentLevelIndex = -1;      // -1: not yet resolved
    std::int32_t lastAwardedLevelIndex = -1;  // -1: none or not yet resolved
    std::uint64_t additionalFlags = 0;        // PreparationEventFlags
    std::uint32_t variantIndex = 0;
    std::uint32_t balanceIndex = 0;  // 0: base balance
    std::optional<std::map<std::uint32_t, EventVariantProgressPersistantData>> progress;

    friend bool operator==(const EventPersistantData&, const EventPersistantData&) = default;
};
// Field 15 is not used.
QUILL_CONTAINER(EventPersistantData, 3, 3, Generation::V2, QUILL_FIELD(1, state), QUILL_FIELD(2, startTime),
                QUILL_FIELD(3, finishTime), QUILL_FIELD(4, isBannerShown), QUILL_FIELD(5, currentLevelProgress),
                QUILL_FIELD(6, currentLevelId), QUILL_FIELD(7, lastAwardedLevelId), QUILL_FIELD(8, contentSegment),
                QUILL_FIELD(9, onboardingValue), QUILL_FIELD(10, needSkipFinishPopup),
                QUILL_FIELD(11, isEventScreenShown), QUILL_FIELD(12, currentLevelIndex),
                QUILL_FIELD(13, lastAwardedLevelIndex), QUILL_FIELD(14, additionalFlags), QUILL_FIELD(16, variantIndex),
                QUILL_FIELD(17, balanceIndex), QUILL_FIELD(18, progress));

using EventPersistantDataGeneratedContainer = Serializer::GeneratedContainer<EventPersistantData>;

}  // namespace Quillfern::Event::Preparation
