/*
 * Runs the migration against a file-backed preference store and real folders. A typical test
 * writes old JSON records, often with packs, calls Migrate() on a new migrator and reads the
 * module files back through a new data provider. No migrator is kept between runs, so a second run
 * can build on nothing but the store and the disk. Take() hands over the reports raised so far,
 * which lets a test demand none or exactly one. The last test checks month keys on their own.
 */
#include "sdk/dailychallenge/migration/daily_challenge_migrator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/preference_store.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"
#include "sdk/persistence/crypto/crc_calculator.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace fs = std::filesystem;
using Engine::DateTime;

// The binary form of a universal date, as the old records kept it.
std::string BinaryUtc(const DateTime& date) {
    // The top two bits hold the kind and the lower 62 the ticks, so bit 62 alone marks a universal
    // date. Bit 63 stays clear, which keeps the printed number positive. Ticks for 2024 are about
    // 6.4e17, far below 2^62 (about 4.6e18), so the parts do not overlap.
    return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(date.Ticks()) | (1ULL << 62)));
}

// Makes the parent folders first, since an output stream creates a file but not its path. The
// stream is a temporary, so the file is closed when the statement ends, before a migrator touches
// it.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class DailyChallengeMigration : public Testing::DailyChallengeFolderTest {
protected:
    // The base runs first because the preference file goes under its Folder. The store is emptied
    // after the switch to that file, so that each test starts without old records.
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
        Engine::PreferenceStore().DeleteAll();
        Prefs =
            std::make_shared<DataManagement::PlayerPrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
    }
    void SetOld(const char* key, const std::string& json) { Prefs->SetValue<std::string>(key, json); }
    std::string Old(const char* key) { return Prefs->GetValue<std::string>(key, ""); }
    DailyChallengeMigrator Migrator() { return DailyChallengeMigrator(Prefs, Settings); }
    // Both arguments are spliced in as raw JSON: `months` must be a whole object, and `flags`,
    // when given, must start with a comma because they follow the IsTutorialShown value. Without
    // them the three step flags are absent, which reads as false: no step done yet.
    std::string CommonRecord(const std::string& months, const std::string& flags = "") {
        return R"({"InstallDateRaw":")" + BinaryUtc(DateTime(2024, 1, 10, 8, 0)) + R"(","FirstMonthRaw":")" +
               BinaryUtc(DateTime(2023, 12, 1)) + R"(","IsTutorialShown":true)" + flags + R"(,"Months":)" + months +
               "}";
    }
    std::optional<DailyChallengeModuleDataModel> ModuleFile() { return DailyChallengeDataProvider().GetModuleData(); }

    std::shared_ptr<DataManagement::PlayerPrefsDataProvider> Prefs;
    std::shared_ptr<DailyChallengeSettings> Settings = std::make_shared<DailyChallengeSettings>();
};

TEST_F(DailyChallengeMigration, NothingToDoLeavesEverythingAlone) {
    struct Case {
        const char* name;
        std::optional<std::string> common;
    };
    const std::vector<Case> cases = {
        {"no old record", std::nullopt},
        {"already migrated", CommonRecord("{}", R"(,"IsCompletedCacheMigrationFor300":true)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PreferenceStore().DeleteAll();
        if (c.common) SetOld(DailyChallengeMigrator::CommonDataKey, *c.common);
        // This pack is the probe: had the 2.7.0 step run, the old folder would have been moved
        // away. In the second case the 2.7.0 flag is absent, so the 3.0.0 flag alone has to stop
        // the run.
        WriteFile(fs::path(DailyChallengeMigrator::OldPacksFolder()) / "3_2024", "pack");
        EXPECT_TRUE(Migrator().Migrate());
        EXPECT_FALSE(DailyChallengeDataProvider().HasFile("ModuleData"));
        EXPECT_TRUE(fs::exists(fs::path(DailyChallengeMigrator::OldPacksFolder()) / "3_2024"));
        EXPECT_EQ(Old(DailyChallengeMigrator::CommonDataKey), c.common.value_or(""));
    }
}

TEST_F(DailyChallengeMigration, CarriesProgressAndPacksIntoTheModuleFiles) {
    // Only March has both a readable key and a list of days. "bad" has no underscore and April's
    // days are null, so both are dropped without a report and one month remains.
    SetOld(DailyChallengeMigrator::CommonDataKey,
           CommonRecord(R"({"3_2024":{"Key":"3_2024","IsAwardReceived":true,"IsCompletedMonth":false,"_days":[1,0.5]},)"
                        R"("bad":{"Key":"bad","_days":[1]},"4_2024":{"Key":"4_2024","_days":null}})"));
    // The current pack folder holds a stale pack; the old folder replaces it.
    WriteFile(PacksFolder() / "stale", "old");
    // Packs are named by month key here and by numeric id afterwards: 1_2024 must end up as file 1
    // and 2_2024 as file 2.
    WriteFile(fs::path(DailyChallengeMigrator::OldPacksFolder()) / "1_2024", "january");
    WriteFile(fs::path(DailyChallengeMigrator::OldPacksFolder()) / "2_2024", "february");
    SetOld(DailyChallengeMigrator::CacheManagerDataKey,
           R"({"CacheManagerContents":{"1_2024":{"DcPath":"a/1","UpdatedAt":"2024-01-02 10:00:00","Crc":7},)"
           R"("2_2024":{"DcPath":"a/2","UpdatedAt":"x","Crc":8}},"CacheManagerContentsToUpdate":{}})");
    // The answer lists February alone, so both packs become cached files but one month gets cached
    // content, pointing to file 2 with award 5.
    SetOld(
        DailyChallengeMigrator::ResourceManagerDataKey,
        R"({"ContentHash":"etag","Cdn":["https://cdn"],"Content":[{"date":"2_2024","dc_path":"a/2","award_id":5,"crc":8}]})");

    ASSERT_TRUE(Migrator().Migrate());

    const auto data = ModuleFile();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->InstallDate, DateTimeExtensions::ToUnixTimestamp(DateTime(2024, 1, 10, 8, 0)));
    EXPECT_EQ(data->FirstMonthDate, DateTimeExtensions::ToUnixTimestamp(DateTime(2023, 12, 1)));
    EXPECT_TRUE(data->IsTutorialShown);
    const uint32_t march = DateTimeExtensions::GetMonthUnixDate(DateTime(2024, 3, 1));
    ASSERT_EQ(data->Months.size(), 1U);
    const auto& record = data->Months.at(march);
    EXPECT_EQ(record.Key, march);
    EXPECT_TRUE(record.IsAwardReceived);
    // Days is copied into a plain vector for the comparison; 1 and 0.5 are exact in binary, so no
    // tolerance is needed.
    EXPECT_EQ(std::vector<float>(record.Days.begin(), record.Days.end()), (std::vector<float>{1.0F, 0.5F}));

    EXPECT_FALSE(fs::exists(PacksFolder() / "stale"));
    EXPECT_FALSE(fs::exists(DailyChallengeMigrator::OldPacksFolder()));
    EXPECT_TRUE(fs::exists(PacksFolder() / "1"));
    EXPECT_TRUE(fs::exists(PacksFolder() / "2"));
    const auto cache = DailyChallengeDataProvider().GetCacheManagerData();
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->CachedFiles.size(), 2U);
    EXPECT_EQ(cache->CachedFiles.at(1).Url, "a/1");
    EXPECT_EQ(cache->CachedFiles.at(2).Crc, 8U);
    const uint32_t february = DateTimeExtensions::GetMonthUnixDate(DateTime(2024, 2, 1));
    ASSERT_EQ(cache->CachedContent.size(), 1U);
    EXPECT_EQ(cache->CachedContent.at(february).FileId, 2U);
    EXPECT_EQ(cache->CachedContent.at(february).AwardId, 5U);
    const auto backend = DailyChallengeDataProvider().GetBackendData();
    ASSERT_TRUE(backend && backend->Response);
    EXPECT_EQ(backend->ResponseEtag, "etag");
    ASSERT_EQ(backend->Response->Content.size(), 1U);
    EXPECT_EQ(backend->Response->Content[0].Date, february);

    // Done once: the flag is stored and the old record is otherwise kept.
    EXPECT_NE(Old(DailyChallengeMigrator::CommonDataKey).find(R"("IsCompletedCacheMigrationFor300":true)"),
              std::string::npos);
    EXPECT_TRUE(Take().empty());
}

TEST_F(DailyChallengeMigration, TheOldestCacheFormatIsConvertedBeforeTheCacheRecordIsBuilt) {
    SetOld(DailyChallengeMigrator::CommonDataKey, CommonRecord("{}"));
    WriteFile(fs::path(DailyChallengeMigrator::OldPacksFolder()) / "1_2024", "january");
    WriteFile(fs::path(DailyChallengeMigrator::OldPacksFolder()) / "waiting", "newer january");
    // The oldest maps are filled and the 2.8.0 ones empty, so the result can come from the
    // conversion alone. 2_2024 has no pack on disk and must vanish. The update for 1_2024 does
    // have one, "waiting", yet its path a/1b must not replace a/1.
    SetOld(DailyChallengeMigrator::CacheManagerDataKey,
           R"({"DailyChallengeContents":{"1_2024":{"date":"1_2024","dc_path":"a/1","updated_at":"","award_id":3},)"
           R"("2_2024":{"date":"2_2024","dc_path":"a/2"}},"CacheManagerContents":{},)"
           R"("PacksToUpdates":{"1_2024":{"OriginalPackPath":"1_2024","CurrentPackPath":"waiting","DcPath":"a/1b"}},)"
           R"("CacheManagerContentsToUpdate":{}})");
    // Seven bytes are "january" without the terminating zero, as WriteFile stored it. The JSON
    // gives no crc for this month, so the value has to come from the pack itself.
    const auto crc =
        Crc::CrcCalculator::GetCrc(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("january"), 7));

    ASSERT_TRUE(Migrator().Migrate());

    // Only the month whose pack exists is carried over, with the pack's CRC.
    const auto cache = DailyChallengeDataProvider().GetCacheManagerData();
    ASSERT_TRUE(cache);
    ASSERT_EQ(cache->CachedFiles.size(), 1U);
    EXPECT_EQ(cache->CachedFiles.at(1).Url, "a/1");
    EXPECT_EQ(cache->CachedFiles.at(1).Crc, crc);
    EXPECT_TRUE(cache->CachedContentToUpdate.empty());
    EXPECT_TRUE(fs::exists(PacksFolder() / "1"));
    EXPECT_FALSE(fs::exists(PacksFolder() / "waiting")) << "a waiting pack is not carried over";
    const auto common = Old(DailyChallengeMigrator::CommonDataKey);
    EXPECT_NE(common.find(R"("IsCompletedFileMigrationFor270":true)"), std::string::npos);
    EXPECT_NE(common.find(R"("IsCompletedCacheMigrationFor280":true)"), std::string::npos);
}

// One date does not parse and the other parses to 0; both count as invalid. The module file is
// still written, with default dates, and the run still counts as finished.
TEST_F(DailyChallengeMigration, InvalidDatesFallBackToFirstStartDefaultsWithOneReport) {
    SetOld(DailyChallengeMigrator::CommonDataKey,
           R"({"InstallDateRaw":"not a number","FirstMonthRaw":"0","Months":{}})");
    ASSERT_TRUE(Migrator().Migrate());
    const auto data = ModuleFile();
    ASSERT_TRUE(data);
    const auto defaults = DailyChallengeDataController::CreateDefaultModuleData(*Settings);
    EXPECT_EQ(data->InstallDate, defaults.InstallDate);
    EXPECT_EQ(data->FirstMonthDate, defaults.FirstMonthDate);
    const auto events = Take();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_NE(events[0].second.find("invalid_value"), std::string::npos);
    EXPECT_NE(events[0].second.find("install date is not a number, first month is 0"), std::string::npos);
}

TEST_F(DailyChallengeMigration, DamagedOldRecordsAreReportedAndNeverCrash) {
    struct Case {
        const char* name;
        const char* key;
        const char* json;
        // Whether a ModuleData file is expected. A damaged common record leaves nothing to build
        // it from, while a damaged cache record or answer costs just its own part.
        bool moduleData;
    };
    const std::vector<Case> cases = {
        {"common record not JSON", DailyChallengeMigrator::CommonDataKey, "{broken", false},
        {"common record of the wrong shape", DailyChallengeMigrator::CommonDataKey, R"({"Months":[1,2]})", false},
        {"cache record not JSON", DailyChallengeMigrator::CacheManagerDataKey, "[", true},
        {"content answer of the wrong shape", DailyChallengeMigrator::ResourceManagerDataKey, R"({"Content":7})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PreferenceStore().DeleteAll();
        // A ModuleData file left by the case before would satisfy HasFile in the next one, and old
        // reports would upset the count of one.
        fs::remove_all(ModuleFolder());
        (void)Take();
        // The last two cases need a good common record beside the damaged one, as without it there
        // is nothing to migrate.
        if (std::string(c.key) != DailyChallengeMigrator::CommonDataKey) {
            SetOld(DailyChallengeMigrator::CommonDataKey, CommonRecord("{}"));
        }
        SetOld(c.key, c.json);
        EXPECT_TRUE(Migrator().Migrate());
        EXPECT_EQ(DailyChallengeDataProvider().HasFile("ModuleData"), c.moduleData);
        EXPECT_EQ(Old(c.key), c.json);
        const auto events = Take();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_NE(events[0].second.find("parse_error"), std::string::npos);
        EXPECT_NE(events[0].second.find(c.key), std::string::npos);
    }
}

// The existing file is made with the real serializer, so the migrator meets a valid record. Its
// 12345 cannot be mistaken for the 2024 install date of the old record.
TEST_F(DailyChallengeMigration, NewerModuleDataIsNeverOverwritten) {
    DailyChallengeModuleDataModel newer;
    newer.InstallDate = 12345;
    newer.FirstMonthDate = 12345;
    std::vector<uint8_t> bytes;
    Serializer::SerializerError error;
    ASSERT_TRUE(DailyChallengeSerializer::TrySerialize(newer, bytes, error));
    ASSERT_TRUE(DailyChallengeDataProvider().SetDataToFile(bytes, "ModuleData"));
    SetOld(DailyChallengeMigrator::CommonDataKey, CommonRecord("{}"));
    EXPECT_TRUE(Migrator().Migrate());
    EXPECT_EQ(ModuleFile()->InstallDate, 12345U);
}

// A failed write must leave the 3.0.0 flag unset; once stored, it would make the next run stop at
// once with the progress still not carried over.
TEST_F(DailyChallengeMigration, AnUnwritableModuleFolderLeavesTheMigrationToRunAgain) {
    SetOld(DailyChallengeMigrator::CommonDataKey, CommonRecord("{}"));
    // A file where the module folder belongs: the folder cannot be created.
    WriteFile(ModuleFolder(), "in the way");
    EXPECT_FALSE(Migrator().Migrate());
    EXPECT_EQ(Old(DailyChallengeMigrator::CommonDataKey).find(R"("IsCompletedCacheMigrationFor300":true)"),
              std::string::npos);
    fs::remove(ModuleFolder());
    EXPECT_TRUE(Migrator().Migrate());
    EXPECT_TRUE(ModuleFile());
}

TEST_F(DailyChallengeMigration, MonthKeys) {
    struct Case {
        const char* text;
        std::optional<DateTime> date;
    };
    // "13_2024" is the one rejected key that splits into two numbers; it fails on the range of the
    // month, the others already as text.
    const std::vector<Case> cases = {
        {"3_2024", DateTime(2024, 3, 1)},
        {"12_1999", DateTime(1999, 12, 1)},
        {"", std::nullopt},
        {"3-2024", std::nullopt},
        {"3_2024_1", std::nullopt},
        {"x_2024", std::nullopt},
        {"13_2024", std::nullopt},
        {"3_", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts from a real date, so a rejected key also proves that the output is reset to the
        // zero date and not left alone.
        DateTime date(2020, 5, 5);
        EXPECT_EQ(DailyChallengeMigrator::FromDateStringBackend(c.text, date), c.date.has_value());
        EXPECT_EQ(date, c.date.value_or(DateTime()));
    }
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
