#pragma once
// AppPaths: the application's two folders.
//  - The persistent data folder (saves, preferences, caches): the
//    --data-dir given on the command line, else $XDG_DATA_HOME/harrowdeck
//    (when that is an absolute path), else ~/.local/share/harrowdeck.
//  - The read-only app data folder: "data" next to the executable when it
//    exists (an installed build), else the source tree's data/ (development).

#include <string>

namespace Engine {

class AppPaths {
public:
    // The persistent folder for these inputs (no I/O). Throws
    // std::runtime_error when neither an override, XDG_DATA_HOME nor HOME
    // gives a folder.
    [[nodiscard]] static std::string ResolvePersistentDirectory(const std::string& overrideDir, const char* xdgDataHome,
                                                                const char* home);
    // The app data folder for an executable at `executablePath`.
    [[nodiscard]] static std::string ResolveAppDataDirectory(const std::string& executablePath);
    // The running executable's path (from /proc/self/exe), or "" when unknown.
    [[nodiscard]] static std::string ExecutablePath();

    // Sets both folders and creates the persistent one. Throws
    // std::runtime_error when it cannot be created.
    static void Configure(const std::string& persistentDirectory, const std::string& appDataDirectory);
    // Configure from the environment and this executable, with an optional
    // --data-dir override ("" for none).
    static void ConfigureDefault(const std::string& dataDirOverride = "");

    // The folders set by Configure; before it, ConfigureDefault runs once.
    [[nodiscard]] static const std::string& PersistentDataPath();
    [[nodiscard]] static const std::string& AppDataPath();
};

}  // namespace Engine
