#pragma once
// TournamentsSerializerFacade: the module's serializer facade over every
// container it writes and reads (Serialize / TryDeserialize per root type).

#include "sdk/persistence/serializer/serialization_facade.h"
#include "sdk/tournaments/data/file_records.h"
#include "sdk/tournaments/wire/wire_records.h"

namespace Quillfern::Tournaments {

struct TournamentsSerializerFacade
    : Serializer::SerializationFacade<TournamentsSerializerFacade, CommonPersistentData, CachedResourcesData,
                                      Data::Models::LastRequestData, Data::Models::UserTokenData,
                                      TournamentsSavedGameResultsData, TournamentsUiData, TournamentsResponseData,
                                      ApiMigration::TournamentInfoData, ApiMigration::TournamentsMigrationData,
                                      Data::Models::TournamentsEventProgressData, TournamentsRequestData> {
    static constexpr std::string_view FacadeName = "TournamentsSerializerFacade";
};

}  // namespace Quillfern::Tournaments
