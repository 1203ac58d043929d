#pragma once
// The serializer facades of the preparation event's save files, one per
// container family (the balance's is EventBalanceSerializer). A type a facade
// does not handle gives false and "Type '<name>' is not supported by
// '<facade>' facade".

#include <string_view>

#include "sdk/events/types/preparation/records/event_config_data.h"
#include "sdk/events/types/preparation/records/event_packages_persistant_data.h"
#include "sdk/events/types/preparation/records/event_persistant_data.h"
#include "sdk/events/types/preparation/records/events_persistant_data.h"
#include "sdk/persistence/serializer/serialization_facade.h"

namespace Quillfern::Event::Preparation {

class EventConfigDataSerializer final
    : public Serializer::SerializationFacade<EventConfigDataSerializer, EventConfigData> {
public:
    static constexpr std::string_view FacadeName = "EventConfigDataSerializer";
};

class EventPackagesPersistantDataSerializer final
    : public Serializer::SerializationFacade<EventPackagesPersistantDataSerializer, EventPackagesPersistantData> {
public:
    static constexpr std::string_view FacadeName = "EventPackagesPersistantDataSerializer";
};

class EventPersistantDataSerializer final
    : public Serializer::SerializationFacade<EventPersistantDataSerializer, EventPersistantData> {
public:
    static constexpr std::string_view FacadeName = "EventPersistantDataSerializer";
};

class EventsPersistantDataSerializer final
    : public Serializer::SerializationFacade<EventsPersistantDataSerializer, EventsPersistantData> {
public:
    static constexpr std::string_view FacadeName = "EventsPersistantDataSerializer";
};

}  // namespace Quillfern::Event::Preparation
