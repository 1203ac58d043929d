/*
 * Looks up assets in the bundle held by a package's save file. Load is the way to the file for
 * both the existence check and the GetResource templates, and a null bundle ends the call. An
 * asset's bytes then go through Read, on to Make for plain asset types or to Instantiate for
 * components. A failure is reported where it is found, so the steps above it return nothing
 * without a second report.
 */
#include "sdk/events/core/packages/asset_bundle_reader.h"

#include <fmt/format.h>

#include "engine/platform/file_system.h"
#include "sdk/events/core/packages/packages_utils.h"

namespace Quillfern::Events::Core {

namespace {

// The event id goes before type and id, unlike in the parameters: type 2, id 3 and event 77 give
// "package_77_2_3".
std::string PackageObject(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t eventId) {
    return fmt::format("{0}_{1}_{2}_{3}", "package", eventId, packageType, packageId);
}

}  // namespace

bool AssetBundleReader::TryCheckResourcesExists(std::uint32_t packageType, std::uint32_t packageId,
                                                std::uint32_t eventId, std::map<std::string, bool>& names) const {
    const auto bundle = Load(packageType, packageId, eventId);
    // Without a bundle the map keeps the values it came with, so they say nothing once false is
    // returned.
    if (!bundle) return false;
    for (auto& [name, exists] : names) exists = bundle->Contains(name);
    return true;
}

std::shared_ptr<EventAssetBundle> AssetBundleReader::Load(std::uint32_t packageType, std::uint32_t packageId,
                                                          std::uint32_t eventId) const {
    const auto path = PackagesUtils::GetPackagePathSaveFull(packageType, packageId);
    // A package that is not on disk is an ordinary answer, so this test comes before the load,
    // whose failures are reported.
    if (!Engine::FileSystem::FileExists(path)) return nullptr;
    auto loaded = EventAssetBundle::LoadFromFile(path);
    if (!loaded.Ok()) {
        if (_reporter) {
            _reporter->GameHandledExceptionInternal(path, ExceptionReason::read_exception,
                                                    PackageObject(packageType, packageId, eventId),
                                                    loaded.ErrorMessage());
        }
        return nullptr;
    }
    return loaded.Value();
}

std::optional<std::vector<std::uint8_t>> AssetBundleReader::Read(const EventAssetBundle& bundle,
                                                                 const EventAssetBundle::Asset& asset,
                                                                 std::uint32_t packageType, std::uint32_t packageId,
                                                                 std::uint32_t eventId) const {
    auto bytes = bundle.Bytes(asset);
    if (!bytes) ReportAsset(asset.Name, "the package cannot deliver the asset", packageType, packageId, eventId);
    return bytes;
}

std::shared_ptr<Engine::GameObject> AssetBundleReader::Instantiate(const EventAssetBundle& bundle,
                                                                   const std::string& name, std::uint32_t packageType,
                                                                   std::uint32_t packageId,
                                                                   std::uint32_t eventId) const {
    const auto* asset = bundle.Find(std::string(TemplateAssetType), &name);
    // No template of that name is a plain miss and stays unreported.
    if (asset == nullptr) return nullptr;
    const auto bytes = Read(bundle, *asset, packageType, packageId, eventId);
    if (!bytes) return nullptr;
    const Engine::Assets::TemplateStore store("");
    // The comparison is strict, so a square screen passes false: 1024 by 1024 is handled like 768
    // by 1024.
    auto made =
        store.InstantiateFromText(name, std::string(bytes->begin(), bytes->end()),
                                  Engine::Screen::IsTablet() ? Engine::DeviceKind::Tablet : Engine::DeviceKind::Phone,
                                  Engine::Screen::Width() > Engine::Screen::Height());
    if (!made.object) ReportAsset(name, made.error, packageType, packageId, eventId);
    return made.object;
}

// Source and object are the same as for a failed load, so the message has to tell which asset it
// was: "asset 'Banner': " and then the error.
void AssetBundleReader::ReportAsset(const std::string& assetName, const std::string& error, std::uint32_t packageType,
                                    std::uint32_t packageId, std::uint32_t eventId) const {
    if (!_reporter) return;
    _reporter->GameHandledExceptionInternal(
        PackagesUtils::GetPackagePathSaveFull(packageType, packageId), ExceptionReason::read_exception,
        PackageObject(packageType, packageId, eventId), "asset '" + assetName + "': " + error);
}

}  // namespace Quillfern::Events::Core
