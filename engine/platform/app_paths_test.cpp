/*
 * Checks how the two folders are chosen and that Configure creates the persistent one. The first
 * test passes the environment values as arguments, so it does not depend on the real environment;
 * the second builds an install layout in a temporary folder.
 */
#include "engine/platform/app_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/testing/temp_dir.h"
#include "hd_source_dir.h"

namespace Engine {
namespace {

TEST(AppPathsTest, PersistentFolderChoice) {
    struct Case {
        std::string name;
        std::string overrideDir;
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // The rows follow the order of preference: override, absolute XDG path, then HOME.
    const std::vector<Case> cases = {
        {"override wins", "/srv/hd/../data", "/x", "/home/u", "/srv/data"},
        {"xdg", "", "/var/xdg", "/home/u", "/var/xdg/harrowdeck"},
        {"relative xdg is ignored", "", "rel/xdg", "/home/u", "/home/u/.local/share/harrowdeck"},
        {"empty xdg", "", "", "/home/u", "/home/u/.local/share/harrowdeck"},
        {"no xdg", "", nullptr, "/home/u", "/home/u/.local/share/harrowdeck"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppPaths::ResolvePersistentDirectory(c.overrideDir, c.xdg, c.home), c.expected);
    }
    EXPECT_THROW((void)AppPaths::ResolvePersistentDirectory("", nullptr, nullptr), std::runtime_error);
    // An override needs neither variable, and a relative one lands under the working directory.
    EXPECT_EQ(AppPaths::ResolvePersistentDirectory("rel", nullptr, nullptr),
              (std::filesystem::current_path() / "rel").string());
}

TEST(AppPathsTest, AppDataPrefersTheInstalledFolder) {
    namespace fs = std::filesystem;
    Testing::TempDir temp("hd_app_paths");
    const fs::path dir = temp.Path();
    fs::create_directories(dir / "bin");
    // The executable file is never created, as only its parent folder matters to the lookup.
    EXPECT_EQ(AppPaths::ResolveAppDataDirectory((dir / "bin" / "harrowdeck").string()),
              (fs::path(HD_SOURCE_DIR) / "data").lexically_normal().string())
        << "no data next to the executable: the source tree's";
    // The same call now finds data beside the executable and prefers it to the source tree.
    fs::create_directories(dir / "bin" / "data");
    EXPECT_EQ(AppPaths::ResolveAppDataDirectory((dir / "bin" / "harrowdeck").string()),
              (dir / "bin" / "data").string());

    // Neither p nor q exists yet, so this needs both levels created. The setting is process-wide
    // and outlasts this test.
    AppPaths::Configure((dir / "p" / "q").string(), (dir / "bin" / "data").string());
    EXPECT_TRUE(fs::is_directory(dir / "p" / "q"));
    EXPECT_EQ(AppPaths::PersistentDataPath(), (dir / "p" / "q").string());
}

}  // namespace
}  // namespace Engine
