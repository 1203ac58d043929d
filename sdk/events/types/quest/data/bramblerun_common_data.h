#pragma once
// The module-wide records of the quest: the common data (container 1,
// "common_data": the events the module knows and the module flags) and the
// finished events (container 2, "finish_data"), with each event's meta
// record and its packages. MasterConfigEventPackage is the framework's own
// record (class 4) and is stored exactly as the framework stores it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/quest/data/bramblerun_constants.h"

namespace Quillfern::Events::Bramblerun {

using Core::MasterConfigEventPackage;

enum class BramblerunGeneralState : std::uint8_t { Idle = 0, Active = 1, Finished = 2 };
enum class BramblerunFinishReason : std::uint8_t { None = 0, Timeout = 1, Complete = 2 };

struct BramblerunGeneralStateExt {
    static bool IsActive(BramblerunGeneralState state) { return state == BramblerunGeneralState::Active; }
    static bool IsFinished(BramblerunGeneralState state) { return state == BramblerunGeneralState::Finished; }
};

// Bits of BramblerunEventMetaData::Flags.
enum class BramblerunEventFlags : std::uint64_t {
    None = 0,
    ConditionsPassed = 1,
    RemovedFromConfig = 2,
    SegmentSelected = 4,
    BalanceApplied = 8,
    Terminated = 16,
    RewardsApplied = 32,
    LastChangeUsed = 64,
    BannerShown = 1024,
    BannerShownWithReadyResources = 2048,
    BannerShownAfterFinish = 4096,
    BannerDisappearShown = 8192,
    ScreenShown = 1048576,
    FinishPopupShown = 2097152,
    WidgetCompletedStateShown = 4194304,
};

// Bits of BramblerunCommonData::Flags.
enum class BramblerunCommonFlags : std::uint64_t { None = 0, TutorialShown = 1, WelcomePopupShown = 2 };

struct BramblerunEventPackagesData {
    std::optional<Serializer::Array<MasterConfigEventPackage>> Current;  // in use now
    std::optional<std::vector<MasterConfigEventPackage>> Update;         // downloaded, waiting to replace them

    friend bool operator==(const BramblerunEventPackagesData&, const BramblerunEventPackagesData&) = default;
};
QUILL_CLASS(BramblerunEventPackagesData, Constants::DataModel::BramblerunEventPackagesDataClassId,
            QUILL_FIELD(1, Current), QUILL_FIELD(2, Update));

// What the module remembers of one event. PackagesData must be present when
// the record is written.
struct BramblerunEventMetaData {
    std::uint32_t EventId = 0;
    std::uint32_t StartDate = 0;  // unix seconds of the application clock
    std::uint32_t Duration = 0;   // seconds
    std::uint8_t GeneralState = 0;
    std::uint64_t Flags = 0;
    std::uint8_t FinishReason = 0;
    std::uint32_t MarkedFinishedDate = 0;  // when marked removed from the configuration; 0: not
    std::string AnalyticsId;
    std::uint8_t Segment = 0;  // 0: the default segment
    std::optional<BramblerunEventPackagesData> PackagesData;

    [[nodiscard]] BramblerunEventFlags FlagsEnum() const { return static_cast<BramblerunEventFlags>(Flags); }
    [[nodiscard]] BramblerunGeneralState GeneralStateEnum() const {
        return static_cast<BramblerunGeneralState>(GeneralState);
    }
    [[nodiscard]] BramblerunFinishReason FinishReasonEnum() const {
        return static_cast<BramblerunFinishReason>(FinishReason);
    }
    // True when every bit of `flags` is set.
    [[nodiscard]] bool HasFlag(BramblerunEventFlags flags) const {
        const auto bits = static_cast<std::uint64_t>(flags);
        return (Flags & bits) == bits;
    }
    void SetFlag(BramblerunEventFlags flag, bool on) {
        const auto bits = static_cast<std::uint64_t>(flag);
        Flags = on ? (Flags | bits) : (Flags & ~bits);
    }
    // Sets RemovedFromConfig when asked and stamps MarkedFinishedDate with
    // the application clock's now. Saves nothing.
    void TransformToFinished(bool isRemovedFromConfig);
    // Clears RemovedFromConfig and MarkedFinishedDate. Saves nothing.
    void TransformToActual();

    friend bool operator==(const BramblerunEventMetaData&, const BramblerunEventMetaData&) = default;
};
QUILL_CLASS(BramblerunEventMetaData, Constants::DataModel::BramblerunEventMetaDataClassId, QUILL_FIELD(1, EventId),
            QUILL_FIELD(2, StartDate), QUILL_FIELD(3, Duration), QUILL_FIELD(4, GeneralState), QUILL_FIELD(5, Flags),
            QUILL_FIELD(6, FinishReason), QUILL_FIELD(7, MarkedFinishedDate), QUILL_FIELD(8, AnalyticsId),
            QUILL_FIELD(9, Segment), QUILL_FIELD(10, PackagesData));

struct BramblerunCommonData {
    std::string Version;  // module version that last wrote the file; empty: absent
    std::optional<std::vector<BramblerunEventMetaData>> CachedEvents;
    std::optional<std::vector<BramblerunEventMetaData>> PreRemovedEvents;
    std::uint64_t Flags = 0;  // BramblerunCommonFlags

    friend bool operator==(const BramblerunCommonData&, const BramblerunCommonData&) = default;
};
QUILL_CONTAINER(BramblerunCommonData, Constants::DataModel::BramblerunCommonDataContainerId,
                Constants::DataModel::BramblerunCommonDataClassId, Generation::V2, QUILL_FIELD(1, Version),
                QUILL_FIELD(2, CachedEvents), QUILL_FIELD(3, PreRemovedEvents), QUILL_FIELD(4, Flags));

struct BramblerunFinishData {
    std::optional<std::vector<BramblerunEventMetaData>> FinishedEvents;  // terminated events

    friend bool operator==(const BramblerunFinishData&, const BramblerunFinishData&) = default;
};
QUILL_CONTAINER(BramblerunFinishData, Constants::DataModel::BramblerunFinishDataContainerId,
                Constants::DataModel::BramblerunFinishDataClassId, Generation::V2, QUILL_FIELD(1, FinishedEvents));

using BramblerunCommonDataGeneratedContainer = Serializer::GeneratedContainer<BramblerunCommonData>;
using BramblerunFinishDataGeneratedContainer = Serializer::GeneratedContainer<BramblerunFinishData>;

}  // namespace Quillfern::Events::Bramblerun
