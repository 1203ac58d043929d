// The package cache's readers on a package of N resources in a temporary
// data folder: one QFR resource read by name (single forward pass, nothing
// else loaded), one bundle asset (the bundle opened and closed per call) and
// a registry test of a downloaded package.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/packages/packages_utils.h"
#include "sdk/events/core/packages/sub_controller_packages.h"
#include "sdk/net/qfr/qfr_package_writer.h"

namespace {

using namespace Quillfern::Events::Core;

// Times three lookups that SubControllerPackages makes against files on disk. Each benchmark
// starts with a DataFolder, which points the application's paths at a temporary directory named
// after the process, and then writes its package with Save under a type and id that the timed call
// repeats. The folder has to be the first local: the saved paths depend on its setup, and being
// destroyed last it removes the files after the controller is gone.
class DataFolder {
public:
    DataFolder() : _path(std::filesystem::temp_directory_path() / ("hd_package_bench_" + std::to_string(::getpid()))) {
        // The benchmarks of one process share this directory name, so each starts by clearing what
        // may be left there; a missing directory is no error here.
        std::filesystem::remove_all(_path);
        Engine::AppPaths::Configure((_path / "data").string(), (_path / "app").string());
        // Follows Configure so that directories cached under the previous paths are not used for
        // the new ones.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
    }
    ~DataFolder() { std::filesystem::remove_all(_path); }

private:
    std::filesystem::path _path;
};

void Save(std::uint32_t type, std::uint32_t id, const std::vector<std::uint8_t>& bytes) {
    const std::filesystem::path path = PackagesUtils::GetPackagePathSaveFull(type, id);
    // An output stream does not create directories, so without this the open would fail for a
    // package saved in a fresh folder.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string Name(std::int64_t i) {
    return "resource_" + std::to_string(i);
}

void BM_QfrResourceByName(benchmark::State& state) {
    DataFolder folder;
    Quillfern::QFR::QfrPackageWriter writer;
    for (std::int64_t i = 0; i < state.range(0); ++i) writer.AddResource(Name(i), std::vector<std::uint8_t>(512, 7));
    Save(4, 1, writer.Build(Quillfern::QFR::QFRDataType::TYPE_COMPRESSED).Value());
    SubControllers::SubControllerPackages packages(nullptr, nullptr);
    // The last name is the worst case for a forward pass: with N = 1000 it is "resource_999",
    // behind 999 other resources of 512 bytes.
    const auto last = Name(state.range(0) - 1);
    for (auto _ : state) benchmark::DoNotOptimize(packages.GetQfrResourceBytes(4, 1, last));
}
BENCHMARK(BM_QfrResourceByName)->MeasureProcessCPUTime()->Arg(10)->Arg(1000);

void BM_BundleAssetByName(benchmark::State& state) {
    DataFolder folder;
    std::vector<std::pair<EventAssetBundle::Asset, std::vector<std::uint8_t>>> assets;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        // The "Text" type given here goes with the TextBundleAsset asked for in the timed call.
        assets.push_back({{Name(i), "Text"}, std::vector<std::uint8_t>(512, 'x')});
    }
    Save(2, 1, EventAssetBundle::Build(assets));
    SubControllers::SubControllerPackages packages(nullptr, nullptr);
    const auto last = Name(state.range(0) - 1);
    for (auto _ : state) benchmark::DoNotOptimize(packages.GetBundleResource<TextBundleAsset>(2, 1, 1, last));
}
BENCHMARK(BM_BundleAssetByName)->MeasureProcessCPUTime()->Arg(10)->Arg(1000);

// The setup order matters: caching is initialized first, then both files are written, and the
// package is registered last, before the timed test.
void BM_IsPackageDownloaded(benchmark::State& state) {
    DataFolder folder;
    SubControllers::SubControllerPackages packages(nullptr, nullptr);
    packages.Caching().InitializeAndApplyUpdates(nullptr);
    MasterConfigEventPackage package;
    package.PackageType = 2;
    package.PackageId = 1;
    package.UpdatedAtUnix = 5;
    Save(2, 1, {1});
    // Type 2, id 1 and time 5 repeat the fields of package above; a change to one has to be made
    // in both places, or the file would belong to another package.
    const std::filesystem::path update = PackagesUtils::GetPackagePathUpdateFull(2, 1, 5);
    std::filesystem::create_directories(update.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // package is registered.
    std::ofstream(update) << "x";
    packages.Caching().AddToRegistry(package, {});
    for (auto _ : state) benchmark::DoNotOptimize(packages.IsPackageDownloaded(&package, true));
}
BENCHMARK(BM_IsPackageDownloaded)->MeasureProcessCPUTime();

}  // namespace
