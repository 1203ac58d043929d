#pragma once
// The status-bar look that windows declare.

#include <cstdint>

namespace Quillfern::Core {

enum class StatusBarStyle : std::int32_t { Default = 0, Light = 1, Dark = 2 };

}  // namespace Quillfern::Core
