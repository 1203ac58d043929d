#pragma once
// The content side's records: the content service's answer (container 100),
// the stored answer (container 4) and the cache record (container 6), all in
// the serializer's strict generation. An empty list or map is written with
// the count 0 and read back empty.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"

namespace Quillfern::DailyChallenge {

// One month of content. Content: 16 bytes.
struct DailyChallengeBackendContentModel {
    uint32_t Date = 0;  // the month key
    uint32_t FileId = 0;
    uint32_t AwardId = 0;
    uint32_t UpdatedAt = 0;  // a larger value is newer

    // Orders by year, then month, of Date, both descending (-1 when this
    // entry's month is later). Null compares as equal (0).
    [[nodiscard]] int CompareTo(const DailyChallengeBackendContentModel* other) const;

    friend bool operator==(const DailyChallengeBackendContentModel&,
                           const DailyChallengeBackendContentModel&) = default;
};
QUILL_CLASS(DailyChallengeBackendContentModel, 102, QUILL_FIELD(1, Date), QUILL_FIELD(2, FileId),
            QUILL_FIELD(3, AwardId), QUILL_FIELD(4, UpdatedAt));

// One pack file. Content: 12 bytes plus the text.
struct DailyChallengeBackendFileModel {
    uint32_t FileId = 0;  // also the pack's file name in the cache, in decimal
    std::string Url;      // relative to a CDN base
    uint32_t Crc = 0;     // CRC-32 of the whole pack
    uint32_t UpdatedAt = 0;

    friend bool operator==(const DailyChallengeBackendFileModel&, const DailyChallengeBackendFileModel&) = default;
};
QUILL_CLASS(DailyChallengeBackendFileModel, 103, QUILL_FIELD(1, FileId), QUILL_FIELD(2, Url), QUILL_FIELD(3, Crc),
            QUILL_FIELD(4, UpdatedAt));

// The content service's answer, also the packaged content's description.
struct DailyChallengeBackendResponseModel {
    Serializer::Array<DailyChallengeBackendContentModel> Content;  // one per month
    Serializer::Array<DailyChallengeBackendFileModel> Files;
    Serializer::Array<std::string> Cdn;  // CDN base addresses
    bool IsRepeatable = false;           // a month may use the pack of its calendar month in another year

    // Not stored; filled by PrepareDictionary.
    std::unordered_map<uint32_t, DailyChallengeBackendFileModel> FilesDictionary;       // by FileId
    std::unordered_map<uint32_t, DailyChallengeBackendContentModel> ContentDictionary;  // by Date

    // Builds both lookups from the lists, first of a key winning; both stay
    // empty unless both lists have entries.
    void PrepareDictionary();

    // The stored fields only.
    friend bool operator==(const DailyChallengeBackendResponseModel& a, const DailyChallengeBackendResponseModel& b) {
        return a.Content == b.Content && a.Files == b.Files && a.Cdn == b.Cdn && a.IsRepeatable == b.IsRepeatable;
    }
};
QUILL_CONTAINER(DailyChallengeBackendResponseModel, 100, 101, Generation::StrictV1, QUILL_FIELD(1, Content),
                QUILL_FIELD(2, Files), QUILL_FIELD(3, Cdn), QUILL_FIELD(4, IsRepeatable));

// The stored content answer ("ResourcesManagerData"). Writing it without a
// response fails.
struct DailyChallengeBackendDataModel {
    std::optional<DailyChallengeBackendResponseModel> Response;
    uint32_t ServerTime = 0;   // the service's time of the last answer, 0 when unknown
    std::string ResponseEtag;  // sent back as "If-None-Match"

    friend bool operator==(const DailyChallengeBackendDataModel&, const DailyChallengeBackendDataModel&) = default;
};
QUILL_CONTAINER(DailyChallengeBackendDataModel, 4, 5, Generation::StrictV1, QUILL_FIELD(1, Response),
                QUILL_FIELD(2, ServerTime), QUILL_FIELD(3, ResponseEtag));

// The cache record ("CacheManagerData"). Field id 2 is not used.
struct DailyChallengeCacheManagerDataModel {
    std::map<uint32_t, DailyChallengeBackendFileModel> CachedFiles;       // by FileId: packs present and checked
    std::map<uint32_t, DailyChallengeBackendContentModel> CachedContent;  // by Date: the entry serving each month
    std::map<uint32_t, DailyChallengeBackendContentModel> CachedContentToUpdate;  // newer entries waiting for a pack

    friend bool operator==(const DailyChallengeCacheManagerDataModel&,
                           const DailyChallengeCacheManagerDataModel&) = default;
};
QUILL_CONTAINER(DailyChallengeCacheManagerDataModel, 6, 7, Generation::StrictV1, QUILL_FIELD(1, CachedFiles),
                QUILL_FIELD(3, CachedContent), QUILL_FIELD(4, CachedContentToUpdate));

}  // namespace Quillfern::DailyChallenge
