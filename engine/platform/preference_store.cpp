#include "engine/platform/preference_store.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/platform/app_paths.h"

namespace Engine {
namespace {

struct SharedMap {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::string path;
    std::string unreadable;  // why the file that exists could not be read
    std::string problem;     // what the last load met: a damaged or unreadable file
    std::map<std::string, std::string> values;
};

SharedMap& Shared() {
    static SharedMap shared;
    return shared;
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
    if (::stat(map.path.c_str(), &st) != 0 && errno == ENOENT) return;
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
    map.dirty = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(Shared().mutex);
    return Loaded().values.contains(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(Shared().mutex);
    SharedMap& map = Loaded();
    if (map.values.erase(key) > 0) map.dirty = true;
}

void PreferenceStore::DeleteAll() {
    std::lock_guard lock(Shared().mutex);
    SharedMap& map = Loaded();
    if (map.values.empty()) return;
    map.values.clear();
    map.dirty = true;
}

Result<void> PreferenceStore::Flush() {
    std::lock_guard lock(Shared().mutex);
    SharedMap& map = Loaded();
    if (!map.dirty) return Result<void>();
    if (!map.unreadable.empty()) {
        return Result<void>::Fail("preferences not written: " + map.path + " could not be read (" + map.unreadable +
                                  ") and is kept as it is");
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : map.values) json[key] = value;
    // Invalid UTF-8 is replaced rather than failing the whole write.
    const std::string text = json.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (Result<void> status = FileSystem::CreateDirectories(FileSystem::DirectoryName(map.path)); !status)
        return status;
    Result<void> status =
        FileSystem::WriteAtomic(map.path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (status) map.dirty = false;
    return status;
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
    map.dirty = true;
}

void PreferenceStore::UseFile(const std::string& filePath) {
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

void PreferenceStore::FlushOnQuit() {
    Application::Quitting().Add([] {
        if (Result<void> status = PreferenceStore().Flush(); !status) {
            std::fprintf(stderr, "preferences: %s\n", status.ErrorMessage().c_str());
        }
    });
}

}  // namespace Engine
