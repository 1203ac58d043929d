#include "engine/platform/preference_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/thread_pool.h"
#include "engine/platform/app_paths.h"
#include "engine/platform/storage_notice.h"

namespace Engine {
namespace {

struct SharedMap {
    std::mutex mutex;
    // One write of the file at a time; taken before `mutex`, never while holding it.
    std::mutex writeMutex;
    bool loaded = false;
    bool dirty = false;
    std::uint64_t changes = 0;  // counts changes, so a write knows whether it wrote the latest
    bool writeOnChange = false;
    bool writeQueued = false;
    std::string lastWriteProblem;  // the failure said on standard error since the last write that worked
    std::string path;
    std::string unreadable;  // why the file that exists could not be read
    std::string problem;     // what the last load met: a damaged or unreadable file
    std::map<std::string, std::string> values;
};

// Never destroyed: a write queued on the shared pool may still run while the
// process's statics are torn down.
SharedMap& Shared() {
    static SharedMap* shared = new SharedMap;
    return *shared;
}

// The first free name of "<path>.bad", "<path>.bad.1", ...
std::string FreeBadName(const std::string& path) {
    std::string name = path + ".bad";
    for (int n = 1; FileSystem::Exists(name); ++n) name = path + ".bad." + std::to_string(n);
    return name;
}

// Reads the file into `map`; caller holds the lock.
void LoadLocked(SharedMap& map) {
    map.values.clear();
    map.dirty = false;
    map.loaded = true;
    map.unreadable.clear();
    map.problem.clear();
    FileSystem::DeleteStaleTemporaries(FileSystem::DirectoryName(map.path),
                                       FileSystem::EscapePattern(FileSystem::FileName(map.path)));
    struct stat st {};
    if (::stat(map.path.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        // A folder too deep for the file's name: no file can be there to keep, and none will be
        // written; the player hears it as of any folder that takes no writes.
        if (errno == ENAMETOOLONG) {
            StorageNotice::WriteRefused(map.path, ENAMETOOLONG);
            return;
        }
    }
    std::string text;
    if (Result<void> status = FileSystem::ReadAllText(map.path, text, PreferenceStore::MaxFileBytes); !status) {
        map.unreadable = status.ErrorMessage();
        map.problem = status.ErrorMessage();
        std::fprintf(stderr, "preferences: %s; the file is kept and will not be written over\n",
                     status.ErrorMessage().c_str());
        return;
    }
    auto json = nlohmann::json::parse(text, nullptr, false);
    bool valid = json.is_object();
    if (valid) {
        for (const auto& [key, value] : json.items()) {
            if (!value.is_string()) {
                valid = false;
                break;
            }
            map.values[key] = value.get<std::string>();
        }
    }
    if (!valid) {
        map.values.clear();
        const std::string kept = FreeBadName(map.path);
        if (Result<void> moved = FileSystem::Move(map.path, kept); !moved) {
            map.unreadable = moved.ErrorMessage();
            map.problem = map.path + " is damaged and " + moved.ErrorMessage();
            std::fprintf(stderr, "preferences: %s is damaged and %s; it will not be written over\n", map.path.c_str(),
                         moved.ErrorMessage().c_str());
            return;
        }
        map.problem = map.path + " is damaged; kept as " + kept;
        std::fprintf(stderr, "preferences: %s is damaged; kept as %s, starting empty\n", map.path.c_str(),
                     kept.c_str());
    }
}

SharedMap& Loaded() {
    SharedMap& map = Shared();
    if (!map.loaded) {
        if (map.path.empty()) map.path = FileSystem::Combine(AppPaths::PersistentDataPath(), PreferenceStore::FileName);
        LoadLocked(map);
    }
    return map;
}

void WriteQueued();

// After a change; caller holds the lock.
void MarkChanged(SharedMap& map) {
    map.dirty = true;
    ++map.changes;
    if (!map.writeOnChange || map.writeQueued) return;
    try {
        ThreadPool::Shared().Enqueue(WriteQueued);
        map.writeQueued = true;
    } catch (const std::logic_error&) {
        // The pool is shutting down with the process; the quit's flush writes the change.
    }
}

// Writes the map as it stands when it changed; the file is written outside
// the map's lock, so the frame reading or changing values never waits for
// the disk.
Result<void> WriteFile(SharedMap& shared) {
    std::lock_guard writing(shared.writeMutex);
    std::string path;
    std::string text;
    std::uint64_t changes = 0;
    {
        std::lock_guard lock(shared.mutex);
        SharedMap& map = Loaded();
        if (!map.dirty) return Result<void>();
        if (!map.unreadable.empty()) {
            return Result<void>::Fail("preferences not written: " + map.path + " could not be read (" + map.unreadable +
                                      ") and is kept as it is");
        }
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, value] : map.values) json[key] = value;
        // Invalid UTF-8 is replaced rather than failing the whole write.
        text = json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
        path = map.path;
        changes = map.changes;
    }
    Result<void> status = FileSystem::CreateDirectories(FileSystem::DirectoryName(path));
    if (status) {
        status =
            FileSystem::WriteAtomic(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    std::lock_guard lock(shared.mutex);
    if (status && shared.changes == changes && shared.path == path) shared.dirty = false;
    return status;
}

// A failed write is said on standard error once until a write works again, whether it was a
// write on change or the quit's flush: each attempt's message names its own temporary file.
void SayWriteOutcome(SharedMap& shared, const Result<void>& status) {
    std::lock_guard lock(shared.mutex);
    if (status) {
        shared.lastWriteProblem.clear();
    } else if (shared.lastWriteProblem.empty()) {
        shared.lastWriteProblem = status.ErrorMessage();
        std::fprintf(stderr, "preferences: %s\n", status.ErrorMessage().c_str());
    }
}

// The pool's job queued by a change.
void WriteQueued() {
    SharedMap& shared = Shared();
    {
        std::lock_guard lock(shared.mutex);
        shared.writeQueued = false;
        if (!shared.writeOnChange) return;
    }
    SayWriteOutcome(shared, WriteFile(shared));
}

}  // namespace

std::optional<std::string> PreferenceStore::GetString(const std::string& key) const {
    std::lock_guard lock(Shared().mutex);
    const SharedMap& map = Loaded();
    const auto it = map.values.find(key);
    if (it == map.values.end()) return std::nullopt;
    return it->second;
}

void PreferenceStore::SetString(const std::string& key, std::string value) {
    std::lock_guard lock(Shared().mutex);
    SharedMap& map = Loaded();
    auto [it, inserted] = map.values.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    MarkChanged(map);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(Shared().mutex);
    return Loaded().values.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(Shared().mutex);
    SharedMap& map = Loaded();
    if (map.values.erase(key) > 0) MarkChanged(map);
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(Shared().mutex);
    SharedMap& map = Loaded();
    if (map.values.empty()) return;
    map.values.clear();
    MarkChanged(map);
}

Result<void> PreferenceStore::Flush() {
    return WriteFile(Shared());
}

std::map<std::string, std::string> PreferenceStore::Snapshot() const {
    std::lock_guard lock(Shared().mutex);
    return Loaded().values;
}

void PreferenceStore::Replace(std::map<std::string, std::string> values) {
    std::lock_guard lock(Shared().mutex);
    SharedMap& map = Loaded();
    if (map.values == values) return;
    map.values = std::move(values);
    MarkChanged(map);
}

void PreferenceStore::UseFile(const std::string& filePath) {
    // A write in flight ends first: the load then reads what it wrote.
    std::lock_guard writing(Shared().writeMutex);
    std::lock_guard lock(Shared().mutex);
    SharedMap& map = Shared();
    map.path = filePath;
    LoadLocked(map);
}

std::optional<std::string> PreferenceStore::LoadProblem() {
    std::lock_guard lock(Shared().mutex);
    const SharedMap& map = Loaded();
    if (map.problem.empty()) return std::nullopt;
    return map.problem;
}

std::string PreferenceStore::FilePath() {
    std::lock_guard lock(Shared().mutex);
    return Loaded().path;
}

void PreferenceStore::WriteOnChange() {
    SharedMap& shared = Shared();
    std::lock_guard lock(shared.mutex);
    shared.writeOnChange = true;
}

void PreferenceStore::StopWritingOnChange() {
    SharedMap& shared = Shared();
    {
        std::lock_guard lock(shared.mutex);
        shared.writeOnChange = false;
    }
    // Waits for a write that has started.
    std::lock_guard writing(shared.writeMutex);
}

void PreferenceStore::FlushOnQuit() {
    Application::Quitting().Add([] { SayWriteOutcome(Shared(), PreferenceStore().Flush()); });
}

}  // namespace Engine
