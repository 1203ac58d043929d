/*
 * Scans a caller-owned vector for the first record of a type and compares records null-aware; the
 * enum look-up casts and forwards to the numeric one.
 */
#include "sdk/events/core/common/packages/master_config_event_package_ext.h"

namespace Quillfern::Events::Core {

const MasterConfigEventPackage* MasterConfigEventPackageExt::GetPackage(
    const std::vector<MasterConfigEventPackage>* packages, EventPackageType type) {
    return GetPackage(packages, static_cast<std::uint32_t>(type));
}

const MasterConfigEventPackage* MasterConfigEventPackageExt::GetPackage(
    const std::vector<MasterConfigEventPackage>* packages, std::uint32_t type) {
    if (packages == nullptr) return nullptr;
    // The result points into the vector, so it dies with it or when the vector reallocates.
    for (const auto& package : *packages)
        if (package.PackageType == type) return &package;
    return nullptr;
}

bool MasterConfigEventPackageExt::IsEquals(const MasterConfigEventPackage* a, const MasterConfigEventPackage* b) {
    // One null gives false, and neither pointer is dereferenced.
    if (a == nullptr || b == nullptr) return a == b;
    return *a == *b;
}

}  // namespace Quillfern::Events::Core
