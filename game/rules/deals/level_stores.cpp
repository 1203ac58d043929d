/*
 * Finds a readable file for each level package and reads single deal records out of it. The path
 * provider does all its copying in the constructor, so its paths are fixed afterwards and the
 * stores only look them up by package name. DBRandomLevels holds the reading logic for both games;
 * the Spider store changes only the package, resource name, record length and fallback through
 * virtual methods. Each lookup opens the package anew, and nothing is kept between calls.
 */
#include "game/rules/deals/level_stores.h"

#include <filesystem>

#include "sdk/net/qfr/qfr_package_parser.h"

namespace Harrowdeck::Core::GameDataProvider {

namespace fs = std::filesystem;

LocalQfrPathProvider::LocalQfrPathProvider(std::vector<QfrResourceMeta> packages, std::string packagedFolder,
                                           std::string persistentFolder, IValueStore& store,
                                           IGameAnalytics* analytics) {
    for (const auto& meta : packages) {
        const fs::path packaged = fs::path(packagedFolder) / (meta.Name + ".qfr");
        const fs::path device = fs::path(persistentFolder) / (meta.Name + ".qfr");
        const std::string versionKey = VersionKeyPrefix + meta.Name;
        // The packaged path is the starting value, so a failed copy still leaves an entry that
        // points at the packaged file.
        _paths[meta.Name] = packaged.string();
        std::error_code ec;
        // Both conditions are needed: the file may have been deleted while its version is still
        // recorded, or be present from another version. A version never recorded reads as -1.
        if (fs::exists(device, ec) && store.GetInt(versionKey, -1) == meta.Version) {
            _paths[meta.Name] = device.string();
            continue;
        }
        // The packaged data folder is a plain folder here, so the copy is a file copy: made in
        // full beside the device's copy and renamed over it, so a kill or a full disk mid-copy
        // never leaves a cut copy under the package's name.
        fs::create_directories(device.parent_path(), ec);
        // A folder error is dropped here, because a folder that is really missing makes the copy
        // below fail, and that failure is reported.
        ec.clear();
        const fs::path staged = fs::path(device).concat(".copying");
        // Overwriting matters when an earlier run was killed and left its staged file behind.
        fs::copy_file(packaged, staged, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(staged, device, ec);
        if (ec) {
            // The clean-up has its own error code, so that a successful removal does not wipe the
            // copy error tested next.
            std::error_code ignored;
            fs::remove(staged, ignored);
        }
        if (!ec) {
            _paths[meta.Name] = device.string();
            // The version is recorded only after the rename. A kill between the two costs one more
            // copy at the next start, while the reverse order could mark an old file as current.
            store.SetInt(versionKey, meta.Version);
        } else if (analytics != nullptr) {
            analytics->SendGameHandledException(
                "data_load", ExceptionReason::write_exception, meta.Name,
                "Error moving default qfr from streaming assets to persistent data path");
        }
    }
    // Set before the event is raised, so a handler that asks AreAllPathsReady gets true.
    _ready = true;
    OnAllPathReady.Raise();
    OnAllPathReady.Clear();
}

std::optional<std::string> LocalQfrPathProvider::GetPath(const std::string& name) const {
    auto it = _paths.find(name);
    if (it == _paths.end()) return std::nullopt;
    return it->second;
}

bool QfrResources::TryGetSerializedResource(const std::string& packagePath, const std::string& resourceName,
                                            std::vector<std::uint8_t>& bytes,
                                            std::optional<GameHandledException>& error) {
    Quillfern::QFR::SingleResourceQfrPackageParser reader;
    const bool initialized = reader.Initialize(packagePath, std::string_view(resourceName));
    if (!initialized) {
        error = GameHandledException{"data_load", ExceptionReason::converting_exception, resourceName,
                                     "error initialize qfr " + packagePath};
    }
    const auto& kept = reader.TryGetResourceBytes();
    // An empty resource counts as missing. The bytes are copied out because the reader ends with
    // this call.
    if (kept && !kept->empty()) {
        bytes = *kept;
        // Returns the outcome of Initialize, so bytes found after a failed one still give false.
        return initialized;
    }
    bytes.clear();
    error = GameHandledException{"data_load", ExceptionReason::converting_exception, resourceName,
                                 "error get resource, resource null or emty, qfr " + packagePath};
    return false;
}

std::vector<std::uint8_t> DBRandomLevels::FallbackDeal() {
    return DealEncoding::FullDeckBytes(1);
}

std::vector<std::uint8_t> DBSpiderRandomLevels::Fallback() const {
    return DealEncoding::FullDeckBytes(2);
}

std::vector<std::uint8_t> DBRandomLevels::GetLevel(int id, bool suppressExceptions) {
    const auto path = _paths.GetPath(Package());
    std::vector<std::uint8_t> bytes;
    std::optional<GameHandledException> error;
    if (path && QfrResources::TryGetSerializedResource(*path, ResourceName(id), bytes, error) &&
        bytes.size() == RecordLength()) {
        return bytes;
    }
    // The flag silences only the report; the caller gets the fallback deal either way.
    if (!suppressExceptions && _analytics != nullptr) {
        _analytics->SendGameHandledException(
            Package(), ExceptionReason::invalid_value, "level_id",
            "level not found id = " + std::to_string(id) + ", ex " + (error ? error->Message : std::string()));
    }
    return Fallback();
}

std::vector<std::pair<int, std::vector<std::uint8_t>>> DBRandomLevels::GetAllLevels() {
    std::vector<std::pair<int, std::vector<std::uint8_t>>> levels;
    const auto path = _paths.GetPath(Package());
    Quillfern::QFR::QuickQfrPackageParser reader;
    if (!path || !reader.Initialize(*path)) return levels;
    // Ids without a resource are skipped, so the list can have gaps. Record lengths are not
    // checked here, unlike in GetLevel.
    for (int id = 0; id <= 9999; ++id) {
        auto bytes = reader.ResourceBytes(std::string_view(ResourceName(id)));
        if (bytes) levels.emplace_back(id, std::move(*bytes));
    }
    return levels;
}

std::optional<int> DBRandomLevels::FindLevelId(const std::vector<std::uint8_t>& bytes) {
    const auto path = _paths.GetPath(Package());
    Quillfern::QFR::QuickQfrPackageParser reader;
    if (!path || !reader.Initialize(*path)) return std::nullopt;
    for (int id = 0; id <= MaxLevelId; ++id) {
        auto record = reader.ResourceBytes(std::string_view(ResourceName(id)));
        // Ids are tried in rising order and the scan stops at the first match, so of several equal
        // records the lowest id wins. A deal that is not in the package costs a full pass over
        // 27335 ids.
        if (record && *record == bytes) return id;
    }
    return std::nullopt;
}

}  // namespace Harrowdeck::Core::GameDataProvider
