#pragma once
// The error record of a failed pack download: the pack's id and the
// failure of its request. Code 0; its text is the JSON of its fields.

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/core/fallback_data.h"

namespace Quillfern::DailyChallenge {

class PackageFallbackData final : public Core::IFallbackData {
    QF_TYPE(PackageFallbackData, Core::IFallbackData);
    uint32_t FileId = 0;
    std::shared_ptr<Core::ServerFallbackData> InternalFallBackData;
    [[nodiscard]] int Code() const override { return 0; }
    [[nodiscard]] std::string ToString() const override;
};

}  // namespace Quillfern::DailyChallenge
