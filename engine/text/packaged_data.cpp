/*
 * Resolves a relative data path, trying the app data folder first.
 */
#include "engine/text/packaged_data.h"

#include <filesystem>

#include "engine/platform/app_paths.h"

#ifndef HD_BUILD_DATA_DIR
#define HD_BUILD_DATA_DIR ""
#endif

namespace Engine {

std::string BuildDataDirectory() {
    return HD_BUILD_DATA_DIR;
}

std::string PackagedDataPath(std::string_view relative) {
    const auto installed = std::filesystem::path(AppPaths::AppDataPath()) / relative;
    // With an error code, a failed check counts as absent instead of throwing, and the build
    // folder is used.
    std::error_code ec;
    if (std::filesystem::exists(installed, ec)) return installed.string();
    return (std::filesystem::path(BuildDataDirectory()) / relative).string();
}

}  // namespace Engine
