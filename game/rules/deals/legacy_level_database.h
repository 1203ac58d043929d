#pragma once
// File handling of the older SQLite level database: packaged paths, the
// copy to writable storage once (and again when the app version changes),
// and opening a connection. Nothing in the running game calls it.

#include <memory>
#include <optional>
#include <string>

#include "game/rules/model/value_store.h"

struct sqlite3;

namespace Harrowdeck::Scripts::DB::Modules {

struct AppFolders {
    std::string DataFolder;            // read-only app data (on Android the app archive)
    std::string PersistentDataFolder;  // writable
    std::string GameResourcesFolder;   // writable game resources
};

// Text preferences (the engine's preference store).
class IStringPrefs {
public:
    virtual ~IStringPrefs() = default;
    [[nodiscard]] virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
};

class SqLiteHelper {
public:
    SqLiteHelper(AppFolders folders, Core::IValueStore& values) : _folders(std::move(folders)), _values(values) {}

    [[nodiscard]] std::string AndroidPath(const std::string& fileName) const;
    [[nodiscard]] std::string IOSPath(const std::string& fileName) const;
    [[nodiscard]] std::string StandalonOSX(const std::string& fileName) const;
    [[nodiscard]] std::string WinRT(const std::string& fileName) const;
    [[nodiscard]] std::string GetPathFile(const std::string& fileName) const;
    [[nodiscard]] std::string GetPackagedDataPath(const std::string& fileName) const { return AndroidPath(fileName); }
    std::optional<std::string> CopyDbFromPackagedData(const std::string& dbName, const std::string& copyName) {
        return CopyDbFromPackagedDataAndroid(dbName, copyName);
    }
    // Copies the packaged database into the game-resources folder unless "game_db_copied" says it was and the copy
    // exists.
    std::optional<std::string> CopyDbFromPackagedDataAndroid(const std::string& dbName, const std::string& copyName);
    std::optional<std::string> CopyDbIfNotExistsAndGetPath(const std::string& dbName);

    // The bytes of a packaged file named by a path or a "jar:file://…!/assets/…" address.
    [[nodiscard]] std::optional<std::string> ReadPackaged(const std::string& address) const;

private:
    AppFolders _folders;
    Core::IValueStore& _values;
};

struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

class DBVersionController {
public:
    static constexpr const char* DbName = "harrowdeck_db.db";
    static constexpr const char* CopyName = "harrowdeck_db_originale.db";
    static constexpr const char* VersionKey = "db_version";

    DBVersionController(SqLiteHelper& helper, IStringPrefs& prefs) : _helper(helper), _prefs(prefs) {}
    void Init(const std::string& appVersion);
    [[nodiscard]] const std::string& DatabasePath() const { return _path; }
    // A connection to the file, or null when it does not exist or cannot be opened.
    static SqliteConnection GetConnection(const std::string& path);

private:
    SqLiteHelper& _helper;
    IStringPrefs& _prefs;
    std::string _path;
};

}  // namespace Harrowdeck::Scripts::DB::Modules
