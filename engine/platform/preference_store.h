#pragma once
// PreferenceStore: the device's small key/value store (string -> string).
// Every PreferenceStore object is a view of one process-wide map, so a value
// set through one is seen by all. The map lives in memory and is written to
// "preferences.json" in the persistent data folder on Flush, and on quit once
// FlushOnQuit was called. Writes are atomic (temporary file, then rename), so
// a crash leaves the previous file whole. Thread-safe.
//
// A file that cannot be parsed is kept beside it as "preferences.json.bad"
// and the store starts empty, so its content is not lost to the next flush.

#include <optional>
#include <string>

#include "engine/platform/file_system.h"

namespace Engine {

class PreferenceStore {
public:
    PreferenceStore() = default;

    // The value of `key`, or nullopt when absent.
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key) const;
    void SetString(const std::string& key, std::string value);
    // True for every key set, including one set to the empty string.
    [[nodiscard]] bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the map now (when it changed since the last write).
    Result<void> Flush();

    // Where the shared map lives: loads it from `filePath` (dropping unsaved
    // changes of the previous file). Before the first call the file is
    // "preferences.json" in AppPaths::PersistentDataPath().
    static void UseFile(const std::string& filePath);
    [[nodiscard]] static std::string FilePath();
    // Flushes when the current World quits (Application::Quitting).
    static void FlushOnQuit();

    static constexpr const char* FileName = "preferences.json";
};

}  // namespace Engine
