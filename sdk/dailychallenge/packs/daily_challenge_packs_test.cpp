/*
 * Exercises the cache manager and the resources provider together on a real packs folder. Most
 * tests call Serve to save a pack and tie it to a month, then read it back, damage it or delete
 * it. Results are checked in up to four places: the files on disk, the record in memory, the
 * stored record and the analytics events. Reports empties the gathered events, so each call shows
 * only what happened since the last one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/packs/daily_challenge_cache_manager.h"
#include "sdk/dailychallenge/packs/daily_challenge_resources_provider.h"
#include "sdk/net/qfr/qfr_package_writer.h"
#include "sdk/persistence/crypto/crc_calculator.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace fs = std::filesystem;
using Engine::DateTime;
using Bytes = std::vector<uint8_t>;

// The content maps are keyed by the timestamp of the month's first day, so every day of a month
// leads to the same entry.
uint32_t Key(int year, int month) {
    return DateTimeExtensions::ToUnixTimestamp(DateTime(year, month, 1));
}

Bytes ToBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Builds a package in memory from pairs of asset name and text, so that each test can choose
// exactly what its pack holds.
Bytes Pack(const std::vector<std::pair<std::string, std::string>>& assets) {
    QFR::QfrPackageWriter writer;
    for (const auto& [name, text] : assets) writer.AddResource(name, ToBytes(text));
    return writer.Build(QFR::QFRDataType::TYPE_COMPRESSED).Value();
}

class DailyChallengePacksTest : public Testing::DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        Data = std::make_unique<DailyChallengeDataController>(std::make_shared<DailyChallengeSettings>());
        Data->Initialize();
        Cache = std::make_unique<DailyChallengeCacheManager>(*Data);
        Provider = std::make_unique<DailyChallengeResourcesProvider>(*Data, *Cache);
        _invalidatedToken = Provider->FileInvalidated.Subscribe([this] { ++Invalidated; });
        // Discards events gathered during the setup, so that the tests count only their own.
        Take();
    }
    // Saves `bytes` as the pack of `fileId` and lets it serve `month`.
    DailyChallengeBackendFileModel Serve(uint32_t fileId, uint32_t month, const Bytes& bytes) {
        const DailyChallengeBackendFileModel file{fileId, "packs/" + std::to_string(fileId),
                                                  Crc::CrcCalculator::GetCrc(bytes), 10};
        EXPECT_TRUE(Cache->SaveFile(bytes, file));
        // Ties the month to the pack. SaveFile alone registers the file but no month, and the
        // provider starts from a date.
        Cache->AddContentToCached({month, fileId, 7, 10});
        return file;
    }
    // What the file "CacheManagerData" holds now.
    DailyChallengeCacheManagerDataModel Stored() const {
        // Reads through a new data provider and not through Data, so a change that was made in
        // memory but not saved does not show up. With nothing stored it gives an empty model.
        return DailyChallengeDataProvider().GetCacheManagerData().value_or(DailyChallengeCacheManagerDataModel{});
    }
    std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (const auto& [event, json] : Take()) out.push_back(event + " " + json);
        return out;
    }

    // Members are destroyed in reverse order, so the subscription, the provider and the cache go
    // before the data controller that the cache refers to.
    std::unique_ptr<DailyChallengeDataController> Data;
    std::unique_ptr<DailyChallengeCacheManager> Cache;
    std::unique_ptr<DailyChallengeResourcesProvider> Provider;
    int Invalidated = 0;
    Core::Subscription _invalidatedToken;
};

TEST_F(DailyChallengePacksTest, ASavedPackIsRegisteredAndItsDayAssetIsRead) {
    const auto file = Serve(41, Key(2024, 3), Pack({{"level_3_7", "deal of 7 March"}, {"levels", "1,2,3"}}));
    EXPECT_TRUE(fs::is_regular_file(PacksFolder() / "41"));
    EXPECT_EQ(Stored().CachedFiles.at(41), file);
    EXPECT_EQ(Stored().CachedContent.at(Key(2024, 3)).FileId, 41U);

    const DateTime day(2024, 3, 7);
    // The name is built from month and day without padding or year: 7 March 2024 gives level_3_7.
    EXPECT_EQ(DailyChallengeResourcesProvider::LevelAssetName(day), "level_3_7");
    EXPECT_EQ(Provider->GetResourceBytes(day, "level_3_7"), ToBytes("deal of 7 March"));
    EXPECT_EQ(Provider->GetResourceString(day, "levels"), "1,2,3");
    // A missing asset: no bytes, but an empty text.
    EXPECT_EQ(Provider->GetResourceBytes(day, "level_3_8"), std::nullopt);
    EXPECT_EQ(Provider->GetResourceString(day, "level_3_8"), "");
    // A month without content has neither.
    EXPECT_EQ(Provider->GetResourceBytes(DateTime(2024, 4, 7), "level_4_7"), std::nullopt);
    EXPECT_EQ(Provider->GetResourceString(DateTime(2024, 4, 7), "level_4_7"), std::nullopt);
    EXPECT_EQ(Invalidated, 0);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DailyChallengePacksTest, BytesThatMissTheirCrcLeaveNoFileAndNoRecord) {
    const auto bytes = Pack({{"level_3_7", "x"}});
    // Flipping the lowest bit makes the expected CRC differ from the real one for certain, while
    // the bytes themselves stay a valid package.
    const DailyChallengeBackendFileModel file{5, "u", Crc::CrcCalculator::GetCrc(bytes) ^ 1U, 1};
    EXPECT_FALSE(Cache->SaveFile(bytes, file));
    EXPECT_FALSE(fs::exists(PacksFolder() / "5"));
    // Checks memory as well as the stored record: SaveFile must not register a pack it failed to
    // write.
    EXPECT_TRUE(Data->CacheManagerData().CachedFiles.empty());
    EXPECT_TRUE(Stored().CachedFiles.empty());
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("CacheManager"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("crc is invalid"), std::string::npos) << reports[0];
}

TEST_F(DailyChallengePacksTest, AWriteThatFailsIsReportedAsAnOsError) {
    // A folder where the pack should go makes the write fail.
    fs::create_directories(PacksFolder() / "9" / "inner");
    // The CRC is computed from the same bytes, so the mismatch branch is ruled out and only the
    // write itself can fail.
    EXPECT_FALSE(Cache->TrySaveFile("9", ToBytes("abc"), Crc::CrcCalculator::GetCrc(ToBytes("abc"))));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("dc_error"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("2:"), std::string::npos) << reports[0];
}

TEST_F(DailyChallengePacksTest, APackChangedOnDiskIsReportedDeletedAndAnnouncedOnce) {
    Serve(41, Key(2024, 3), Pack({{"level_3_7", "deal"}}));
    // Appending changes the file's CRC while the record keeps the one it was saved with.
    std::ofstream(PacksFolder() / "41", std::ios::app) << "tampered";
    Take();

    // This one read does the whole chain: it notices the mismatch, reports it, deletes the file
    // and raises FileInvalidated.
    EXPECT_EQ(Provider->GetResourceBytes(DateTime(2024, 3, 7), "level_3_7"), std::nullopt);
    EXPECT_EQ(Invalidated, 1);
    EXPECT_FALSE(fs::exists(PacksFolder() / "41"));
    EXPECT_TRUE(Data->CacheManagerData().CachedFiles.contains(41));  // kept until replaced or removed as unused
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("ResourceManager"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("crc is invalid"), std::string::npos) << reports[0];

    // Gone from disk now: nothing more is reported or raised.
    EXPECT_EQ(Provider->GetResourceString(DateTime(2024, 3, 7), "level_3_7"), std::nullopt);
    EXPECT_EQ(Invalidated, 1);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DailyChallengePacksTest, ARepeatingAnswerLendsTheSameMonthOfAnotherYear) {
    Serve(41, Key(2023, 3), Pack({{"level_3_7", "last year's deal"}}));
    // Only the year before has a pack for March. The same request is made with the flag off and
    // then on, so the flag alone decides, and it is read anew on each request.
    Data->BackendData().Response->IsRepeatable = false;
    EXPECT_EQ(Provider->GetResourceString(DateTime(2024, 3, 7), "level_3_7"), std::nullopt);
    Data->BackendData().Response->IsRepeatable = true;
    EXPECT_EQ(Provider->GetResourceString(DateTime(2024, 3, 7), "level_3_7"), "last year's deal");
}

TEST_F(DailyChallengePacksTest, TheNewerFileCheckNamesWhyAPackIsNotUsable) {
    const auto file = Serve(41, Key(2024, 3), Pack({{"levels", "1"}}));
    struct Case {
        const char* name;
        DailyChallengeBackendFileModel asked;
        bool expected;
        FileCheckFailReason reason;
    };
    auto newer = file;
    // The pack was saved with UpdatedAt 10, so this asks for 11 and is refused, while the older
    // copy asks for 9 and is accepted.
    newer.UpdatedAt = file.UpdatedAt + 1;
    auto older = file;
    older.UpdatedAt = file.UpdatedAt - 1;
    older.Crc = 0;  // the check is against the CRC the pack was saved with
    const Case cases[] = {
        {"same", file, true, FileCheckFailReason::None},
        {"older asked", older, true, FileCheckFailReason::None},
        {"newer asked", newer, false, FileCheckFailReason::UpdatedAt},
        {"unregistered", {99, "u", 1, 1}, false, FileCheckFailReason::FileNotExist},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a reason that no case expects, so a match shows that the call set it, also
        // on success.
        FileCheckFailReason reason = FileCheckFailReason::Crc;
        EXPECT_EQ(Cache->IsSameOrNewerFileExists(&c.asked, reason), c.expected);
        EXPECT_EQ(reason, c.reason);
    }
    FileCheckFailReason reason = FileCheckFailReason::None;
    // A null file is answered like an unregistered one and sends no report.
    EXPECT_FALSE(Cache->IsSameOrNewerFileExists(nullptr, reason));
    EXPECT_EQ(reason, FileCheckFailReason::FileNotExist);
    EXPECT_TRUE(Reports().empty());

    // A damaged pack: reason Crc and a report; the caller deletes it.
    std::ofstream(PacksFolder() / "41", std::ios::app) << "x";
    // The check reports the damage but leaves the file on disk, unlike the provider's read, which
    // deletes it.
    EXPECT_FALSE(Cache->IsSameOrNewerFileExists(&file, reason));
    EXPECT_EQ(reason, FileCheckFailReason::Crc);
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_NE(reports[0].find("CacheManager.IsSameOrNewerFileExists"), std::string::npos) << reports[0];
    EXPECT_TRUE(fs::exists(PacksFolder() / "41"));

    // Registered but gone from disk.
    fs::remove(PacksFolder() / "41");
    // The record still names pack 41, so this shows that an entry without its file is not enough.
    EXPECT_FALSE(Cache->IsSameOrNewerFileExists(&file, reason));
    EXPECT_EQ(reason, FileCheckFailReason::FileNotExist);
}

TEST_F(DailyChallengePacksTest, ApplyUpdatesMovesOnlyTheEntriesOfThatPack) {
    Cache->AddContentToCached({Key(2024, 3), 1, 7, 1});
    Cache->AddContentToUpdate({Key(2024, 3), 2, 7, 2});
    Cache->AddContentToUpdate({Key(2024, 4), 3, 8, 2});

    // Neither waiting entry names pack 9, so both stay and March keeps pack 1.
    Cache->ApplyUpdates({9, "u", 0, 0});  // no waiting entry uses pack 9
    EXPECT_EQ(Stored().CachedContentToUpdate.size(), 2U);
    EXPECT_EQ(Stored().CachedContent.at(Key(2024, 3)).FileId, 1U);

    // Pack 2 takes over March from pack 1 and its waiting entry disappears. April waits for pack 3
    // and must stay where it is.
    Cache->ApplyUpdates({2, "u", 0, 0});
    const auto stored = Stored();
    EXPECT_EQ(stored.CachedContent.at(Key(2024, 3)), (DailyChallengeBackendContentModel{Key(2024, 3), 2, 7, 2}));
    ASSERT_EQ(stored.CachedContentToUpdate.size(), 1U);
    EXPECT_TRUE(stored.CachedContentToUpdate.contains(Key(2024, 4)));
}

TEST_F(DailyChallengePacksTest, DeletingLeavesTheRecordToTheCaller) {
    const auto file = Serve(41, Key(2024, 3), Pack({{"levels", "1"}}));
    EXPECT_FALSE(Cache->DeleteFile(DailyChallengeBackendFileModel{99, "u", 0, 0}));  // not registered
    // Deletes the pack only; the entry in CachedFiles is still there further down.
    EXPECT_TRUE(Cache->DeleteFile(file));
    EXPECT_FALSE(fs::exists(PacksFolder() / "41"));
    // This overload takes a path and does not look at the record, so a second delete of the same
    // pack still succeeds.
    EXPECT_TRUE(DailyChallengeCacheManager::DeleteFile(Cache->GetPath("41")));  // no file is fine
    EXPECT_TRUE(Data->CacheManagerData().CachedFiles.contains(41));
    // True because an entry was removed; the result is taken from the number of erased entries.
    EXPECT_TRUE(Cache->DeleteFileData(file));
    EXPECT_FALSE(Data->CacheManagerData().CachedFiles.contains(41));
    EXPECT_TRUE(Stored().CachedFiles.contains(41));  // DeleteFileData does not save
}

TEST_F(DailyChallengePacksTest, AFileThatIsNoPackGivesNothing) {
    fs::create_directories(PacksFolder());
    const auto path = (PacksFolder() / "junk").string();
    std::ofstream(path) << "not a package";
    // This overload takes a path and the hash of the asset name, so it needs no record. The file
    // exists but cannot be read as a package.
    EXPECT_EQ(DailyChallengeResourcesProvider::GetResourceBytes(path, QFR::HashValue::Hash("levels")), std::nullopt);
    // Here the path itself does not exist; the answer is the same empty result and not an
    // exception.
    EXPECT_EQ(DailyChallengeResourcesProvider::GetResourceBytes(path + "x", 1), std::nullopt);
}

// A pack as an earlier release left it on a player's device: the file named by its id in the packs
// folder, the record naming it. A new start finds and reads it without downloading it again.
TEST_F(DailyChallengePacksTest, APackLeftByAnEarlierReleaseIsFoundAndRead) {
    // The pack is written by hand and not through SaveFile, so the test depends on the file name
    // and the record entry alone.
    const auto bytes = Pack({{"level_3_7", "deal of 7 March"}});
    fs::create_directories(PacksFolder());
    std::ofstream(PacksFolder() / "41", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const DailyChallengeBackendFileModel file{41, "packs/41", Crc::CrcCalculator::GetCrc(bytes), 10};
    Data->CacheManagerData().CachedFiles[41] = file;
    Data->CacheManagerData().CachedContent[Key(2024, 3)] = {Key(2024, 3), 41, 7, 10};
    // Has to come before the second controller is created, which sees only what was stored.
    Data->SaveCacheManagerData();

    // A second set of objects stands for the new start; it shares no memory with the fixture's,
    // only the folder and the stored record.
    DailyChallengeDataController data(std::make_shared<DailyChallengeSettings>());
    data.Initialize();
    DailyChallengeCacheManager cache(data);
    DailyChallengeResourcesProvider provider(data, cache);
    FileCheckFailReason reason = FileCheckFailReason::Crc;
    EXPECT_TRUE(cache.IsFileAndDataExists(&file));
    EXPECT_TRUE(cache.IsSameOrNewerFileExists(&file, reason));
    EXPECT_EQ(reason, FileCheckFailReason::None);
    // Goes from the date through the stored content entry to pack 41 and its asset, so the record
    // and the hand-written file must fit together.
    EXPECT_EQ(provider.GetResourceString(DateTime(2024, 3, 7), "level_3_7"), "deal of 7 March");
    EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
