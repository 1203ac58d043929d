#pragma once
// AwardLists: the stored awards as the trophy room lists and counts them.
// Only awards that the catalog knows are listed or counted; of the awards
// of one catalog set only the best (highest weight) one. Everything is
// computed afresh from the stored lists and the catalog on each call.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/awards/core/lists/i_awards_catalog_lookup.h"
#include "sdk/awards/formats/records/awards_data_model.h"

namespace Quillfern::Awards {

using DataModels::AbstractAwardModel;
using DataModels::AwardChallengeModel;
using DataModels::AwardEventModel;
using DataModels::AwardsDataModel;
using DataTypes::AwardsTabType;

// Event awards by calendar year of their award time, newest year first.
using EventAwardsByYears = std::map<int, std::vector<AwardEventModel*>, std::greater<int>>;

class AwardLists {
public:
    // Borrows the record and the catalog for the life of this object.
    // `showNewAwardsBadges` off makes every unwatched count 0.
    AwardLists(AwardsDataModel& data, const IAwardsCatalogLookup& catalog, bool showNewAwardsBadges)
        : _data(data), _catalog(catalog), _showNewAwardsBadges(showNewAwardsBadges) {}

    // The awards to show of `awards`: unknown ids dropped; of each catalog
    // set the highest weight (the earlier on a tie), in the order in which
    // the sets first appear; then the set-less awards in list order.
    template <typename T>
    [[nodiscard]] std::vector<T*> HighestWeightFilter(std::vector<T>& awards) const;

    [[nodiscard]] std::vector<AwardChallengeModel*> GetChallengesAwards() const;
    [[nodiscard]] std::vector<AwardEventModel*> GetEventsAwards() const;
    // The display list of a tab; none for a tab other than the two.
    [[nodiscard]] std::optional<std::vector<AbstractAwardModel*>> GetAwards(AwardsTabType tab) const;
    // The listed Accepted event awards by year, each year newest first.
    [[nodiscard]] EventAwardsByYears GetCollectedEventAwardsByYears() const;

    // Some cup the catalog knows is Accepted or Locked.
    [[nodiscard]] bool HasCollectedDailyChallengesAwards() const;
    // Some event award the catalog knows is Accepted.
    [[nodiscard]] bool HasCollectedEventAwards() const;
    // The catalog's "dc_month" / "dc_year" of the award as a number; -1 when
    // the award has no description, the key is missing or not a number.
    [[nodiscard]] int GetMonthParam(std::uint32_t awardId) const;
    [[nodiscard]] int GetYearParam(std::uint32_t awardId) const;
    // The number of Accepted awards (cups and event awards) whose catalog
    // type is exactly `type`.
    [[nodiscard]] int GetAwardsCountByType(const std::string& type) const;

    // The tabs of the stored options: Challenges (bit 1), then Events (bit 2).
    [[nodiscard]] std::vector<AwardsTabType> GetAllTabs() const;
    // Each tab of GetAllTabs with its unwatched count; `tabs`, when given,
    // receives GetAllTabs.
    [[nodiscard]] std::map<AwardsTabType, int> GetAllTabsWithCount(std::vector<AwardsTabType>* tabs = nullptr) const;
    // Listed awards of the tab that are Accepted and not watched.
    [[nodiscard]] int GetUnwatchedCountByTab(AwardsTabType tab) const;
    [[nodiscard]] int GetTotalUnwatched() const;
    // Marks the tab's unwatched listed awards watched; true when any changed.
    bool SetTabWatched(AwardsTabType tab) const;

private:
    [[nodiscard]] int UiParam(std::uint32_t awardId, const char* key) const;

    AwardsDataModel& _data;
    const IAwardsCatalogLookup& _catalog;
    bool _showNewAwardsBadges;
};

// An award counts as new for the badges: Accepted and not watched.
[[nodiscard]] bool IsUnwatched(const AbstractAwardModel& award);

}  // namespace Quillfern::Awards
