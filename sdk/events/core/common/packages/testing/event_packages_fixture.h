#pragma once
// Test fixture: the real packages service (no downloader) over a fresh
// temporary folder, with helpers that put package versions in place as a
// finished download leaves them.

#include <memory>
#include <string>

#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/packages/testing/packages_fixture.h"

namespace Quillfern::Events::Core::Testing {

class EventPackagesFixture : public PackagesFixture {
protected:
    void SetUp() override {
        PackagesFixture::SetUp();
        Packages = std::make_unique<SubControllers::SubControllerPackages>(Reports, nullptr);
        Packages->Caching().InitializeAndApplyUpdates(nullptr);
    }

    static MasterConfigEventPackage Package(EventPackageType type, std::uint32_t id, std::uint32_t version,
                                            std::uint32_t size = 100) {
        return {static_cast<std::uint32_t>(type), id, version, size, "pkg/" + std::to_string(id), 0};
    }
    // The version is in use, as after a download without cold update.
    void OnDevice(const MasterConfigEventPackage& package, const std::string& content = "data") {
        Write(Downloadable() /
                  PackagesUtils::GetPackagePathUpdate(package.PackageType, package.PackageId, package.UpdatedAtUnix),
              content);
        ASSERT_TRUE(Packages->Caching().AddToRegistry(package, Meta));
    }
    // The version waits as a cold update beside the one in use.
    void WaitingUpdate(const MasterConfigEventPackage& package) {
        Write(Downloadable() /
                  PackagesUtils::GetPackagePathUpdate(package.PackageType, package.PackageId, package.UpdatedAtUnix),
              "update");
        ASSERT_TRUE(Packages->Caching().AddToUpdate(package, Meta));
    }
    bool Downloaded(const MasterConfigEventPackage& package) { return Packages->IsPackageDownloaded(&package, true); }
    bool UpdateFileExists(const MasterConfigEventPackage& package) {
        return std::filesystem::exists(Downloadable() / PackagesUtils::GetPackagePathUpdate(package.PackageType,
                                                                                            package.PackageId,
                                                                                            package.UpdatedAtUnix));
    }

    AnalyticsEventMeta Meta{"quest_7", 7, "quest", "2.0.0"};
    std::unique_ptr<SubControllers::SubControllerPackages> Packages;
};

}  // namespace Quillfern::Events::Core::Testing
