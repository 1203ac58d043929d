#pragma once
// A service the game scene's parts look up once: bound in the project's
// container or a registered scene container, or null. Does not bring the
// project context up.

#include <memory>

#include "sdk/core/project_context.h"

namespace Harrowdeck::App {

template <typename T>
std::shared_ptr<T> FindService() {
    std::shared_ptr<T> found;
    Quillfern::Core::ProjectContext::TryGetInstance(found);
    return found;
}

}  // namespace Harrowdeck::App
