/*
 * Turns a daily challenge date into a level id and its cards. The Klondike provider asks the
 * manager for the date's resource bytes, decodes them and checks the deal's size; when any of that
 * fails it builds a fallback level and reports the failure to analytics. The overload taking ticks
 * converts the date and repacks the result for the game's data provider.
 */
#include "game/adapters/dailychallenge/daily_level_provider.h"

#include <utility>

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/save/records/record_codecs.h"
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"

namespace Harrowdeck::Adapters::DailyChallenge {

namespace {

constexpr std::size_t DealCards = 52;

Engine::DateTime ToDateTime(Core::GameDataProvider::DateTicks date) {
    int year = 1;
    int month = 1;
    int day = 1;
    date.ToDate(year, month, day);
    return Engine::DateTime(year, month, day);
}

}  // namespace

// Fails in two ways that the caller can tell apart: a record that cannot be decoded leaves the
// serializer's message in error, while one that decodes with a wrong number of cards, say 51,
// returns nothing and leaves error empty.
std::optional<HarrowdeckDCLevel> ReadDailyLevelRecord(const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::optional<HarrowdeckDCLevel> record;
    Quillfern::Serializer::SerializerError failure;
    error.clear();
    if (!Quillfern::Serializer::GeneratedContainer<HarrowdeckDCLevel>::DeserializeContainerSafe(bytes, record,
                                                                                                failure) ||
        !record) {
        error = failure.Message;
        return std::nullopt;
    }
    if (record->CardBytes.size() != DealCards) return std::nullopt;
    return record;
}

DailyLevelProvider::DailyLevelProvider(std::shared_ptr<HarrowdeckDailyChallengesManager> manager,
                                       Core::IGameAnalytics* analytics)
    : _manager(std::move(manager)), _analytics(analytics) {}

std::optional<HarrowdeckDCLevel> DailyLevelProvider::GetLevel(const Engine::DateTime&, bool& dcLevelExist) {
    dcLevelExist = false;
    return std::nullopt;
}

Core::GameDataProvider::DailyLevel DailyLevelProvider::GetLevel(Core::GameDataProvider::DateTicks date) {
    bool exists = false;
    const auto level = GetLevel(ToDateTime(date), exists);
    // No level becomes a default DailyLevel, so callers of this overload get no separate flag.
    if (!level) return {};
    return {level->LevelId, std::vector<std::uint8_t>(level->CardBytes.begin(), level->CardBytes.end())};
}

KlondikeDailyLevelProvider::KlondikeDailyLevelProvider(std::shared_ptr<HarrowdeckDailyChallengesManager> manager,
                                                       Core::IGameAnalytics* analytics, Fallback fallback)
    : DailyLevelProvider(std::move(manager), analytics), _fallback(std::move(fallback)) {}

std::optional<HarrowdeckDCLevel> KlondikeDailyLevelProvider::GetLevel(const Engine::DateTime& date,
                                                                      bool& dcLevelExist) {
    const auto asset = Quillfern::DailyChallenge::DailyChallengeResourcesProvider::LevelAssetName(date);
    std::optional<std::vector<std::uint8_t>> bytes;
    // Without a manager bytes stays empty, and FromContent then takes the fallback path.
    if (_manager) bytes = _manager->ResourceBytes(date, asset);
    return FromContent(date, bytes, dcLevelExist);
}

// Returns a level in every case; dcLevelExist is what tells the date's own level (true) from a
// fallback (false).
HarrowdeckDCLevel KlondikeDailyLevelProvider::FromContent(const Engine::DateTime& date,
                                                          const std::optional<std::vector<std::uint8_t>>& bytes,
                                                          bool& dcLevelExist) {
    std::string error;
    if (bytes) {
        if (auto record = ReadDailyLevelRecord(*bytes, error)) {
            dcLevelExist = true;
            return *record;
        }
    }
    dcLevelExist = false;
    // The random range includes both ends, from 1 to MaxLevelsCount(); without a random source the
    // id is 1.
    const int levelId = _fallback.RandomInclusive ? _fallback.RandomInclusive(1, MaxLevelsCount()) : 1;
    HarrowdeckDCLevel level;
    level.LevelId = levelId;
    if (_fallback.Deal) {
        const auto deal = _fallback.Deal(levelId);
        level.CardBytes.assign(deal.begin(), deal.end());
    }
    const auto asset = Quillfern::DailyChallenge::DailyChallengeResourcesProvider::LevelAssetName(date);
    // Sent for each fallback, whether the bytes were absent or unusable. For March 2026 with a
    // 51-card record the text has "3_2026" and ends in "ex nine", because error is empty there.
    if (_analytics != nullptr)
        _analytics->SendGameHandledException("dc", Core::ExceptionReason::no_data, asset,
                                             asset + " contents in qfr_pack for " + std::to_string(date.Month()) + "_" +
                                                 std::to_string(date.Year()) + " is null, ex " +
                                                 (error.empty() ? std::string("nine") : error));
    return level;
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
