#pragma once
// The deal of a calendar day. Each day's deal is one record in the content
// pack the daily challenge downloaded for the day's month; when the pack or
// the record is missing or damaged the provider deals a random level of the
// level store instead and reports it, so that every day can be played. No
// cache: every call reads the pack again. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/rules/model/rules_services.h"
#include "game/save/records/packaged_records.h"

namespace Harrowdeck::Adapters::DailyChallenge {

class HarrowdeckDailyChallengesManager;
using Core::Data::HarrowdeckDCLevel;

// A day's record from its bytes: a container 200 whose card bytes hold
// exactly 52 entries. Nothing otherwise, with the decoding error's message
// (empty when it decoded but the cards are not 52) in `error`.
[[nodiscard]] std::optional<HarrowdeckDCLevel> ReadDailyLevelRecord(const std::vector<std::uint8_t>& bytes,
                                                                    std::string& error);

// The base the container binds. It also serves the rules engine's daily deal
// source (`GetLevel(DateTicks)`).
class DailyLevelProvider : public Core::GameDataProvider::IDailyLevelProvider {
public:
    // The level store's deal of a level id, and a uniform integer in [min, max].
    struct Fallback {
        std::function<std::vector<std::uint8_t>(int levelId)> Deal;
        std::function<int(int min, int max)> RandomInclusive;
    };

    DailyLevelProvider(std::shared_ptr<HarrowdeckDailyChallengesManager> manager, Core::IGameAnalytics* analytics);
    ~DailyLevelProvider() override = default;

    [[nodiscard]] virtual int MaxLevelsCount() const { return 0; }
    // The deal of the local calendar date; `dcLevelExist` is true only when
    // it came from the day's content. The base gives none.
    virtual std::optional<HarrowdeckDCLevel> GetLevel(const Engine::DateTime& date, bool& dcLevelExist);

    Core::GameDataProvider::DailyLevel GetLevel(Core::GameDataProvider::DateTicks date) override;

protected:
    std::shared_ptr<HarrowdeckDailyChallengesManager> _manager;
    Core::IGameAnalytics* _analytics;
};

class KlondikeDailyLevelProvider final : public DailyLevelProvider {
public:
    static constexpr int LevelsCount = 10000;

    KlondikeDailyLevelProvider(std::shared_ptr<HarrowdeckDailyChallengesManager> manager,
                               Core::IGameAnalytics* analytics, Fallback fallback);

    [[nodiscard]] int MaxLevelsCount() const override { return LevelsCount; }
    std::optional<HarrowdeckDCLevel> GetLevel(const Engine::DateTime& date, bool& dcLevelExist) override;
    using DailyLevelProvider::GetLevel;

    // The deal of `date` from the asset's bytes, or the fallback deal.
    HarrowdeckDCLevel FromContent(const Engine::DateTime& date, const std::optional<std::vector<std::uint8_t>>& bytes,
                                  bool& dcLevelExist);

private:
    Fallback _fallback;
};

}  // namespace Harrowdeck::Adapters::DailyChallenge
