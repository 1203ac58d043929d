#pragma once
// The deal packages' constants: how many Klondike and Spider deals exist and
// are in use, the Spider level-number runs by suit count, and the suit count
// of a saved Spider deal; the Spider daily challenge's level list.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core::Data {

class IHarrowdeckAbGroups;

struct KlondikeLevelsConstants {
    static constexpr const char* LevelsQfrName = "KlondikeLevels";
    static constexpr std::int32_t DefaultNumOfLevels = 10000;
    static constexpr std::int32_t TotalNumOfLevel = 27335;
};

class SpiderLevelsConstants {
public:
    static constexpr const char* LevelsQfrName = "SpiderLevels";
    static constexpr std::int32_t Total1SuitsLevels = 14000;
    static constexpr std::int32_t Total2SuitsLevels = 2322;
    static constexpr std::int32_t Total4SuitsLevels = 1281;
    static constexpr std::int32_t DefaultNumOf1SuitsLevels = 6000;
    static constexpr std::int32_t DefaultNumOf2SuitsLevels = 1822;
    static constexpr std::int32_t DefaultNumOf4SuitsLevels = 781;
    static constexpr std::int32_t TotalDefaultLevels = 8603;
    static constexpr std::int32_t MoreDealsNumOf1SuitsLevels = 8000;
    static constexpr std::int32_t MoreDealsNumOf2SuitsLevels = 500;
    static constexpr std::int32_t MoreDealsNumOf4SuitsLevels = 500;

    // The A/B groups to decide from, given by the composition root once they
    // are read.
    static void UseAbGroups(std::shared_ptr<const IHarrowdeckAbGroups> groups);
    // Decided once per process from the deals A/B groups (either "on"); while
    // no A/B groups are given the answer is false and asked again next time.
    static bool IsMoreDeals();
    static std::int32_t NumOf1SuitsLevelsUsed();
    static std::int32_t NumOf2SuitsLevelsUsed();
    static std::int32_t NumOf4SuitsLevelsUsed();
    static std::int32_t NumOfLevels();

    // The suit count of a level number (from 1) by the package's six runs.
    static SuitsMode GetSuits(std::int32_t levelNumber);
    // "1_suits", "2_suits" or "4_suits".
    static std::string GetSuitsString(std::int32_t levelNumber);
    // Four suits seen: Suits4 (at once); exactly two: Suits2; else Suits1.
    static SuitsMode GetSuitsModeFromSerializedCards(std::span<const std::int32_t> serializedCards);

    // For tests: forget the given groups and the cached A/B decision.
    static void ResetForTests();
};

// The level numbers of the Spider daily challenge, one per day in the
// asset's order; `Fill` replaces the whole list.
class SpiderDailyChallengeConfig {
public:
    [[nodiscard]] const std::vector<std::uint16_t>& LevelsIds() const { return _levelsIds; }
    void Fill(std::vector<std::uint16_t> ids) { _levelsIds = std::move(ids); }

private:
    std::vector<std::uint16_t> _levelsIds;
};

}  // namespace Harrowdeck::Core::Data
