#pragma once
// The records older versions of the daily-challenge module kept as JSON in
// the preference store, and their JSON readers and writer. Maps keep the
// order the JSON object stored them in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/dailychallenge/records/daily_challenge_content.h"

namespace Quillfern::DailyChallenge {

// Entries in stored order; a later entry with the same key stays a separate entry.
template <typename T>
using OrderedEntries = std::vector<std::pair<std::string, T>>;

class DailyChallengeMonthData {
public:
    DailyChallengeMonthData() = default;
    DailyChallengeMonthData(std::string key, std::vector<float> days);
    DailyChallengeMonthData(std::string key, int numberOfDays);

    std::string Key;
    bool IsAwardReceived = false;
    bool IsCompletedMonth = false;
    std::optional<std::vector<float>> _days;

    // The number of days, -1 without a day list.
    [[nodiscard]] int Count() const;
    // 1-based; -1 outside the list.
    [[nodiscard]] float GetDay(int day) const;
    // 1-based; ignored outside the list.
    void SetDay(int day, float value);
    // The first day of the key's month; nothing when the key does not parse.
    [[nodiscard]] std::optional<Engine::DateTime> GetDateFromKey() const;
    // Month, then year; nothing when the key does not parse.
    [[nodiscard]] std::optional<std::pair<int, int>> GetDateAsArray() const;
};

struct DailyChallengeCommonData {
    std::string InstallDateRaw;
    std::string FirstMonthRaw;
    bool IsTutorialShown = false;
    bool IsCompletedFileMigrationFor270 = false;
    bool IsCompletedCacheMigrationFor280 = false;
    bool IsCompletedCacheMigrationFor300 = false;
    OrderedEntries<DailyChallengeMonthData> Months;
};

struct DailyChallengeLegacyPackToUpdate {
    std::string OriginalPackPath;
    std::string CurrentPackPath;
    std::string UpdatedAt;
    std::string DcPath;
    uint32_t AwardId = 0;
};

struct CacheManagerContent {
    CacheManagerContent() = default;
    CacheManagerContent(std::string dcPath, std::string updatedAt, uint32_t crc)
        : DcPath(std::move(dcPath)), UpdatedAt(std::move(updatedAt)), Crc(crc) {}
    std::string DcPath;
    std::string UpdatedAt;
    uint32_t Crc = 0;
};

struct CacheManagerContentToUpdate {
    CacheManagerContent Content;
    std::string OriginalPackPath;
    std::string CurrentPackPath;
};

// A map that is absent in the JSON stays nothing.
struct DailyChallengeLegacyCacheManagerData {
    std::optional<OrderedEntries<DailyChallengeContent>> DailyChallengeContents =
        OrderedEntries<DailyChallengeContent>{};
    std::optional<OrderedEntries<DailyChallengeLegacyPackToUpdate>> PacksToUpdates =
        OrderedEntries<DailyChallengeLegacyPackToUpdate>{};
    std::optional<OrderedEntries<CacheManagerContent>> CacheManagerContents = OrderedEntries<CacheManagerContent>{};
    std::optional<OrderedEntries<CacheManagerContentToUpdate>> CacheManagerContentsToUpdate =
        OrderedEntries<CacheManagerContentToUpdate>{};
};

struct ResourceManagerData {
    std::string ConfigHash;
    std::string CdnHash;
    std::string ContentHash;
    std::optional<std::vector<DailyChallengeContent>> Content;
    std::vector<std::string> Cdn;
};

// "<month>_<year>" (both 32-bit decimal numbers) as month and year; nothing
// for any other text. The month is not range-checked here.
[[nodiscard]] std::optional<std::pair<int, int>> ParseMonthKey(std::string_view key);

// Readers throw std::invalid_argument (with the JSON library's message) for
// text that is not JSON of the record's shape.
[[nodiscard]] DailyChallengeCommonData ReadCommonData(std::string_view json);
[[nodiscard]] DailyChallengeLegacyCacheManagerData ReadLegacyCacheManagerData(std::string_view json);
[[nodiscard]] ResourceManagerData ReadResourceManagerData(std::string_view json);
[[nodiscard]] std::string WriteCommonData(const DailyChallengeCommonData& data);

}  // namespace Quillfern::DailyChallenge
