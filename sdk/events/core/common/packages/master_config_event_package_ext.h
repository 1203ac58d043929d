#pragma once
// Look-ups and equality of package records. A missing container (null) has
// no packages; two missing records are equal.

#include <vector>

#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

struct MasterConfigEventPackageExt {
    // The first package of the type, or null.
    [[nodiscard]] static const MasterConfigEventPackage* GetPackage(
        const std::vector<MasterConfigEventPackage>* packages, EventPackageType type);
    [[nodiscard]] static const MasterConfigEventPackage* GetPackage(
        const std::vector<MasterConfigEventPackage>* packages, std::uint32_t type);
    // Every field agrees (the url as exact text).
    [[nodiscard]] static bool IsEquals(const MasterConfigEventPackage* a, const MasterConfigEventPackage* b);
};

}  // namespace Quillfern::Events::Core
