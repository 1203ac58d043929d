/*
 * Runs the game's data provider and player profile against real files in a temporary folder, to
 * show what survives damage, a deleted folder and a disk that takes no more data. Each test writes
 * values, harms the files or the folder directly, then reads through a wrapper or profile that has
 * to fetch its values from disk. The fixture's storage and file adapter outlive those wrappers
 * within a test.
 */
#include "game/save/local_storage_save_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/save/records/record_codecs.h"
#include "game/save/testing/save_folder_fixture.h"
#include "sdk/persistence/storage/local_storage.h"

namespace Harrowdeck::Core::Data {
namespace {

namespace fs = std::filesystem;

// The game's data provider on the real backed-up storage in a fresh folder.
class SaveOnDiskTest : public Testing::SaveFolderTest {
protected:
    // `files` keeps a reference into `storage`, so `storage` must stay declared first: members are
    // built in declaration order and destroyed in reverse.
    SaveOnDiskTest() : SaveFolderTest("hd_save_disk"), storage(MakeStorage()), files(storage->IO()) {}

    // A new wrapper on each call over the same folder, so nothing held by an earlier wrapper can
    // stand in for what is on disk.
    DataProviderWrapper Provider() { return DataProviderWrapper(files, SaveDir().string(), reporter.Lazy()); }
    // The copy whose bytes decode to `value`.
    fs::path CopyHolding(const std::string& key, std::int32_t value) {
        SerializerWrapper serializer;
        for (const auto& copy : Copies(key)) {
            std::ifstream in(copy, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
            if (serializer.TryDeserialize<std::int32_t>(bytes) == value) return copy;
        }
        // An empty path means that no copy decodes to the value; callers check for it before
        // touching the file.
        return {};
    }

    std::unique_ptr<Quillfern::LocalData::LocalStorage> storage;
    LocalStorageSaveFiles files;
};

TEST_F(SaveOnDiskTest, EachKeyIsARingOfTwoCopiesNamedAfterIt) {
    auto provider = Provider();
    // Writes 100, 200, 300 and 400; with a ring of two, the last two remain.
    for (int v = 1; v <= 4; ++v) provider.SetValue<std::int32_t>("coins", v * 100);
    const auto copies = Copies("coins");
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FALSE(CopyHolding("coins", 400).empty());
    EXPECT_FALSE(CopyHolding("coins", 300).empty());
    EXPECT_EQ(provider.GetValue<std::int32_t>("coins", 0), 400);
    EXPECT_TRUE(reporter.Reports.empty());
}

TEST_F(SaveOnDiskTest, ADamagedNewestCopyGivesBackTheOlderValue) {
    {
        auto provider = Provider();
        provider.SetValue<std::int32_t>("coins", 100);
        provider.SetValue<std::int32_t>("coins", 250);
    }
    const fs::path newest = CopyHolding("coins", 250);
    ASSERT_FALSE(newest.empty());
    {
        std::ofstream out(newest, std::ios::binary | std::ios::trunc);
        // Not empty, so the storage can read the copy, but it does not decode; the provider has to
        // go on to the copy holding 100.
        out << "not a container";
    }
    auto provider = Provider();
    EXPECT_EQ(provider.GetValue<std::int32_t>("coins", 0), 100);
    // The next write builds on the value read, so nothing is lost when the
    // ring drops its oldest copy.
    provider.SetValue<std::int32_t>("coins", provider.GetValue<std::int32_t>("coins", 0) + 1);
    EXPECT_EQ(Provider().GetValue<std::int32_t>("coins", 0), 101);

    // An emptied newest copy is passed over by the storage itself.
    provider.SetValue<std::int32_t>("coins", 102);
    // The ring now holds 101 and 102; truncating the copy with 102 to zero bytes leaves 101 as the
    // newest usable value.
    std::ofstream(CopyHolding("coins", 102), std::ios::trunc).close();
    EXPECT_EQ(Provider().GetValue<std::int32_t>("coins", 0), 101);
}

TEST_F(SaveOnDiskTest, AMissingFolderReadsDefaultsAndIsMadeAgainOnWrite) {
    auto provider = Provider();
    PlayerProfile profile(provider);
    profile.Shop.SetCoinsCount(70);
    profile.SaveAll();
    fs::remove_all(SaveDir());
    // The default comes back although this provider wrote 70 earlier, and the missing folder is
    // not reported as an error.
    EXPECT_EQ(provider.GetValue<std::int32_t>("coins", 5), 5);
    EXPECT_EQ(PlayerProfile(provider).Shop.CoinsCount(), 0);
    EXPECT_TRUE(reporter.Reports.empty());
    // `profile` still has 70 in memory, so saving it is enough to bring back both the folder and
    // the value.
    profile.Shop.Save();
    EXPECT_EQ(PlayerProfile(provider).Shop.CoinsCount(), 70);
}

TEST_F(SaveOnDiskTest, AFullDiskIsReportedAndLosesNothingOnDisk) {
    auto provider = Provider();
    provider.SetValue<std::string>("note", "kept");
    PlayerProfile profile(provider);
    profile.Shop.SetCoinsCount(999);
    profile.Shop.Save();

    {
        // No file may grow past 16 bytes: every new copy fails to write.
        Testing::FileSizeLimit full(16);
        ASSERT_TRUE(full.Set());
        provider.SetValue<std::string>("note", std::string(500, 'x'));
        profile.Shop.SetCoinsCount(5);
        profile.Shop.Save();
    }

    ASSERT_GE(reporter.Reports.size(), 2u);
    // The note is written before the shop, so its failure is the first report.
    EXPECT_EQ(reporter.Reports[0].Reason, ExceptionReason::write_exception);
    EXPECT_EQ(reporter.Reports[0].Object, "SerializedDataProvider.SetValueByFullPath");
    EXPECT_EQ(reporter.Reports[0].Source, (SaveDir() / "note").string());
    EXPECT_EQ(provider.GetValue<std::string>("note", ""), "kept");
    EXPECT_EQ(PlayerProfile(provider).Shop.CoinsCount(), 999);
    EXPECT_EQ(profile.Shop.CoinsCount(), 5);  // still in memory for the next save
    // The size limit ended with its scope, so the same save now succeeds and 5 replaces 999.
    profile.Shop.Save();
    EXPECT_EQ(PlayerProfile(provider).Shop.CoinsCount(), 5);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
