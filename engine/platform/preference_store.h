#pragma once
// PreferenceStore: the device's small key/value store (string -> string).
// Every PreferenceStore object is a view of one process-wide map, so a value
// set through one is seen by all. The map lives in memory and is written to
// "preferences.json" in the persistent data folder on Flush, on quit once
// FlushOnQuit was called and, once WriteOnChange was called, on the shared
// worker pool after every change (so a change outlives a killed process).
// Writes are atomic (temporary file, then rename) and one at a time, so a
// crash leaves the previous file whole. Thread-safe.
//
// Only a missing file starts the store empty without a word. A file that
// reads but cannot be parsed is moved aside, to "preferences.json.bad" or,
// when that name is taken by an earlier one, "preferences.json.bad.1",
// ".bad.2" ..., and the store starts empty. A file that exists but cannot
// be read (permission, I/O error) is left in place and the store starts
// empty in memory but never writes over the file: Flush fails, naming it.
// Temporary files of flushes killed mid-write are deleted at load.

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/file_system.h"

namespace Engine {

class PreferenceStore {
public:
    // A preference file larger than this (or a device in its place) counts
    // as unreadable.
    static constexpr std::size_t MaxFileBytes = 64u << 20;

    PreferenceStore() = default;

    // The value of `key`, or nullopt when absent.
    [[nodiscard]] std::optional<std::string> GetString(const std::string& key) const;
    void SetString(const std::string& key, std::string value);
    // True for every key set, including one set to the empty string.
    [[nodiscard]] bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Writes the map now (when it changed since the last write). Fails
    // without writing while the file loaded could not be read.
    Result<void> Flush();
    // Every key and value, and replacing them all (as one change).
    [[nodiscard]] std::map<std::string, std::string> Snapshot() const;
    void Replace(std::map<std::string, std::string> values);

    // Where the shared map lives: loads it from `filePath` (dropping unsaved
    // changes of the previous file). Before the first call the file is
    // "preferences.json" in AppPaths::PersistentDataPath().
    static void UseFile(const std::string& filePath);
    [[nodiscard]] static std::string FilePath();
    // What loading the current file met, for the app to report: the file was
    // damaged (and moved aside) or could not be read. Nullopt after a clean
    // load or a missing file.
    [[nodiscard]] static std::optional<std::string> LoadProblem();
    // Flushes when the current World quits (Application::Quitting).
    static void FlushOnQuit();
    // From now on every change is written on ThreadPool::Shared() soon after
    // it is made, without waiting for a Flush; changes made while a write is
    // queued or running go out with the next one. A failed write is said on
    // standard error (once for the same reason) and tried again at the next
    // change or Flush. StopWritingOnChange ends it (tests) and waits for a
    // write in flight.
    static void WriteOnChange();
    static void StopWritingOnChange();

    static constexpr const char* FileName = "preferences.json";
};

}  // namespace Engine
