#pragma once
// Where package files live in the framework's downloadable root, and the
// move of a downloaded version into place.
//   update file: "packages-update/<type>_<id>_<version>" (as downloaded)
//   save file:   "packages-save/<type>_<id>" (the one file in use)

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/events/core/master_config/packages_caching_controller_data.h"

namespace Quillfern::Events::Core {

class PackagesUtils {
public:
    static constexpr const char* UpdateFolder = "packages-update";
    static constexpr const char* SaveFolder = "packages-save";

    [[nodiscard]] static std::string GetPackagePathUpdate(const CachedPackageMeta& meta);
    [[nodiscard]] static std::string GetPackagePathUpdate(std::uint32_t type, std::uint32_t id, std::uint32_t version);
    [[nodiscard]] static std::string GetPackagePathSave(const CachedPackageMeta& meta);
    [[nodiscard]] static std::string GetPackagePathSave(std::uint32_t type, std::uint32_t id);
    [[nodiscard]] static std::string GetPackagePathUpdateFull(std::uint32_t type, std::uint32_t id,
                                                              std::uint32_t version);
    [[nodiscard]] static std::string GetPackagePathSaveFull(std::uint32_t type, std::uint32_t id);

    // Moves the version's update file over its save file.
    static bool Update(const CachedPackageMeta& meta, std::string& error);
    // Applies every waiting version whose update file moves into place to
    // the registry entry of its package; the list is emptied either way.
    static void Update(std::vector<CachedPackageMeta>& toUpdate, std::vector<CachedPackageMeta>& registry);
    // Sets the version of the package's registry entry (none: no change).
    static void UpdateRegistry(std::vector<CachedPackageMeta>& registry, const CachedPackageMeta& meta);
};

}  // namespace Quillfern::Events::Core
