/*
 * Builds the record's JSON text by hand, without a codec.
 */
#include "sdk/dailychallenge/resources/package_fallback_data.h"

namespace Quillfern::DailyChallenge {

std::string PackageFallbackData::ToString() const {
    // The inner text goes in unquoted and unescaped, so it must itself be valid JSON.
    return "{\"FileId\":" + std::to_string(FileId) +
           ",\"InternalFallBackData\":" + (InternalFallBackData ? InternalFallBackData->ToString() : "null") + "}";
}

}  // namespace Quillfern::DailyChallenge
