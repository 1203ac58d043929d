/*
 * Builds fixed records of the service bodies and the two saved roots for round-trip checks and
 * similar uses. Each function returns a new record by value and shares no state, so a caller may
 * change its copy freely. The values are picked to expose encoding slips: negative numbers,
 * numbers with the top bit set, non-ASCII text, and optional fields both present and absent. Some
 * samples reuse the ids of others, so that they can be used as a pair.
 */
#pragma once
// Records of every awards container with every field set, for tests,
// benchmarks and fuzz seeds.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "sdk/awards/formats/containers/awards_catalog_models.h"
#include "sdk/awards/formats/containers/awards_migration_models.h"
#include "sdk/awards/formats/containers/user_awards_models.h"
#include "sdk/awards/formats/records/awards_data_model.h"
#include "sdk/awards/formats/records/awards_sync_data.h"

namespace Quillfern::Awards::Testing {

using namespace AwardsSystem::RequestsModels;
using AwardsSystem::UserAwardsResponseAwardModel;
using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using DataModels::AwardsDataModel;
using DataModels::AwardsSyncData;

inline AwardsCatalogRequestModel SampleCatalogRequest() {
    AwardsCatalogRequestModel request;
    request.Ab() = {"group_a", "group_b"};
    return request;
}

inline AwardsMigrationRequestModel SampleMigrationRequest() {
    AwardsMigrationRequestModel request;
    request.legacy_awards_ids = StringArray{"0120", "spring_event"};
    return request;
}

inline AwardsCatalogResponseModel SampleCatalog() {
    AwardsCatalogResponseModel catalog;
    catalog.cdn = StringArray{"https://cdn-a.example/", "https://cdn-b.example/"};
    AwardsCatalogResponseAwardModel entry;
    entry.res = "awards/dc_0321";
    // The first value is above the signed 32-bit range and the second has four different bytes, so
    // a wrong sign or byte order changes the result (0x01020304 swapped is 0x04030201).
    entry.crc = Serializer::Array<std::uint32_t>{0xDEADBEEF, 0x01020304};
    entry.version = 3;
    AwardsCatalogAwardMetaModel meta;
    meta.award_id = 4001;
    meta.set_id = 7;
    meta.weight = -2;
    meta.type = "dc";
    // The umlaut takes two bytes in UTF-8, so a length counted in characters (4) differs from one
    // counted in bytes (5).
    meta.localization = StringDictionary{{"title", "März"}};
    meta.uiParams = StringDictionary{{"dc_month", "3"}, {"dc_year", "2021"}};
    entry.meta = meta;
    catalog.content = Serializer::Array<AwardsCatalogResponseAwardModel>{entry};
    return catalog;
}

inline UserAwardsResponseModel SampleUserAwards() {
    UserAwardsResponseModel answer;
    // The cup leaves additional_params unset while the medal fills it, so one array covers both
    // the absent and the present form.
    UserAwardsResponseAwardModel cup;
    cup.id = 11;
    cup.type = "dc";
    cup.obtained_at = 1'700'000'000;
    UserAwardsResponseAwardModel medal;
    medal.id = 12;
    medal.type = "liveops";
    // Does not fit a signed 64-bit number, and cut to 32 bits it would read as 1.
    medal.obtained_at = 0xFFFF'FFFF'0000'0001ULL;
    medal.additional_params = AwardsSystem::AwardParams{{1, 200}, {2, 3}};
    answer.awards = Serializer::Array<UserAwardsResponseAwardModel>{cup, medal};
    answer.timestamp = -5;
    return answer;
}

inline UserClaimedAwardsModel SampleClaimed() {
    UserClaimedAwardsModel claimed;
    UserClaimedAwardModel medal;
    medal.id = 99;
    medal.obtained_at = 1'650'000'000;
    medal.additional_params = AwardsSystem::AwardParams{{1, 100}};
    // The first entry has id 5, time 6 and no parameters; the second carries them.
    claimed.awards = Serializer::Array<UserClaimedAwardModel>{UserClaimedAwardModel{5, 6, std::nullopt}, medal};
    return claimed;
}

inline AwardsMigrationResponseModel SampleMigration() {
    AwardsMigrationResponseModel answer;
    // Answers exactly the two ids that SampleMigrationRequest asks for.
    answer.awards = Serializer::Array<AwardsMigrationResponseAwardModel>{{501, "0120"}, {502, "spring_event"}};
    return answer;
}

inline AwardsDataModel SampleData() {
    AwardsDataModel data;
    data.VersionStr = "2.2.0";
    data.SetOptions(ActiveOptions::Challenges | ActiveOptions::Events);
    data.IsChallengesMigrated = true;
    data.IsDataMigratedFromLegacy = true;
    data.IsDataMigratedToAwardsApi = true;
    data.TotalUnwatched = 3;
    AwardChallengeModel cup;
    cup.SetAwardId(4001);
    cup.SetType(DataTypes::AwardType::Challenge);
    cup.SetState(DataTypes::AwardState::Locked);
    cup.SetIsSyncRequired(true);
    AwardEventModel medal;
    medal.SetAwardId(4002);
    medal.SetType(DataTypes::AwardType::Event);
    medal.SetState(DataTypes::AwardState::Accepted);
    medal.SetReceivedTimestamp(1'700'000'123);
    medal.SetIsWatched(true);
    medal.AdditionalParams = std::map<std::uint16_t, std::uint32_t>{{1, 200}, {2, 3}};
    data.ChallengeModels = std::vector<AwardChallengeModel>{cup};
    data.EventModels = std::vector<AwardEventModel>{medal};
    return data;
}

inline AwardsSyncData SampleSync() {
    AwardsSyncData sync;
    sync.ChallengeAwardsDict = std::map<std::uint32_t, std::uint64_t>{{4001, 1'700'000'000}};
    // Award 4002 has the same id and time as the event award in SampleData.
    sync.EventAwardsDict = std::map<std::uint32_t, std::uint64_t>{{4002, 1'700'000'123}, {4003, 7}};
    return sync;
}

}  // namespace Quillfern::Awards::Testing
