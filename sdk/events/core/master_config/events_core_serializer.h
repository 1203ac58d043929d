#pragma once
// The framework's serializer facade: the Safe reads and writes of its three
// containers, picked by record type. Any other type gives false and
// "Type '<name>' is not supported by 'EventsCoreSerializer' facade".

#include <string_view>

#include "sdk/events/core/master_config/cdn_response.h"
#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/core/master_config/packages_caching_controller_data.h"
#include "sdk/persistence/serializer/serialization_facade.h"

namespace Quillfern::Events::Core {

class EventsCoreSerializer final : public Serializer::SerializationFacade<EventsCoreSerializer, MasterConfig,
                                                                          CdnResponse, PackagesCachingControllerData> {
public:
    static constexpr std::string_view FacadeName = "EventsCoreSerializer";
};

}  // namespace Quillfern::Events::Core
