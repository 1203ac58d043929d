#pragma once
// The Spider deal of a calendar day. A Spider pack carries one asset,
// "levels": the month's table of level ids, one unsigned 16-bit little-endian
// id per day of the month (as many days as the month has in a leap year). A
// missing table, or an id outside the Spider deals in use, gives a random
// Spider deal instead and is reported. No cache. Main thread only. The app
// deals no daily Spider game, so the root does not create one.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/adapters/dailychallenge/daily_level_provider.h"

namespace Harrowdeck::Adapters::DailyChallenge {

class SpiderDailyLevelProvider final : public DailyLevelProvider {
public:
    static constexpr const char* LevelsAsset = "levels";

    SpiderDailyLevelProvider(std::shared_ptr<HarrowdeckDailyChallengesManager> manager, Core::IGameAnalytics* analytics,
                             Fallback fallback);

    // The Spider deals in use.
    [[nodiscard]] int MaxLevelsCount() const override;
    std::optional<HarrowdeckDCLevel> GetLevel(const Engine::DateTime& date, bool& dcLevelExist) override;
    using DailyLevelProvider::GetLevel;

    // The deal of `date` from the month table's bytes, or the fallback deal.
    HarrowdeckDCLevel FromContent(const Engine::DateTime& date, const std::optional<std::vector<std::uint8_t>>& table,
                                  bool& dcLevelExist);
    // The table's id for the day (1-based), or 0 when the table is shorter.
    [[nodiscard]] static int DayEntry(const std::vector<std::uint8_t>& table, int day);

private:
    Fallback _fallback;
};

}  // namespace Harrowdeck::Adapters::DailyChallenge
