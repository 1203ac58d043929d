/*
 * Names a package's files below the downloadable root and turns waiting versions into the ones in
 * use. The path functions only build strings; the move hands two of them, relative to that root,
 * to a ContentCache opened on it. The list form of Update works through the waiting versions in
 * order and changes the two lists only in memory, so keeping the result is up to its caller.
 */
#include "sdk/events/core/packages/packages_utils.h"

#include <fmt/format.h>

#include "engine/platform/file_system.h"
#include "sdk/events/core/packages/path_files_utils.h"
#include "sdk/net/cache/content_cache.h"

namespace Quillfern::Events::Core {

std::string PackagesUtils::GetPackagePathUpdate(const CachedPackageMeta& meta) {
    return GetPackagePathUpdate(meta.PackageType, meta.PackageId, meta.PackageVersion);
}

std::string PackagesUtils::GetPackagePathUpdate(std::uint32_t type, std::uint32_t id, std::uint32_t version) {
    return fmt::format("{0}/{1}_{2}_{3}", UpdateFolder, type, id, version);
}

std::string PackagesUtils::GetPackagePathSave(const CachedPackageMeta& meta) {
    return GetPackagePathSave(meta.PackageType, meta.PackageId);
}

// Leaves the version out, so versions of one package take each other's place: type 2, id 5 gives
// "packages-save/2_5" for versions 1 and 2 alike.
std::string PackagesUtils::GetPackagePathSave(std::uint32_t type, std::uint32_t id) {
    return fmt::format("{0}/{1}_{2}", SaveFolder, type, id);
}

std::string PackagesUtils::GetPackagePathUpdateFull(std::uint32_t type, std::uint32_t id, std::uint32_t version) {
    return Engine::FileSystem::Combine(PathFilesUtils::GetRootDirectoryDownloadable(),
                                       GetPackagePathUpdate(type, id, version));
}

std::string PackagesUtils::GetPackagePathSaveFull(std::uint32_t type, std::uint32_t id) {
    return Engine::FileSystem::Combine(PathFilesUtils::GetRootDirectoryDownloadable(), GetPackagePathSave(type, id));
}

bool PackagesUtils::Update(const CachedPackageMeta& meta, std::string& error) {
    const Net::ContentCache files(PathFilesUtils::GetRootDirectoryDownloadable());
    const auto replaced = files.Replace(GetPackagePathUpdate(meta), GetPackagePathSave(meta));
    error = replaced ? std::string() : replaced.ErrorMessage();
    return replaced.Ok();
}

void PackagesUtils::Update(std::vector<CachedPackageMeta>& toUpdate, std::vector<CachedPackageMeta>& registry) {
    for (const auto& meta : toUpdate) {
        // A version whose update file is gone is dropped with the list.
        std::string error;
        // The entry changes only after the move succeeded, so a failed move leaves {2, 5, 1} as it
        // was. Of two waiting versions of a package, the later in the list wins.
        if (Update(meta, error)) UpdateRegistry(registry, meta);
    }
    toUpdate.clear();
}

// Stops at the first match, which relies on the registry holding one entry per package.
void PackagesUtils::UpdateRegistry(std::vector<CachedPackageMeta>& registry, const CachedPackageMeta& meta) {
    for (auto& entry : registry) {
        if (entry.PackageType == meta.PackageType && entry.PackageId == meta.PackageId) {
            entry.PackageVersion = meta.PackageVersion;
            return;
        }
    }
}

}  // namespace Quillfern::Events::Core
