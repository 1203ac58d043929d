#pragma once
// The platform's data and app folders pointed at a test's folder (the
// modules keep their packages and files there) and back at the defaults;
// both drop the application's cached folders.

#include <filesystem>

#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"

namespace Harrowdeck::App::Testing {

inline void UseTestFolderAppPaths(const std::filesystem::path& folder) {
    Engine::AppPaths::Configure((folder / "data").string(), (folder / "app").string());
    Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
}

inline void UseDefaultAppPaths() {
    Engine::AppPaths::ConfigureDefault();
    Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
}

}  // namespace Harrowdeck::App::Testing
