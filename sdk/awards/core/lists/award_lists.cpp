/*
 * Turns the stored awards and the catalog into display lists, counts and tabs. The stored lists
 * pass through HighestWeightFilter, GetAwards hands the result out by tab, and the unwatched
 * counts and SetTabWatched work on that. The HasCollected checks and GetAwardsCountByType scan the
 * stored lists directly, so they also see awards that the filter hides. The lists returned hold
 * pointers into the stored vectors and become invalid when those vectors reallocate or lose
 * elements.
 */
#include "sdk/awards/core/lists/award_lists.h"

#include <algorithm>
#include <charconv>

#include "sdk/awards/core/settings/awards_constants.h"
#include "sdk/awards/formats/records/date_time_extensions.h"

namespace Quillfern::Awards {

using DataTypes::AwardState;

// Counting and marking share this test, so a tab counts 0 once SetTabWatched has run on it.
bool IsUnwatched(const AbstractAwardModel& award) {
    return award.State() == AwardState::Accepted && !award.IsWatched();
}

// One pass keeps a current winner for each set. For A (set 5, weight 1), B (no set) and C (set 5,
// weight 3), C replaces A in its place and the result is C, B. The award's state plays no part: a
// Locked award of higher weight hides an Accepted one of the same set.
template <typename T>
std::vector<T*> AwardLists::HighestWeightFilter(std::vector<T>& awards) const {
    struct SetWinner {
        std::uint32_t setId;
        T* award;
        std::int16_t weight;
    };
    std::vector<SetWinner> winners;  // in order of first appearance
    std::vector<T*> alone;
    // Must iterate by reference, because the addresses of the elements are returned.
    for (T& award : awards) {
        const AwardsCatalogAwardMetaModel* meta = _catalog.ProvideMeta(award.AwardId());
        if (!meta) continue;
        // Set id 0 means that the award belongs to no set, so such awards do not compete with one
        // another.
        if (meta->SetId() == 0) {
            alone.push_back(&award);
            continue;
        }
        auto it =
            std::find_if(winners.begin(), winners.end(), [&](const SetWinner& w) { return w.setId == meta->SetId(); });
        if (it == winners.end()) {
            winners.push_back({meta->SetId(), &award, meta->Weight()});
        } else if (meta->Weight() > it->weight) {
            // Changes the winner in place, so the set keeps the position of its first award.
            it->award = &award;
            it->weight = meta->Weight();
        }
    }
    std::vector<T*> result;
    result.reserve(winners.size() + alone.size());
    for (const auto& w : winners) result.push_back(w.award);
    result.insert(result.end(), alone.begin(), alone.end());
    return result;
}

// The template's body is in this file, so other files can link just the instantiations named here.
template std::vector<AwardChallengeModel*> AwardLists::HighestWeightFilter(std::vector<AwardChallengeModel>&) const;
template std::vector<AwardEventModel*> AwardLists::HighestWeightFilter(std::vector<AwardEventModel>&) const;

std::vector<AwardChallengeModel*> AwardLists::GetChallengesAwards() const {
    if (!_data.ChallengeModels) return {};
    return HighestWeightFilter(*_data.ChallengeModels);
}

std::vector<AwardEventModel*> AwardLists::GetEventsAwards() const {
    if (!_data.EventModels) return {};
    return HighestWeightFilter(*_data.EventModels);
}

// The pointers are copied one by one because a vector of derived pointers does not convert to a
// vector of base pointers. An empty list means a known tab with nothing to show.
std::optional<std::vector<AbstractAwardModel*>> AwardLists::GetAwards(AwardsTabType tab) const {
    std::vector<AbstractAwardModel*> result;
    switch (tab) {
        case AwardsTabType::Challenges:
            for (auto* award : GetChallengesAwards()) result.push_back(award);
            return result;
        case AwardsTabType::Events:
            for (auto* award : GetEventsAwards()) result.push_back(award);
            return result;
        default:
            return std::nullopt;
    }
}

EventAwardsByYears AwardLists::GetCollectedEventAwardsByYears() const {
    EventAwardsByYears years;
    for (AwardEventModel* award : GetEventsAwards()) {
        // Runs after the filter, so a set whose winner is not Accepted adds nothing, even if a
        // lower award of the set is.
        if (award->State() != AwardState::Accepted) continue;
        const int year = Extensions::DateTimeExtensions::ToDateTimeFromUnix(award->ReceivedTimestamp()).Year();
        years[year].push_back(award);
    }
    for (auto& [year, awards] : years) {
        // Stable, so awards with equal time stamps keep their list order.
        std::stable_sort(awards.begin(), awards.end(), [](const AwardEventModel* a, const AwardEventModel* b) {
            return a->ReceivedTimestamp() > b->ReceivedTimestamp();
        });
    }
    return years;
}

// Locked counts for cups, while HasCollectedEventAwards takes Accepted alone.
bool AwardLists::HasCollectedDailyChallengesAwards() const {
    if (!_data.ChallengeModels) return false;
    return std::any_of(_data.ChallengeModels->begin(), _data.ChallengeModels->end(), [&](const auto& award) {
        return (award.State() == AwardState::Accepted || award.State() == AwardState::Locked) &&
               _catalog.ProvideMeta(award.AwardId());
    });
}

bool AwardLists::HasCollectedEventAwards() const {
    if (!_data.EventModels) return false;
    return std::any_of(_data.EventModels->begin(), _data.EventModels->end(), [&](const auto& award) {
        return award.State() == AwardState::Accepted && _catalog.ProvideMeta(award.AwardId());
    });
}

// " +7 " gives 7, while "7a" and "" give -1. A stored "-1" gives -1 too, so callers cannot tell it
// from a missing value.
int AwardLists::UiParam(std::uint32_t awardId, const char* key) const {
    const AwardsCatalogAwardMetaModel* meta = _catalog.ProvideMeta(awardId);
    if (!meta || !meta->uiParams) return -1;
    const auto it = meta->uiParams->find(key);
    if (it == meta->uiParams->end()) return -1;
    // A whole decimal number, as int.Parse takes it: sign allowed, spaces
    // around it allowed, nothing else.
    std::string_view text = it->second;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so `end` must reach the end of
    // the text. A number too large for int sets `error`.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return -1;
    return value;
}

int AwardLists::GetMonthParam(std::uint32_t awardId) const {
    return UiParam(awardId, Constants::DcMonth);
}

int AwardLists::GetYearParam(std::uint32_t awardId) const {
    return UiParam(awardId, Constants::DcYear);
}

int AwardLists::GetAwardsCountByType(const std::string& type) const {
    int count = 0;
    // Generic because the two lists have different element types; an absent list adds nothing.
    const auto countIn = [&](const auto& awards) {
        if (!awards) return;
        for (const auto& award : *awards) {
            if (award.State() != AwardState::Accepted) continue;
            const AwardsCatalogAwardMetaModel* meta = _catalog.ProvideMeta(award.AwardId());
            if (meta && meta->Type() == type) ++count;
        }
    };
    countIn(_data.ChallengeModels);
    countIn(_data.EventModels);
    return count;
}

// OptionsField 3 gives both tabs, 2 gives Events alone and 0 gives none.
std::vector<AwardsTabType> AwardLists::GetAllTabs() const {
    std::vector<AwardsTabType> tabs;
    if (_data.OptionsField & static_cast<std::int32_t>(ActiveOptions::Challenges)) {
        tabs.push_back(AwardsTabType::Challenges);
    }
    if (_data.OptionsField & static_cast<std::int32_t>(ActiveOptions::Events)) tabs.push_back(AwardsTabType::Events);
    return tabs;
}

std::map<AwardsTabType, int> AwardLists::GetAllTabsWithCount(std::vector<AwardsTabType>* tabs) const {
    std::vector<AwardsTabType> all = GetAllTabs();
    std::map<AwardsTabType, int> counts;
    for (AwardsTabType tab : all) counts[tab] = GetUnwatchedCountByTab(tab);
    // Moved out last, since the loop above still needs it. With badges off the tabs remain, with
    // counts of 0.
    if (tabs) *tabs = std::move(all);
    return counts;
}

int AwardLists::GetUnwatchedCountByTab(AwardsTabType tab) const {
    if (!_showNewAwardsBadges) return 0;
    const auto awards = GetAwards(tab);
    if (!awards) return 0;
    return static_cast<int>(
        std::count_if(awards->begin(), awards->end(), [](const AbstractAwardModel* a) { return IsUnwatched(*a); }));
}

// Adds both tabs whatever OptionsField says, so it can exceed the sum of GetAllTabsWithCount.
int AwardLists::GetTotalUnwatched() const {
    if (!_showNewAwardsBadges) return 0;
    return GetUnwatchedCountByTab(AwardsTabType::Challenges) + GetUnwatchedCountByTab(AwardsTabType::Events);
}

// Const, yet it changes the borrowed record through the pointers. Awards hidden by the filter stay
// unwatched, and the badge setting is not consulted. Nothing is saved here.
bool AwardLists::SetTabWatched(AwardsTabType tab) const {
    const auto awards = GetAwards(tab);
    if (!awards) return false;
    bool changed = false;
    for (AbstractAwardModel* award : *awards) {
        if (!IsUnwatched(*award)) continue;
        award->SetIsWatched(true);
        changed = true;
    }
    return changed;
}

}  // namespace Quillfern::Awards
