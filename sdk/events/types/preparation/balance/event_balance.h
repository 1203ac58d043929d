#pragma once
// The balance of a preparation event: which levels the player plays, in which
// order, and which decoration items each won level takes off or puts on the
// scene. Read from the event's levels package as container 10 (the whole
// balance, resource "balance" or "balance_<index>") or container 11 (one
// segment, resource "segment<n>" or "segment_<index>_<n>"); kept in the
// event's packages file.
//
// Collections that the validation tells apart when absent are optional: a
// stored count of 0 reads back as absent.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/persistence/serializer/generated_container.h"
#include "sdk/persistence/serializer/record_declaration.h"
#include "sdk/persistence/serializer/serialization_facade.h"

namespace Quillfern::Event::Preparation {

enum class LevelsMode : std::uint8_t { Default = 0, AnyLevel = 1 };
enum class FinishEventMode : std::uint8_t { Default = 0, ByTime = 1 };

// An item or a light of the event's field, as far as the balance check needs it.
struct ItemSetting {
    std::string id;
};

// One level of a segment, in play order.
struct LevelBalance {
    std::string levelId;  // may be empty in AnyLevel mode
    std::uint32_t difficulty = 0;
    Serializer::Array<std::string> hideItemIds;       // leave the field when the reward is granted
    Serializer::Array<std::string> showItemIds;       // appear on the field when the reward is granted
    Serializer::Array<std::string> finalHideItemIds;  // removed at the end of the reward animation
    std::string iconId;

    // A level that names at least one item carries a reward.
    [[nodiscard]] bool HasReward() const;
    bool IsDataValid(bool canLevelIdBeNullOrEmpty, bool isLastLevel, std::string& error) const;
    // Every non-empty item id must name an item or a light of the field;
    // lightingSettings may be null.
    bool IsDataValid(const std::vector<ItemSetting>& itemSettings, const std::vector<ItemSetting>* lightingSettings,
                     std::string& error) const;

    friend bool operator==(const LevelBalance&, const LevelBalance&) = default;
};
QUILL_CLASS(LevelBalance, 12, QUILL_FIELD(1, levelId), QUILL_FIELD(2, difficulty), QUILL_FIELD(3, hideItemIds),
            QUILL_FIELD(4, showItemIds), QUILL_FIELD(5, finalHideItemIds), QUILL_FIELD(6, iconId));

// One reward group: a run of consecutive levels ending at a level with a
// reward (both ends included).
struct RewardInfo {
    RewardInfo(int index, int levelIndexFrom, int levelIndexTo, LevelBalance levelBalance)
        : Index(index), LevelIndexFrom(levelIndexFrom), LevelIndexTo(levelIndexTo), Balance(std::move(levelBalance)) {}
    int Index;
    int LevelIndexFrom;
    int LevelIndexTo;
    LevelBalance Balance;  // the level that ends the group and carries its items
};

// The levels of one player segment. The derived members are not stored and
// are filled by Prepare.
struct SegmentBalance {
    std::optional<Serializer::Array<LevelBalance>> balance;
    std::optional<Serializer::Array<std::string>> startItemIds;

    std::vector<RewardInfo> RewardsInfo;
    std::vector<std::string> StartItemIds;
    bool IsPrepared = false;

    bool IsDataValid(bool canLevelIdBeNullOrEmpty, std::string& error) const;
    bool IsDataValid(const std::vector<ItemSetting>& itemSettings, const std::vector<ItemSetting>* lightingSettings,
                     std::string& error) const;
    // Reward groups and start items; once, and only with a level list.
    void Prepare();
    void PrepareRewardsInfo();
    void PrepareStartItemIds();
    // Index of the first level with that id; -1 when none or the id is empty.
    [[nodiscard]] int GetLevelIndexById(const std::string& levelId) const;
    // The id of the level at the index; empty outside the list.
    [[nodiscard]] std::string GetLevelIdByIndex(int levelIndex) const;
    struct RewardLookup {
        const RewardInfo* Info = nullptr;
        bool IsLast = false;
    };
    [[nodiscard]] RewardLookup GetRewardInfoByLevelIndex(int levelIndex) const;

    // Stored members only.
    friend bool operator==(const SegmentBalance& a, const SegmentBalance& b) {
        return a.balance == b.balance && a.startItemIds == b.startItemIds;
    }
};
QUILL_CONTAINER(SegmentBalance, 11, 11, Generation::V2, QUILL_FIELD(1, balance), QUILL_FIELD(2, startItemIds));

struct EventBalance {
    std::optional<Serializer::Array<SegmentBalance>> segmentsBalance;  // by segment number
    std::uint8_t levelsMode = 0;
    std::uint8_t finishEventMode = 0;

    [[nodiscard]] Preparation::LevelsMode LevelsMode() const {
        return static_cast<Preparation::LevelsMode>(levelsMode);
    }
    [[nodiscard]] Preparation::FinishEventMode FinishEventMode() const {
        return static_cast<Preparation::FinishEventMode>(finishEventMode);
    }
    bool IsDataValid(std::string& error) const;

    friend bool operator==(const EventBalance&, const EventBalance&) = default;
};
QUILL_CONTAINER(EventBalance, 10, 10, Generation::V2, QUILL_FIELD(1, segmentsBalance), QUILL_FIELD(2, levelsMode),
                QUILL_FIELD(3, finishEventMode));

using EventBalanceGeneratedContainer = Serializer::GeneratedContainer<EventBalance>;
using SegmentBalanceGeneratedContainer = Serializer::GeneratedContainer<SegmentBalance>;

class EventBalanceSerializer final
    : public Serializer::SerializationFacade<EventBalanceSerializer, EventBalance, SegmentBalance> {
public:
    static constexpr std::string_view FacadeName = "EventBalanceSerializer";
};

}  // namespace Quillfern::Event::Preparation
