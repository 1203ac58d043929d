/*
 * Finds the packaged level database, copies it to a writable folder and opens it with SQLite. The
 * helper builds platform-specific addresses, reads packaged bytes and writes the copy. The version
 * controller compares the stored app version with the current one to decide whether to ask for a
 * copy, and it keeps the resulting path. Expected failures come back as an empty optional or a
 * null connection, not as exceptions.
 */
#include "game/rules/deals/legacy_level_database.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "engine/platform/file_system.h"

namespace Harrowdeck::Scripts::DB::Modules {

namespace fs = std::filesystem;

namespace {
constexpr const char* CopiedKey = "game_db_copied";
constexpr std::string_view JarPrefix = "jar:file://";
constexpr std::string_view AssetsMark = "!/assets/";

std::optional<std::string> ReadFile(const std::string& path) {
    // Binary mode keeps the database bytes unchanged on platforms that translate line ends. A file
    // that cannot be opened gives nullopt, while an empty one gives an empty string.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Staged and renamed into place: a kill mid-copy leaves no cut database that a later start
// would take for the copy because a file of its name exists.
bool WriteFile(const fs::path& path, const std::string& bytes) {
    return Engine::FileSystem::WriteAtomic(path.string(),
                                           std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
        .Ok();
}
}  // namespace

std::string SqLiteHelper::AndroidPath(const std::string& fileName) const {
    return std::string(JarPrefix) + _folders.DataFolder + std::string(AssetsMark) + fileName;
}
std::string SqLiteHelper::IOSPath(const std::string& fileName) const {
    return (fs::path(_folders.DataFolder) / "Raw" / fileName).string();
}
std::string SqLiteHelper::StandalonOSX(const std::string& fileName) const {
    return (fs::path(_folders.DataFolder) / "Resources" / "Data" / "StreamingAssets" / fileName).string();
}
std::string SqLiteHelper::WinRT(const std::string& fileName) const {
    return (fs::path(_folders.DataFolder) / "StreamingAssets" / fileName).string();
}
std::string SqLiteHelper::GetPathFile(const std::string& fileName) const {
    return _folders.PersistentDataFolder + "/" + fileName;
}

std::optional<std::string> SqLiteHelper::ReadPackaged(const std::string& address) const {
    std::string path = address;
    if (path.rfind(JarPrefix, 0) == 0) {
        const auto mark = path.find(AssetsMark);
        if (mark == std::string::npos) return std::nullopt;
        // The packaged data folder is a plain folder here: the archive's assets are its files.
        path = path.substr(JarPrefix.size(), mark - JarPrefix.size()) + "/" + path.substr(mark + AssetsMark.size());
    }
    return ReadFile(path);
}

std::optional<std::string> SqLiteHelper::CopyDbFromPackagedDataAndroid(const std::string& dbName,
                                                                       const std::string& copyName) {
    const fs::path target = fs::path(_folders.GameResourcesFolder) / copyName;
    std::error_code ec;
    // Both the flag and the file are needed, so a deleted copy is made again even though the flag
    // is still set.
    if (_values.GetBool(CopiedKey, false) && fs::exists(target, ec)) return target.string();
    auto bytes = ReadPackaged(AndroidPath(dbName));
    if (!bytes) return std::nullopt;
    fs::remove(fs::path(_folders.PersistentDataFolder) / copyName, ec);
    fs::create_directories(_folders.GameResourcesFolder, ec);
    if (!WriteFile(target, *bytes)) return std::nullopt;
    // Set after the write has succeeded, so a failed copy is tried again on the next call.
    _values.SetBool(CopiedKey, true);
    return target.string();
}

std::optional<std::string> SqLiteHelper::CopyDbIfNotExistsAndGetPath(const std::string& dbName) {
    const std::string path = GetPathFile(dbName);
    std::error_code ec;
    // Here the file's existence alone decides; the copied flag plays no part.
    if (fs::exists(path, ec)) return path;
    auto bytes = ReadPackaged(AndroidPath(dbName));
    if (!bytes || !WriteFile(path, *bytes)) return std::nullopt;
    return path;
}

void SqliteCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void DBVersionController::Init(const std::string& appVersion) {
    _path = _helper.AndroidPath(CopyName);
    const std::string stored = _prefs.GetString(VersionKey);
    const auto local = _helper.ReadPackaged(_path);
    if (local && !stored.empty() && stored == appVersion) {
        _prefs.SetString(VersionKey, appVersion);
        return;
    }
    // If the copy fails, the path stays at the packaged address.
    _path = _helper.CopyDbFromPackagedDataAndroid(DbName, CopyName).value_or(_path);
    _prefs.SetString(VersionKey, appVersion);
}

SqliteConnection DBVersionController::GetConnection(const std::string& path) {
    std::error_code ec;
    // Rejects missing files and folders before SQLite is called. The open flags below also omit
    // SQLITE_OPEN_CREATE, so no empty database is created.
    if (!fs::is_regular_file(path, ec)) return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    return SqliteConnection(db);
}

}  // namespace Harrowdeck::Scripts::DB::Modules
