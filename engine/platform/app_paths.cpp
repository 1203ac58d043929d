/*
 * Works out the persistent and app data folders and keeps them in one process-wide Folders object.
 * Configure stores both paths; the two getters trigger ConfigureDefault if nobody has configured
 * them yet. An atomic flag, set last, tells other threads that the paths are ready to read.
 */
#include "engine/platform/app_paths.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <system_error>

#include "engine/platform/storage_notice.h"
#include "hd_source_dir.h"

namespace Engine {
namespace fs = std::filesystem;
namespace {

struct Folders {
    std::atomic<bool> configured = false;
    std::string persistent;
    std::string appData;
};

Folders& Current() {
    static Folders folders;
    return folders;
}

// Threads that reach the folders first at the same time configure them once.
void EnsureConfigured() {
    // Acquire pairs with the release store in Configure: a thread that sees true also sees both
    // strings.
    if (Current().configured.load(std::memory_order_acquire)) return;
    static std::mutex configuring;
    std::lock_guard lock(configuring);
    // Checked again because another thread may have configured while this one waited. If
    // ConfigureDefault throws, the flag stays false and the next call tries again.
    if (!Current().configured.load(std::memory_order_acquire)) AppPaths::ConfigureDefault();
}

}  // namespace

std::string AppPaths::ResolvePersistentDirectory(const std::string& overrideDir, const char* xdgDataHome,
                                                 const char* home) {
    // A relative override is taken from the working directory. Normalizing is purely textual:
    // /srv/hd/../data becomes /srv/data.
    if (!overrideDir.empty()) return fs::absolute(overrideDir).lexically_normal().string();
    // Unset, empty and relative values all fall through to HOME.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        return (fs::path(xdgDataHome) / "harrowdeck").lexically_normal().string();
    }
    if (home && *home) return (fs::path(home) / ".local" / "share" / "harrowdeck").lexically_normal().string();
    throw std::runtime_error("no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

std::string AppPaths::ResolveAppDataDirectory(const std::string& executablePath) {
    std::error_code ec;
    if (!executablePath.empty()) {
        // For /opt/hd/harrowdeck this looks for /opt/hd/data.
        const fs::path installed = fs::path(executablePath).parent_path() / "data";
        // With the error code, a missing folder gives false instead of an exception.
        if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
    }
    return (fs::path(HD_SOURCE_DIR) / "data").lexically_normal().string();
}

std::string AppPaths::ExecutablePath() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
}

void AppPaths::Configure(const std::string& persistentDirectory, const std::string& appDataDirectory) {
    std::error_code ec;
    // A folder that already exists is no error here.
    fs::create_directories(persistentDirectory, ec);
    if (ec || !fs::is_directory(persistentDirectory)) {
        throw std::runtime_error("cannot create the data folder " + persistentDirectory + ": " + ec.message());
    }
    Folders& f = Current();
    f.persistent = persistentDirectory;
    f.appData = appDataDirectory;
    // Must follow both assignments, or a reader could see the flag before the paths.
    f.configured.store(true, std::memory_order_release);
    StorageNotice::SetDataFolder(persistentDirectory);
}

void AppPaths::ConfigureDefault(const std::string& dataDirOverride) {
    Configure(ResolvePersistentDirectory(dataDirOverride, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
              ResolveAppDataDirectory(ExecutablePath()));
}

// Returns a reference to the shared string, so a later Configure changes what its holder sees.
const std::string& AppPaths::PersistentDataPath() {
    EnsureConfigured();
    return Current().persistent;
}

const std::string& AppPaths::AppDataPath() {
    EnsureConfigured();
    return Current().appData;
}

}  // namespace Engine
