/*
 * Checks the old database helper and the version controller against real files in a temporary
 * folder. Each test starts with a new tree that holds one packaged database file, and with an
 * empty value store in memory. The tests delete or replace files between calls, so a returned path
 * or an empty result shows which branch ran. The resources folder is left out of the tree, so a
 * copy that arrives there also shows that the folder gets created.
 */
#include "game/rules/deals/legacy_level_database.h"
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/platform/testing/full_disk.h"

namespace Harrowdeck::Scripts::DB::Modules {
namespace {

namespace fs = std::filesystem;

struct Prefs final : IStringPrefs {
    [[nodiscard]] std::string GetString(const std::string& key) const override {
        auto it = values.find(key);
        // An unset key reads as an empty string, just like a key stored empty.
        return it == values.end() ? "" : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    std::map<std::string, std::string> values;
};

class LegacyDatabase : public ::testing::Test {
protected:
    LegacyDatabase() {
        // The process id keeps test processes that run at the same time apart, and the removal
        // below clears what a killed run with the same id left behind.
        root = fs::temp_directory_path() / ("legacy_db_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "persistent");
        std::ofstream(root / "data" / "harrowdeck_db.db") << "packaged";
    }
    ~LegacyDatabase() override { fs::remove_all(root); }
    AppFolders Folders() const {
        return {(root / "data").string(), (root / "persistent").string(), (root / "resources").string()};
    }
    fs::path root;
    Core::MemoryValueStore values;
};

TEST_F(LegacyDatabase, PathsAndTheOneTimeCopy) {
    SqLiteHelper helper(Folders(), values);
    EXPECT_EQ(helper.AndroidPath("x.db"), "jar:file://" + (root / "data").string() + "!/assets/x.db");
    EXPECT_EQ(helper.GetPathFile("x.db"), (root / "persistent").string() + "/x.db");
    auto copy = helper.CopyDbFromPackagedDataAndroid("harrowdeck_db.db", "copy.db");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(values.GetBool("game_db_copied", false));
    // With the source gone, an equal result can only come from the copy already on disk.
    fs::remove(root / "data" / "harrowdeck_db.db");
    EXPECT_EQ(helper.CopyDbFromPackagedDataAndroid("harrowdeck_db.db", "copy.db"), copy) << "copied once";
    // The copied flag is still set at this point, so the flag alone must not count as a copy: the
    // file has to exist too.
    fs::remove(*copy);
    EXPECT_FALSE(helper.CopyDbFromPackagedDataAndroid("harrowdeck_db.db", "copy.db")) << "copies again, finds nothing";
    EXPECT_FALSE(DBVersionController::GetConnection((root / "none.db").string()));
}

TEST_F(LegacyDatabase, VersionChangesCopyAgainAndConnectionsOpen) {
    SqLiteHelper helper(Folders(), values);
    Prefs prefs;
    DBVersionController controller(helper, prefs);
    controller.Init("2.4.0");
    EXPECT_EQ(prefs.GetString("db_version"), "2.4.0");
    EXPECT_EQ(controller.DatabasePath(), (root / "resources" / "harrowdeck_db_originale.db").string());
    fs::remove(root / "resources" / "harrowdeck_db_originale.db");
    sqlite3* raw = nullptr;
    // GetConnection gives null for a missing file, so SQLite creates one first. Its folder exists
    // because Init put the copy there.
    ASSERT_EQ(sqlite3_open((root / "resources" / "fresh.db").string().c_str(), &raw), SQLITE_OK);
    sqlite3_close(raw);
    EXPECT_TRUE(DBVersionController::GetConnection((root / "resources" / "fresh.db").string()));
}

// A copy that does not fit on the disk leaves no file of the copy's name: the next start would
// take a cut file for the copy, since a copy is made only when none exists.
TEST_F(LegacyDatabase, ACopyThatDoesNotFitLeavesNoCutCopy) {
    std::ofstream(root / "data" / "harrowdeck_db.db") << std::string(8192, 'd');
    SqLiteHelper helper(Folders(), values);
    {
        // The source of 8192 bytes is well over the 1024 given here. The guard ends with the
        // block, so the second call runs without it.
        const Engine::Testing::FullDisk full(1024);
        EXPECT_FALSE(helper.CopyDbIfNotExistsAndGetPath("harrowdeck_db.db"));
    }
    // The whole folder is checked, so a partial file left under a temporary name fails the test as
    // well.
    EXPECT_TRUE(fs::is_empty(root / "persistent"));
    const auto copy = helper.CopyDbIfNotExistsAndGetPath("harrowdeck_db.db");
    ASSERT_TRUE(copy);
    EXPECT_EQ(fs::file_size(*copy), 8192u);
}

}  // namespace
}  // namespace Harrowdeck::Scripts::DB::Modules
