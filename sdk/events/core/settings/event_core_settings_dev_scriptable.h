#pragma once
// EventCoreSettingsDevScriptable: development copies of the master
// configuration and of packages, for trying events without the service. The
// framework's normal flow reads none of it. This game has no editor, so the
// runtime flags decide.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"

namespace Quillfern::Events::Core {

struct InternalBundlePackageDev {
    std::uint32_t PackageType = 0;  // an EventPackageType
    std::uint32_t PackageId = 0;
    std::vector<std::string> Elements;  // names of the bundle's assets
};

struct InternalQfrPackageDev {
    std::uint32_t PackageType = 0;  // an EventPackageType
    std::uint32_t PackageId = 0;
    std::optional<std::vector<std::uint8_t>> Asset;  // the QFR package's bytes
};

class EventCoreSettingsDevScriptable {
public:
    bool _useInternalMasterConfigEditor = false;
    bool _useInternalMasterConfigRuntime = false;
    std::optional<std::vector<std::uint8_t>> _masterConfig;  // a master configuration container
    bool _useInternalPackagesEditor = false;
    bool _useInternalPackagesRuntime = false;
    std::vector<InternalBundlePackageDev> _internalBundlePackages;
    std::vector<InternalQfrPackageDev> _internalQfrPackages;

    [[nodiscard]] bool UseInternalMasterConfig() const { return _useInternalMasterConfigRuntime; }
    // The container's bytes; nothing when not set.
    [[nodiscard]] const std::optional<std::vector<std::uint8_t>>& MasterConfig() const { return _masterConfig; }
    [[nodiscard]] bool UseInternalPackages() const { return _useInternalPackagesRuntime; }
    [[nodiscard]] const std::vector<InternalBundlePackageDev>& InternalBundlePackages() const {
        return _internalBundlePackages;
    }
    [[nodiscard]] const std::vector<InternalQfrPackageDev>& InternalQfrPackages() const { return _internalQfrPackages; }
};

// The first entry with the package type and id; null when there is none.
const InternalBundlePackageDev* GetPackage(const std::vector<InternalBundlePackageDev>& packages,
                                           std::uint32_t packageType, std::uint32_t packageId);
const InternalQfrPackageDev* GetPackage(const std::vector<InternalQfrPackageDev>& packages, std::uint32_t packageType,
                                        std::uint32_t packageId);

}  // namespace Quillfern::Events::Core
