#pragma once
// AbstractAwardModel: the common view of a saved award record (a challenge
// cup or an event medal). The fields are public because the record's binary
// declaration names them; code outside the records reads and writes them
// through the properties.

#include <cstdint>

#include "sdk/awards/formats/records/award_data_types.h"

namespace Quillfern::Awards::DataModels {

class AbstractAwardModel {
public:
    AbstractAwardModel(const AbstractAwardModel&) = default;
    AbstractAwardModel& operator=(const AbstractAwardModel&) = default;
    virtual ~AbstractAwardModel() = 0;

    // Award id of the catalog.
    [[nodiscard]] virtual std::uint32_t AwardId() const { return AwardIdField; }
    virtual void SetAwardId(std::uint32_t value) { AwardIdField = value; }
    // The stored kind, as read (a damaged file may hold any number).
    [[nodiscard]] virtual DataTypes::AwardType Type() const {
        return static_cast<DataTypes::AwardType>(AwardTypeField);
    }
    // Throws Core::ArgumentOutOfRangeException for a value that is not an AwardType.
    virtual void SetType(DataTypes::AwardType value);
    // The stored state, as read.
    [[nodiscard]] virtual DataTypes::AwardState State() const {
        return static_cast<DataTypes::AwardState>(AwardStateField);
    }
    // Throws Core::ArgumentOutOfRangeException for a value that is not an AwardState.
    virtual void SetState(DataTypes::AwardState value);
    // Seconds since 1970-01-01 on the local clock.
    [[nodiscard]] virtual std::uint64_t ReceivedTimestamp() const { return ReceivedTimestampField; }
    virtual void SetReceivedTimestamp(std::uint64_t value) { ReceivedTimestampField = value; }
    [[nodiscard]] virtual bool IsWatched() const { return IsWatchedField; }
    virtual void SetIsWatched(bool value) { IsWatchedField = value; }
    [[nodiscard]] virtual bool IsSyncRequired() const { return IsSyncRequiredField; }
    virtual void SetIsSyncRequired(bool value) { IsSyncRequiredField = value; }

    std::uint32_t AwardIdField = 0;
    std::int32_t AwardTypeField = 0;
    std::int32_t AwardStateField = 0;
    std::uint64_t ReceivedTimestampField = 0;
    bool IsWatchedField = false;
    bool IsSyncRequiredField = false;

protected:
    AbstractAwardModel() = default;
};

}  // namespace Quillfern::Awards::DataModels
