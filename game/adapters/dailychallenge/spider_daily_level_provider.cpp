/*
 * GetLevel fetches the month table through the manager and leaves the decisions to FromContent,
 * which checks the day's entry and otherwise draws an id and reports why. Either way the id goes
 * to the fallback's Deal for its cards, so a level is returned in both cases and dcLevelExist
 * tells whether it came from content.
 */
#include "game/adapters/dailychallenge/spider_daily_level_provider.h"

#include <string>
#include <utility>

#include "game/adapters/dailychallenge/harrowdeck_daily_challenges_manager.h"
#include "game/save/level_constants.h"

namespace Harrowdeck::Adapters::DailyChallenge {

SpiderDailyLevelProvider::SpiderDailyLevelProvider(std::shared_ptr<HarrowdeckDailyChallengesManager> manager,
                                                   Core::IGameAnalytics* analytics, Fallback fallback)
    : DailyLevelProvider(std::move(manager), analytics), _fallback(std::move(fallback)) {}

int SpiderDailyLevelProvider::MaxLevelsCount() const {
    return Core::Data::SpiderLevelsConstants::NumOfLevels();
}

std::optional<HarrowdeckDCLevel> SpiderDailyLevelProvider::GetLevel(const Engine::DateTime& date, bool& dcLevelExist) {
    std::optional<std::vector<std::uint8_t>> table;
    // Without a manager the table stays empty and is treated like a missing asset.
    if (_manager) table = _manager->ResourceBytes(date, LevelsAsset);
    return FromContent(date, table, dcLevelExist);
}

int SpiderDailyLevelProvider::DayEntry(const std::vector<std::uint8_t>& table, int day) {
    const auto at = static_cast<std::size_t>(day - 1) * 2;
    // Day 29 needs bytes 56 and 57, so a 28-day table of 56 bytes gives 0. For a day below 1 the
    // unsigned offset may wrap, but it is not used.
    if (day < 1 || at + 1 >= table.size()) return 0;
    // Low byte first: 45 followed by 1 gives 45 + 256 = 301.
    return table[at] | (table[at + 1] << 8);
}

HarrowdeckDCLevel SpiderDailyLevelProvider::FromContent(const Engine::DateTime& date,
                                                        const std::optional<std::vector<std::uint8_t>>& table,
                                                        bool& dcLevelExist) {
    const int count = MaxLevelsCount();
    // Without a random source the fallback id is 1.
    const auto draw = [&] { return _fallback.RandomInclusive ? _fallback.RandomInclusive(1, count) : 1; };
    const auto report = [&](Core::ExceptionReason reason, const std::string& object, const std::string& message) {
        if (_analytics != nullptr) _analytics->SendGameHandledException("dc", reason, object, message);
    };
    int levelId = 0;
    dcLevelExist = false;
    if (table) {
        const int entry = DayEntry(*table, date.Day());
        // 0 is also DayEntry's answer for a short table, so both cases are reported as level_id 0.
        if (entry != 0 && entry <= count) {
            dcLevelExist = true;
            levelId = entry;
        } else {
            levelId = draw();
            report(Core::ExceptionReason::invalid_value, "level_id",
                   "Wrong level_id = " + std::to_string(entry) + ". Level_id must be in range = [1," +
                       std::to_string(count) + "]");
        }
    } else {
        levelId = draw();
        report(Core::ExceptionReason::no_data, LevelsAsset,
               std::string(LevelsAsset) + " in qfr_pack for " + std::to_string(date.Month()) + "_" +
                   std::to_string(date.Year()) + " is null");
    }
    HarrowdeckDCLevel level;
    level.LevelId = levelId;
    // Without a Deal function the level keeps its id but has no cards.
    if (_fallback.Deal) {
        const auto deal = _fallback.Deal(levelId);
        level.CardBytes.assign(deal.begin(), deal.end());
    }
    return level;
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
