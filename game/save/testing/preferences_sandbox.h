#pragma once
// Points the process-wide preference store at a fresh file in a temporary
// folder for one test, and gives the test direct access to the texts.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/platform/preference_store.h"

namespace Harrowdeck::Core::Data::Testing {

class PreferencesSandbox {
public:
    PreferencesSandbox()
        : _dir(std::filesystem::temp_directory_path() /
               // The address alone repeats across test processes running at
               // once; the process id keeps their folders apart.
               ("hd_prefs_" + std::to_string(::getpid()) + "_" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        std::filesystem::create_directories(_dir);
        Engine::PreferenceStore::UseFile((_dir / "preferences.json").string());
        _store.DeleteAll();
    }
    ~PreferencesSandbox() {
        _store.DeleteAll();
        std::error_code ignored;
        std::filesystem::remove_all(_dir, ignored);
    }
    PreferencesSandbox(const PreferencesSandbox&) = delete;
    PreferencesSandbox& operator=(const PreferencesSandbox&) = delete;

    void Set(const std::string& key, const std::string& value) { _store.SetString(key, value); }
    void Set(const std::map<std::string, std::string>& values) {
        _store.DeleteAll();
        for (const auto& [k, v] : values) _store.SetString(k, v);
    }
    [[nodiscard]] std::string Get(const std::string& key) const { return _store.GetString(key).value_or(""); }
    [[nodiscard]] bool Has(const std::string& key) const { return _store.HasKey(key); }
    void Delete(const std::string& key) { _store.DeleteKey(key); }
    // The whole store as it reaches the disk.
    [[nodiscard]] std::string Snapshot() {
        (void)_store.Flush();
        std::ifstream in(Engine::PreferenceStore::FilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    [[nodiscard]] bool FileExists() const { return std::filesystem::exists(_dir / "preferences.json"); }

private:
    std::filesystem::path _dir;
    Engine::PreferenceStore _store;
};

}  // namespace Harrowdeck::Core::Data::Testing
