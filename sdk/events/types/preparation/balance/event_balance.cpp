#include "sdk/events/types/preparation/balance/event_balance.h"

#include <algorithm>

#include <fmt/format.h>

namespace Quillfern::Event::Preparation {

namespace {

// Items end in a comma while collected; the last one is cut at the end.
bool Finish(std::string& collected, std::string& error) {
    if (collected.empty()) {
        error.clear();
        return true;
    }
    collected.pop_back();
    error = std::move(collected);
    return false;
}

void CheckIds(const Serializer::Array<std::string>& ids, const char* name, std::string& out) {
    for (size_t k = 0; k < ids.size(); ++k) {
        if (ids[k].empty()) {
            out += fmt::format("{0}_item_{1}_id_null,", name, k);
        }
    }
}

bool Contains(const std::vector<ItemSetting>* settings, const std::string& id) {
    return settings != nullptr &&
           std::any_of(settings->begin(), settings->end(), [&](const ItemSetting& s) { return s.id == id; });
}

void CheckKnownIds(const Serializer::Array<std::string>& ids, const char* name, const std::vector<ItemSetting>& items,
                   const std::vector<ItemSetting>* lights, std::string& out) {
    for (size_t k = 0; k < ids.size(); ++k) {
        if (!ids[k].empty() && !Contains(&items, ids[k]) && !Contains(lights, ids[k])) {
            out += fmt::format("{0}_item_{1}_id_invalid,", name, k);
        }
    }
}

bool InList(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

bool LevelBalance::HasReward() const {
    return !hideItemIds.empty() || !showItemIds.empty() || !finalHideItemIds.empty();
}

bool LevelBalance::IsDataValid(bool canLevelIdBeNullOrEmpty, bool isLastLevel, std::string& error) const {
    std::string out;
    if (!canLevelIdBeNullOrEmpty && levelId.empty()) {
        out += "level_id_null,";
    }
    CheckIds(hideItemIds, "hide", out);
    CheckIds(showItemIds, "show", out);
    if (isLastLevel && hideItemIds.empty() && showItemIds.empty()) {
        out += "last_level_no_items,";
    }
    CheckIds(finalHideItemIds, "final_hide", out);
    return Finish(out, error);
}

bool LevelBalance::IsDataValid(const std::vector<ItemSetting>& itemSettings,
                               const std::vector<ItemSetting>* lightingSettings, std::string& error) const {
    std::string out;
    CheckKnownIds(hideItemIds, "hide", itemSettings, lightingSettings, out);
    CheckKnownIds(showItemIds, "show", itemSettings, lightingSettings, out);
    CheckKnownIds(finalHideItemIds, "final_hide", itemSettings, lightingSettings, out);
    return Finish(out, error);
}

bool SegmentBalance::IsDataValid(bool canLevelIdBeNullOrEmpty, std::string& error) const {
    std::string out;
    if (!balance) {
        out += "balances_null,";
    } else if (balance->empty()) {
        out += "balances_empty,";
    }
    if (balance) {
        const size_t n = balance->size();
        for (size_t i = 0; i < n; ++i) {
            const LevelBalance& level = (*balance)[i];
            std::string levelError;
            if (!level.IsDataValid(canLevelIdBeNullOrEmpty, i + 1 == n, levelError)) {
                out += fmt::format("balance_{0}_{1},", i, levelError);
            }
            if (!canLevelIdBeNullOrEmpty) {
                for (size_t j = i + 1; j < n; ++j) {
                    if ((*balance)[j].levelId == level.levelId) {
                        out += fmt::format("balance_same_level_id_{0}_{1},", i, j);
                    }
                }
            }
        }
    }
    if (startItemIds) {
        for (size_t k = 0; k < startItemIds->size(); ++k) {
            if ((*startItemIds)[k].empty()) {
                out += fmt::format("start_item_id_{0}_empty,", k);
            }
        }
    }
    return Finish(out, error);
}

bool SegmentBalance::IsDataValid(const std::vector<ItemSetting>& itemSettings,
                                 const std::vector<ItemSetting>* lightingSettings, std::string& error) const {
    std::string out;
    if (balance) {
        for (size_t i = 0; i < balance->size(); ++i) {
            std::string levelError;
            if (!(*balance)[i].IsDataValid(itemSettings, lightingSettings, levelError)) {
                out += fmt::format("balance_{0}_{1},", i, levelError);
            }
        }
    }
    return Finish(out, error);
}

void SegmentBalance::Prepare() {
    if (!balance || IsPrepared) {
        return;
    }
    PrepareRewardsInfo();
    PrepareStartItemIds();
    IsPrepared = true;
}

void SegmentBalance::PrepareRewardsInfo() {
    RewardsInfo.clear();
    if (!balance) {
        return;
    }
    int previous = -1;
    for (size_t i = 0; i < balance->size(); ++i) {
        const LevelBalance& level = (*balance)[i];
        if (level.HasReward()) {
            RewardsInfo.emplace_back(static_cast<int>(RewardsInfo.size()), previous + 1, static_cast<int>(i), level);
            previous = static_cast<int>(i);
        }
    }
}

void SegmentBalance::PrepareStartItemIds() {
    StartItemIds.clear();
    if (startItemIds) {
        StartItemIds.assign(startItemIds->begin(), startItemIds->end());
    }
    std::vector<std::string> shown = StartItemIds;
    if (!balance) {
        return;
    }
    for (const LevelBalance& level : *balance) {
        for (const auto* list : {&level.hideItemIds, &level.finalHideItemIds}) {
            for (const std::string& id : *list) {
                if (!InList(shown, id)) {
                    StartItemIds.push_back(id);
                }
            }
        }
        shown.insert(shown.end(), level.showItemIds.begin(), level.showItemIds.end());
    }
}

std::string SegmentBalance::GetLevelIdByIndex(int levelIndex) const {
    if (!balance || levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= balance->size()) return {};
    return (*balance)[static_cast<std::size_t>(levelIndex)].levelId;
}

int SegmentBalance::GetLevelIndexById(const std::string& levelId) const {
    if (!balance || levelId.empty()) {
        return -1;
    }
    for (size_t i = 0; i < balance->size(); ++i) {
        if ((*balance)[i].levelId == levelId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

SegmentBalance::RewardLookup SegmentBalance::GetRewardInfoByLevelIndex(int levelIndex) const {
    if (RewardsInfo.empty()) {
        return {};
    }
    for (size_t g = 0; g < RewardsInfo.size(); ++g) {
        if (RewardsInfo[g].LevelIndexTo >= levelIndex) {
            return {&RewardsInfo[g], g + 1 == RewardsInfo.size()};
        }
    }
    return {&RewardsInfo.back(), true};
}

bool EventBalance::IsDataValid(std::string& error) const {
    std::string out;
    if (levelsMode > 1) {
        out += "wrong_levels_mode,";
    }
    if (finishEventMode > 1) {
        out += "wrong_finish_event_mode,";
    }
    if (segmentsBalance) {
        const bool anyLevel = LevelsMode() == Preparation::LevelsMode::AnyLevel;
        for (size_t s = 0; s < segmentsBalance->size(); ++s) {
            std::string segmentError;
            if (!(*segmentsBalance)[s].IsDataValid(anyLevel, segmentError)) {
                out += fmt::format("segment_{0}_{1},", s, segmentError);
            }
        }
    }
    return Finish(out, error);
}

}  // namespace Quillfern::Event::Preparation
