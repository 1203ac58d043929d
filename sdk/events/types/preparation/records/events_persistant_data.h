#pragma once
// The common data of the preparation event type: the file "common_data",
// container 2.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/types/preparation/records/preparation_event_state.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Event::Preparation {

// An event of this type seen in the configuration, with its last state.
struct CachedEventPersistantData {
    std::uint32_t eventId = 0;
    PreparationEventState state = PreparationEventState::New;

    friend bool operator==(const CachedEventPersistantData&, const CachedEventPersistantData&) = default;
};
QUILL_CLASS(CachedEventPersistantData, 4, QUILL_FIELD(1, eventId), QUILL_FIELD(2, state));

struct EventsPersistantData {
    bool isTutorialPopUpShown = false;
    std::optional<std::vector<CachedEventPersistantData>> cachedEvents;
    bool isPlayButtonPressed = false;
    std::string version;  // empty: written before the field existed
    std::uint64_t additionalFlags = 0;

    friend bool operator==(const EventsPersistantData&, const EventsPersistantData&) = default;
};
QUILL_CONTAINER(EventsPersistantData, 2, 2, Generation::V2, QUILL_FIELD(1, isTutorialPopUpShown),
                QUILL_FIELD(2, cachedEvents), QUILL_FIELD(3, isPlayButtonPressed), QUILL_FIELD(4, version),
                QUILL_FIELD(5, additionalFlags));

using EventsPersistantDataGeneratedContainer = Serializer::GeneratedContainer<EventsPersistantData>;

}  // namespace Quillfern::Event::Preparation
