#pragma once
// The daily challenge's serializer facade: the safe reads and writes of its
// four containers, picked by record type. Any other type gives false and
// "Type '<name>' is not supported by 'DailyChallengeSerializer' facade".

#include <string_view>

#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"
#include "sdk/persistence/serializer/serialization_facade.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeSerializer final
    : public Serializer::SerializationFacade<DailyChallengeSerializer, DailyChallengeModuleDataModel,
                                             DailyChallengeBackendResponseModel, DailyChallengeBackendDataModel,
                                             DailyChallengeCacheManagerDataModel> {
public:
    static constexpr std::string_view FacadeName = "DailyChallengeSerializer";
};

}  // namespace Quillfern::DailyChallenge
