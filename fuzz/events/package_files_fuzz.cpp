// Reads arbitrary bytes as the files of the live-event package cache: the
// registry "packages" (then applies its waiting updates), a package's save
// file through the QFR reader and the asset-bundle reader, and, inside a
// well-formed package, a bundle manifest. Any crash, sanitizer report or
// hang is a fault; a reported read or parse error is the expected failure.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/app_paths.h"
#include "engine/platform/file_system.h"
#include "fuzz/common/fuzz_temp.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/path_files_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/net/qfr/qfr_package_writer.h"

using namespace Quillfern::Events::Core;

namespace {

// Counts reports so that they are built but go nowhere.
class CountingReporter final : public IPackagesReporter {
public:
    void GameHandledExceptionInternal(const std::string& source, ExceptionReason, const std::string& object,
                                      const std::string& message) override {
        _size += source.size() + object.size() + message.size();
    }
    void DownloadSuccess(const AnalyticsEventMeta&, float, std::uint32_t, bool) override { ++_size; }

private:
    std::size_t _size = 0;
};

void Configure() {
    static const bool configured = [] {
        const auto folder = HdFuzz::TempFolder("events_package_files");
        Engine::AppPaths::Configure((folder / "data").string(), (folder / "app").string());
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        return true;
    }();
    (void)configured;
}

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    (void)Engine::FileSystem::CreateDirectories(Engine::FileSystem::DirectoryName(path));
    (void)Engine::FileSystem::WriteAllBytes(path, bytes);
}

void ReadPackage(SubControllers::SubControllerPackages& packages) {
    std::map<std::string, bool> names{{"settings", false}, {"Banner", false}};
    (void)packages.TryCheckBundleResourcesExists(2, 3, 1, names);
    (void)packages.GetBundleResource<TextBundleAsset>(2, 3, 1);
    (void)packages.GetBundleResource<BytesBundleAsset>(2, 3, 1, "settings");
    (void)packages.GetQfrResourceBytes(2, 3, "settings");
    (void)packages.GetQfrResourceString(2, 3, "variants_table");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Configure();
    if (size == 0) return 0;
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    const auto root = PathFilesUtils::GetRootDirectoryDownloadable();
    (void)Engine::FileSystem::DeleteTree(root);
    auto reporter = std::make_shared<CountingReporter>();
    SubControllers::SubControllerPackages packages(reporter, nullptr);
    switch (data[0] % 3) {
        case 0: {
            // The registry, with one waiting update on disk for it to apply.
            WriteFile(Engine::FileSystem::Combine(root, "packages"), bytes);
            WriteFile(PackagesUtils::GetPackagePathUpdateFull(2, 3, 4), {1});
            packages.Caching().InitializeAndApplyUpdates(nullptr);
            MasterConfigEventPackage package;
            package.PackageType = 2;
            package.PackageId = 3;
            package.UpdatedAtUnix = 4;
            (void)packages.IsPackageDownloaded(&package, true);
            (void)packages.IsPackageUpdateDownloaded(&package);
            packages.RemovePackageUpdate(&package);
            break;
        }
        case 1:
            WriteFile(PackagesUtils::GetPackagePathSaveFull(2, 3), bytes);
            ReadPackage(packages);
            break;
        default: {
            // A well-formed package whose manifest is the input.
            Quillfern::QFR::QfrPackageWriter writer;
            writer.AddResource(EventAssetBundle::ManifestName, bytes);
            writer.AddResource("settings", {'t', 'e', 'x', 't'});
            const auto built = writer.Build(Quillfern::QFR::QFRDataType::TYPE_UNCOMPRESSED);
            if (!built.Ok()) return 0;
            WriteFile(PackagesUtils::GetPackagePathSaveFull(2, 3), built.Value());
            ReadPackage(packages);
            break;
        }
    }
    return 0;
}
