/*
 * Stores kind and state as plain numbers after a range check that throws before the assignment, so
 * a refused value leaves the record unchanged.
 */
#include "sdk/awards/formats/records/abstract_award_model.h"

namespace Quillfern::Awards::DataModels {

// Although pure virtual, it needs this body because derived destructors call it.
AbstractAwardModel::~AbstractAwardModel() = default;

void AbstractAwardModel::SetType(DataTypes::AwardType value) {
    AwardTypeField = static_cast<std::int32_t>(DataTypes::ToAwardType(static_cast<std::int32_t>(value)));
}

void AbstractAwardModel::SetState(DataTypes::AwardState value) {
    AwardStateField = static_cast<std::int32_t>(DataTypes::ToAwardState(static_cast<std::int32_t>(value)));
}

}  // namespace Quillfern::Awards::DataModels
