#pragma once
// SaveFolderTest: the game's save on the real backed-up storage in a fresh
// folder, for the tests of the files the data provider writes through.
// FileSizeLimit: while it lives no file may grow past a few bytes, so new
// copies fail to write as on a full disk.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/testing/temp_dir.h"
#include "game/save/recording_reporter.h"
#include "game/save/testing/preferences_sandbox.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Harrowdeck::Core::Data::Testing {

class SaveFolderTest : public ::testing::Test {
protected:
    // The folder is named after `prefix`, the process and the running test.
    explicit SaveFolderTest(const std::string& prefix) : _root(prefix) {}
    // The tests' storages are gone by now; what their writes left for the
    // main thread goes with them.
    ~SaveFolderTest() override { Quillfern::Core::MainThreadDispatcher::Clear(); }

    // A storage over the folder, keeping one backup: each one made is a new run's.
    [[nodiscard]] std::unique_ptr<Quillfern::LocalData::LocalStorage> MakeStorage() const {
        Quillfern::LocalData::LocalStorageServices services;
        services.PersistentDataPath = _root.Str();
        return std::make_unique<Quillfern::LocalData::LocalStorage>(Quillfern::LocalData::LocalStorageConfig::Create(1),
                                                                    services);
    }
    [[nodiscard]] std::filesystem::path SaveDir() const { return _root.Path() / "save"; }
    // The ring's copies of `key` in the save folder.
    [[nodiscard]] std::vector<std::filesystem::path> Copies(const std::string& key) const {
        std::vector<std::filesystem::path> out;
        for (const auto& entry : std::filesystem::directory_iterator(SaveDir())) {
            if (entry.path().filename().string().rfind(key + "_back", 0) == 0) out.push_back(entry.path());
        }
        return out;
    }

private:
    Engine::Testing::TempDir _root;

protected:
    PreferencesSandbox prefs;
    RecordingReporter reporter;
};

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes = 16) {
        // Past the limit a write fails instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &_old);
        rlimit tiny = _old;
        tiny.rlim_cur = bytes;
        _set = ::setrlimit(RLIMIT_FSIZE, &tiny) == 0;
    }
    ~FileSizeLimit() {
        if (_set) ::setrlimit(RLIMIT_FSIZE, &_old);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit holds (the test cannot fail writes otherwise).
    [[nodiscard]] bool Set() const { return _set; }

private:
    rlimit _old{};
    bool _set = false;
};

}  // namespace Harrowdeck::Core::Data::Testing
