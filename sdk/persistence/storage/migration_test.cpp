/*
 * Checks the migration on real files: a plain success, a retry after a failure halfway, and a
 * refusal when the target already holds data. Each test puts old files into Data, migrates them to
 * the logical file new/save and reads the result back through the same storage, so it also covers
 * that the storage finds the adopted copies.
 */
#include "sdk/persistence/storage/migration.h"

#include <gtest/gtest.h>

#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::LocalData {
namespace {

class MigrationTest : public Testing::StorageFixture {
protected:
    // The names must run from oldest to newest, since TryMigrate takes the end of the list as the
    // latest.
    MigrationInfo InfoFor(const std::vector<std::string>& oldNames) {
        std::vector<std::string> paths;
        for (const auto& name : oldNames) {
            paths.push_back((Data / name).string());
        }
        return {"save", (Data / "new").string(), paths};
    }
    // The logical path, without a copy number; it matches the folder and name that InfoFor gives.
    std::string Target() { return (Data / "new" / "save").string(); }
};

TEST_F(MigrationTest, OneOldFileBecomesTheFirstCopyWithoutReports) {
    auto storage = MakeStorage(1);
    WriteFile("old", "1");
    EXPECT_TRUE(storage.Migration().TryMigrate(InfoFor({"old"})));
    EXPECT_EQ(TextOf(storage.IO().Read(Target()).Bytes), "1");
    EXPECT_TRUE(std::filesystem::exists(Data / "new" / "save_back00"));
    EXPECT_FALSE(std::filesystem::exists(Data / "old"));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(MigrationTest, AMigrationCutShortGoesOnWhereItStopped) {
    auto storage = MakeStorage(1);
    WriteFile("old1", "1");
    WriteFile("old2", "2");
    // The second copy's name is taken by a folder: the first file is moved,
    // the second move fails.
    std::filesystem::create_directories(Data / "new" / "save_back01" / "inside");
    // Copy 00 is placed, then moving old2 onto the folder fails; the move already done is not
    // undone.
    EXPECT_FALSE(storage.Migration().TryMigrate(InfoFor({"old1", "old2"})));
    EXPECT_TRUE(std::filesystem::exists(Data / "new" / "save_back00"));
    EXPECT_TRUE(std::filesystem::exists(Data / "old2"));

    std::filesystem::remove_all(Data / "new" / "save_back01");
    // Copy 00 exists and old1 is gone, so that pair counts as moved, and just old2 goes to 01.
    EXPECT_TRUE(storage.Migration().TryMigrate(InfoFor({"old1", "old2"})));
    EXPECT_EQ(TextOf(storage.IO().Read(Target()).Bytes), "2");  // the latest old file is the newest copy
    EXPECT_FALSE(std::filesystem::exists(Data / "old2"));
    const auto reports = Reports();
    // The one report is from the first attempt; the retry adds none.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["reason"], "migration_failure");
    EXPECT_EQ(reports[0]["source"], "old1 | old2");
    EXPECT_EQ(reports[0]["message"].get<std::string>().rfind(
                  "failure: Undefined | target file name: save | target directory: new | ", 0),
              0u);
}

TEST_F(MigrationTest, ACopyOfOtherDataIsNeverReplaced) {
    auto storage = MakeStorage(1);
    WriteFile("old1", "1");
    std::filesystem::create_directories(Data / "new");
    // old1 and copy 00 now both exist, which is what separates foreign data from an earlier
    // attempt's move.
    std::ofstream(Data / "new" / "save_back00") << "current";
    EXPECT_FALSE(storage.Migration().TryMigrate(InfoFor({"old1"})));
    EXPECT_TRUE(std::filesystem::exists(Data / "old1"));
    EXPECT_EQ(TextOf(storage.IO().Read(Target()).Bytes), "current");
    EXPECT_EQ(ReportReasons(), std::vector<std::string>{"migration_failure"});
}

}  // namespace
}  // namespace Quillfern::LocalData
