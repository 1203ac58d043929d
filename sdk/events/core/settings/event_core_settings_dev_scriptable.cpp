/*
 * Looks up development packages by a linear search on type and id together. Both overloads share
 * one template, which works for any entry with PackageType and PackageId fields.
 */
#include "sdk/events/core/settings/event_core_settings_dev_scriptable.h"

namespace Quillfern::Events::Core {
namespace {

template <typename P>
const P* FindPackage(const std::vector<P>& packages, std::uint32_t packageType, std::uint32_t packageId) {
    for (const auto& package : packages) {
        if (package.PackageType == packageType && package.PackageId == packageId) {
            // Points into the caller's vector, so it is valid only until that vector is changed or
            // destroyed.
            return &package;
        }
    }
    return nullptr;
}

}  // namespace

const InternalBundlePackageDev* GetPackage(const std::vector<InternalBundlePackageDev>& packages,
                                           std::uint32_t packageType, std::uint32_t packageId) {
    return FindPackage(packages, packageType, packageId);
}

const InternalQfrPackageDev* GetPackage(const std::vector<InternalQfrPackageDev>& packages, std::uint32_t packageType,
                                        std::uint32_t packageId) {
    return FindPackage(packages, packageType, packageId);
}

}  // namespace Quillfern::Events::Core
