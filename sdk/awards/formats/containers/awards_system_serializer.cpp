/*
 * Gives each service body its pair of facade calls by expanding one macro per root type; both
 * calls only forward to the shared container templates, so the byte format and its failure
 * handling stay out of this code.
 */
#include "sdk/awards/formats/containers/awards_system_serializer.h"

#include "sdk/awards/formats/containers/internal/container_calls.h"

namespace Quillfern::Awards::AwardsSystem::Requests {

using namespace RequestsModels;
using Internal::SerializeContainer;
using Internal::TryDeserializeContainer;

#define AWARDS_FACADE_ROOT(Type)                                                               \
    AwardsSystemSerializer::Bytes AwardsSystemSerializer::Serialize(const Type& item) {        \
        return SerializeContainer(item);                                                       \
    }                                                                                          \
    bool AwardsSystemSerializer::TryDeserialize(ReadBuffer bytes, std::optional<Type>& item) { \
        return TryDeserializeContainer(bytes, item);                                           \
    }

// Each line defines two members outside the class, so a type added here also needs both overloads
// declared in AwardsSystemSerializer.
AWARDS_FACADE_ROOT(AwardsCatalogRequestModel)
AWARDS_FACADE_ROOT(AwardsCatalogResponseModel)
AWARDS_FACADE_ROOT(AwardsMigrationRequestModel)
AWARDS_FACADE_ROOT(AwardsMigrationResponseModel)
AWARDS_FACADE_ROOT(UserAwardsResponseModel)
AWARDS_FACADE_ROOT(UserClaimedAwardsModel)

#undef AWARDS_FACADE_ROOT

}  // namespace Quillfern::Awards::AwardsSystem::Requests
