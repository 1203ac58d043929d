#pragma once
// The SDK's names for the engine's result type (engine/core/result.h), so
// that SDK and game code keeps writing Core::Result<T> and Core::Error.

#include "engine/core/result.h"

namespace Quillfern::Core {

using Error = ::Engine::Error;
template <typename T>
using Result = ::Engine::Result<T>;

}  // namespace Quillfern::Core
