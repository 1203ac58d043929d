/*
 * Gives each test its own data and app folders on the real file system, plus a reporter whose
 * lines can be compared as plain strings. SetUp points the application paths at the new folder and
 * then drops the cached directories, so code under test resolves its roots there. Write and Read
 * go to the disk directly, letting a test plant or inspect files without the code it is testing.
 */
#pragma once
// Test fixture: the application's folders in a fresh temporary folder, and
// the reports of the package cache collected as text lines
// ("source|reason|object|message", "success|meta id|category|update").

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/app_paths.h"
#include "sdk/core/app/application_utils.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/packages/i_packages_reporter.h"
#include "sdk/events/core/packages/path_files_utils.h"

namespace Quillfern::Events::Core::Testing {

// Keeps every report as one line of text.
class ReportLines final : public IPackagesReporter {
public:
    // A source "a", object "b" and message "c" give "a|", the reason's name, then "|b|c". An empty
    // message leaves a closing bar.
    void GameHandledExceptionInternal(const std::string& source, ExceptionReason reason, const std::string& object,
                                      const std::string& message) override {
        Lines.push_back(source + "|" + std::string(Native::EnumName(reason)) + "|" + object + "|" + message);
    }
    // The disk space is left out of the line, so expected texts do not depend on file sizes.
    void DownloadSuccess(const AnalyticsEventMeta& meta, float /*diskSpaceMb*/, std::uint32_t packageType,
                         bool isUpdate) override {
        Lines.push_back("success|" + std::to_string(meta.EventId) + "|" +
                        EventsCoreAnalytics::PackageCategory(packageType) + "|" + (isUpdate ? "true" : "false"));
    }
    // Hands over the collected lines and leaves the list empty, so the next check sees just what
    // came after this one.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
    std::vector<std::string> Lines;
};

class PackagesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep tests running in parallel processes out of
        // each other's folders.
        Folder = std::filesystem::temp_directory_path() / ("hd_events_packages_" + std::to_string(::getpid()) + "_" +
                                                           info->test_suite_name() + "_" + info->name());
        // An earlier run that ended before TearDown may have left a folder of the same name.
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder / "app");
        Engine::AppPaths::Configure((Folder / "data").string(), (Folder / "app").string());
        // Must follow Configure: directories cached by an earlier test would otherwise still point
        // into its deleted folder.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        Reports = std::make_shared<ReportLines>();
    }
    void TearDown() override {
        // Leaves no cached path into the folder that is removed next.
        Quillfern::Core::ApplicationUtils::ResetCachedDirectories();
        std::filesystem::remove_all(Folder);
    }

    // The framework's downloadable root.
    static std::filesystem::path Downloadable() { return PathFilesUtils::GetRootDirectoryDownloadable(); }

    // Creates missing parent folders and cuts an existing file to the new content.
    static void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        Write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    // A file that cannot be opened reads as an empty string, so check existence separately where
    // that matters.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path Folder;
    // Shared so that a test can pass it to the code as its reporter and still read the lines
    // itself.
    std::shared_ptr<ReportLines> Reports;
};

}  // namespace Quillfern::Events::Core::Testing
