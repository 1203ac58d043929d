/*
 * Gives each test its own data and app folders and a packages service working on real files below
 * them. SetUp prepares the folders before it creates the service, and TearDown takes things down
 * in the reverse order. A test describes a package with Package, places its content with OnDevice
 * and then reads the reported exceptions with TakeReports. The last of these keeps a position in
 * the event list, so its result depends on earlier calls in the same test.
 */
#pragma once
// Test fixture: the stand-in SDK (its analytics lines), a fresh app folder
// and the framework's real packages service over it, with levels packages
// put on the device as a finished download leaves them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/path_files_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/events/core/packages/testing/packages_fixture.h"
#include "sdk/events/types/preparation/event/testing/balance_records.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Event::Preparation::Testing {

class PreparationPackagesFixture : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        std::filesystem::create_directories(Folder / "app");
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Directories cached by an earlier test would point to that test's folder, so they are
        // dropped before the service first asks for them.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        Install();
        Reports = std::make_shared<Events::Core::Testing::ReportLines>();
        Packages = std::make_unique<Events::Core::SubControllers::SubControllerPackages>(Reports, nullptr);
        Packages->Caching().InitializeAndApplyUpdates(nullptr);
    }
    void TearDown() override {
        // The service goes first, while the folders and the base fixture it was built on are still
        // in place.
        Packages.reset();
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        NativeSdkFixture::TearDown();
    }

    static Events::Core::MasterConfigEventPackage Package(Events::Core::EventPackageType type, std::uint32_t id,
                                                          std::uint32_t version) {
        // The fields are filled by position. Only type, id and version vary: id 7 gives the path
        // "pkg/7" whatever the other two are.
        return {static_cast<std::uint32_t>(type), id, version, 100, "pkg/" + std::to_string(id), 0};
    }
    // The version is in use, as after a download without cold update.
    void OnDevice(const Events::Core::MasterConfigEventPackage& package, const std::string& content) {
        const auto path = std::filesystem::path(Events::Core::PathFilesUtils::GetRootDirectoryDownloadable()) /
                          Events::Core::PackagesUtils::GetPackagePathUpdate(package.PackageType, package.PackageId,
                                                                            package.UpdatedAtUnix);
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the whole content is on
        // disk before the package is registered. An existing file is replaced.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
        // A failed assertion leaves only this helper; the calling test goes on unless it checks
        // for fatal failures.
        ASSERT_TRUE(Packages->Caching().AddToRegistry(package, Meta));
    }
    // The "game_handled_exception" lines sent since the last call.
    std::vector<std::string> TakeReports() {
        std::vector<std::string> fresh;
        const auto all = Events();
        // With 5 events examined before and 8 now, only indexes 5 to 7 are looked at. Events of
        // other names are passed over for good, as the position moves to the end of the list.
        for (std::size_t i = _seen; i < all.size(); ++i) {
            if (all[i].first == "game_handled_exception") fresh.push_back(all[i].second);
        }
        _seen = all.size();
        return fresh;
    }

    Events::Core::AnalyticsEventMeta Meta{"xmas_7", 7, "holiday", "2.6.3"};
    std::shared_ptr<Events::Core::Testing::ReportLines> Reports;
    std::unique_ptr<Events::Core::SubControllers::SubControllerPackages> Packages;

private:
    // Counts every event examined, not just the reports returned.
    std::size_t _seen = 0;
};

}  // namespace Quillfern::Event::Preparation::Testing
