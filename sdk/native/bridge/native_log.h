#pragma once
// Log switches of the native calls' tags ("[qapp]", "[utils]", ...). A switch
// only decides whether a log line is formatted; in release builds every
// switch is off.

#include <string_view>

#include "sdk/core/q_log.h"

namespace Quillfern::Native {

inline bool IsLog(std::string_view tag) {
    return Core::QLog::IsLog(tag);
}

}  // namespace Quillfern::Native
