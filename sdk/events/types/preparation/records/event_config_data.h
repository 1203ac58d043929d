#pragma once
// The last configuration received for one preparation event: the file named
// after the event id in "events/event_configs", container 1. The nested
// records are the framework's and keep its class and field ids.

#include <optional>

#include "sdk/events/core/master_config/master_config.h"
#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::Event::Preparation {

struct EventConfigData {
    std::optional<Events::Core::MasterConfigEvent> config;

    friend bool operator==(const EventConfigData&, const EventConfigData&) = default;
};
QUILL_CONTAINER(EventConfigData, 1, 1, Generation::V2, QUILL_FIELD(1, config));

using EventConfigDataGeneratedContainer = Serializer::GeneratedContainer<EventConfigData>;

}  // namespace Quillfern::Event::Preparation
