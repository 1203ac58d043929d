#pragma once
// Test fixture: installs the desktop stand-in of the native SDK in a fresh
// temporary data folder, with messages sent at once, so that tests go
// through the real bridge and the real stand-in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nativesdk/native_sdk.h"
#include "sdk/native/storage/wrapper_save_helper.h"

namespace Quillfern::Native::Testing {

class NativeSdkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        Folder = std::filesystem::temp_directory_path() /
                 ("sdk_native_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        // The wrappers' own store (the install date, consumed purchases...) lives in this test's
        // folder too, not in the user's data folder that every run would share.
        WrapperSaveHelper::SetRootFolder(Folder / "save" / WrapperSaveHelper::FolderName);
        Settings.AbDelayMs = 0;
        Settings.ConfigDelayMs = 0;
    }
    void TearDown() override {
        if (Sdk) Sdk->WaitIdle();
        Sdk.reset();
        std::filesystem::remove_all(Folder);
    }

    // Installs the stand-in with the current Settings.
    NativeSdk::NativeSdk& Install(const std::string& appVersion = "1.0.0") {
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = Folder;
        options.Settings = Settings;
        options.AppVersion = appVersion;
        auto result = NativeSdk::NativeSdk::Install(options);
        if (!result.Ok()) throw std::runtime_error(result.ErrorMessage());
        Sdk = result.Value();
        return *Sdk;
    }

    // Analytics lines (events only) as (event id, exact JSON text).
    std::vector<std::pair<std::string, std::string>> Events() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& line : Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::AnalyticsFile)) {
            if (!line.contains("event")) continue;
            out.emplace_back(line["event"].get<std::string>(), line.value("json", std::string()));
        }
        return out;
    }

    // Analytics lines (event id, JSON) written since the last call.
    std::vector<std::pair<std::string, std::string>> TakeEvents() {
        Sdk->WaitIdle();
        auto all = Events();
        const std::size_t seen = std::min(_eventsTaken, all.size());
        std::vector<std::pair<std::string, std::string>> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen),
                                                               all.end());
        _eventsTaken = all.size();
        return fresh;
    }

    std::filesystem::path Folder;
    NativeSdk::NativeSettings Settings;
    std::shared_ptr<NativeSdk::NativeSdk> Sdk;

private:
    std::size_t _eventsTaken = 0;
};

}  // namespace Quillfern::Native::Testing
