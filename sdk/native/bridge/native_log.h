#pragma once
// Log switches of the native calls' tags ("[qapp]", "[utils]", ...). A switch
// only decides whether a log line is formatted; in release builds every
// switch is off.

#include <string_view>

namespace Quillfern::Native {

// FIXME: forward to the foundation's QLog.IsLog once it is available; until
// then every tag is off, which is what release builds answer.
inline bool IsLog(std::string_view) { return false; }

}  // namespace Quillfern::Native
