/*
 * Gives each test its own data folder and an empty main-thread queue, and turns the recorded
 * native events into reports a test can check. Tests can place files directly in the folder, work
 * on them through a storage made over it, and then look at the file names or the reports.
 */
#pragma once
// Test fixture: a fresh folder as the persistent data folder, a local
// storage over it, and the native stand-in recording the storage's reports.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Quillfern::LocalData::Testing {

class StorageFixture : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        // The queue is static, so work left by an earlier test would otherwise run in this one's
        // first drain.
        Core::MainThreadDispatcher::Clear();
        // Some reports are limited per process, such as the one for running out of space; without
        // the reset a later test would miss its own.
        AnalyticEvents::ResetProcessLimits();
        Data = Folder / "data";
        std::filesystem::create_directories(Data);
    }
    void TearDown() override {
        Core::MainThreadDispatcher::Clear();
        NativeSdkFixture::TearDown();
    }

    // `diskSpace`: the free space the storage sees; null for the volume's.
    LocalStorage MakeStorage(int backupsToKeep = 1, std::shared_ptr<IAvailableDiskSpace> diskSpace = nullptr) {
        LocalStorageServices services;
        services.PersistentDataPath = Data.string();
        services.DiskSpace = std::move(diskSpace);
        return LocalStorage(LocalStorageConfig::Create(backupsToKeep), services);
    }

    // The storage reports sent so far (the main-thread queue is drained).
    std::vector<nlohmann::json> Reports() {
        // Drain first: queued work can itself send reports, which the wait below then covers.
        // Events are not removed, so a second call returns the earlier reports again.
        Core::MainThreadDispatcher::DrainQueue();
        Sdk->WaitIdle();
        std::vector<nlohmann::json> out;
        for (const auto& [id, json] : Events()) {
            auto event = nlohmann::json::parse(json);
            // The default keeps an event without a module from throwing.
            if (id == "game_handled_exception" && event.value("module", "") == "local_data_storage") {
                out.push_back(event);
            }
        }
        return out;
    }
    std::vector<std::string> ReportReasons() {
        std::vector<std::string> out;
        for (const auto& r : Reports()) {
            out.push_back(r["reason"]);
        }
        return out;
    }

    void WriteFile(const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is written out
        // before the caller goes on.
        std::ofstream(Data / name, std::ios::binary) << content;
    }
    std::vector<std::string> FilesInData() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(Data)) {
            names.push_back(e.path().filename().string());
        }
        // Directory iteration has no set order; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string Logical(const std::string& name = "save") { return (Data / name).string(); }
    static std::vector<uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }
    static std::string TextOf(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

    std::filesystem::path Data;
};

}  // namespace Quillfern::LocalData::Testing
