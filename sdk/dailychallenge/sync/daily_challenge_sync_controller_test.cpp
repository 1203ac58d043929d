/*
 * Checks the merge rules directly, then the setters against a real store in a test folder.
 * Expected results are read from the store's record, its "ModuleData" file, the count of
 * MigrationCompleted events and the reports that Take() returns, so a test sees both what changed
 * and what was left alone.
 */
#include "sdk/dailychallenge/sync/daily_challenge_sync_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

namespace Quillfern::DailyChallenge {
namespace {

using Engine::DateTime;
using Month = DailyChallengeMonthDataModel;

// Timestamp used as a month's key; by default midnight on the 1st. Tests pass a day and hour to
// get a key that is off the month's start.
uint32_t Key(int year, int month, int day = 1, int hour = 0) {
    return DateTimeExtensions::ToUnixTimestamp(DateTime(year, month, day, hour));
}
// A record of `days` days, all at `value`.
Month Record(uint32_t key, std::size_t days, float value, bool complete = false, bool award = false) {
    // The flags are set as given and not derived from the days, which lets a test build a record
    // that contradicts itself.
    Month m;
    m.Key = key;
    m.IsCompletedMonth = complete;
    m.IsAwardReceived = award;
    m.Days.assign(days, value);
    return m;
}
DailyChallengeModuleDataModel Module(uint32_t installDate, uint32_t firstMonth, bool tutorial) {
    DailyChallengeModuleDataModel data;
    // The order inside the tie must match the tuple's. Both dates are uint32_t, so swapping them
    // would still compile.
    std::tie(data.InstallDate, data.FirstMonthDate, data.IsTutorialShown) =
        std::tuple(installDate, firstMonth, tutorial);
    return data;
}

class DailyChallengeSyncControllerTest : public Testing::DailyChallengeFolderTest {
protected:
    void SetUp() override {
        DailyChallengeFolderTest::SetUp();
        // The store is made after the base set-up, then initialized before anything subscribes to
        // it or reads from it.
        Store = std::make_shared<DailyChallengeDataController>(Settings);
        Store->Initialize();
        // Counts how often the store announces newly stored module data; the tests expect one more
        // for each merge that was saved.
        Migrations = Store->MigrationCompleted.Subscribe([this] { ++MigrationsRaised; });
        // Drops the reports raised during set-up, so each test sees only its own.
        Take();
    }

    std::shared_ptr<const DailyChallengeSettings> Settings = std::make_shared<DailyChallengeSettings>();
    std::shared_ptr<DailyChallengeDataController> Store;
    // Has neither store nor settings, for the cases where calls must be refused. Tests that need a
    // store make their own `sync`.
    DailyChallengeSyncController Sync{nullptr, nullptr};
    Core::Subscription Migrations;
    int MigrationsRaised = 0;
};

// The first half runs the dates and the tutorial flag through a table, the second half merges
// months. MergeData is const and saves nothing, so the local data can be reused from one check to
// the next.
TEST_F(DailyChallengeSyncControllerTest, TheMergeKeepsTheEarlierStartAndTheLargerProgressOfEachDay) {
    const DailyChallengeSyncController sync(Store, Settings);
    struct Case {
        const char* name;
        // The first-month date of each side; `install`, `first` and `tutorial` below are the
        // expected merge.
        uint32_t localFirst, outsideFirst;
        bool localTutorial, outsideTutorial;
        uint32_t install, first;
        bool tutorial;
    };
    const uint32_t jan = Key(2023, 1), mar = Key(2023, 3);
    const std::vector<Case> cases{
        {"outside starts earlier", mar, jan, false, true, 222, jan, true},
        {"local starts earlier", jan, mar, true, false, 111, jan, true},
        {"equal starts keep the local install date", mar, mar, false, false, 111, mar, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes straight into the store's record, as MergeData reads its local side from there.
        // Install date 111 marks the local side and 222 the outside one, so the result shows which
        // was chosen.
        Store->Data() = Module(111, c.localFirst, c.localTutorial);
        const auto merged = sync.MergeData(Module(222, c.outsideFirst, c.outsideTutorial));
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->InstallDate, c.install);
        EXPECT_EQ(merged->FirstMonthDate, c.first);
        EXPECT_EQ(merged->IsTutorialShown, c.tutorial);
    }
    // Without outside data there is no merge at all, not a copy of the local record.
    EXPECT_FALSE(sync.MergeData(std::nullopt));

    // Months: both sides, local only and outside only.
    const uint32_t feb = Key(2024, 2);
    auto local = Module(111, jan, false);
    // 2024 is a leap year, so February needs 29 entries; with 28 the merge would throw.
    local.Months[feb] = Record(feb, 29, 1.0F, false, true);
    // Index 3 is day 4. Local 0.4 against outside 0.7 makes the outside value win, while on day 5
    // local 1.0 beats 0.0.
    local.Months[feb].Days[3] = 0.4F;
    local.Months[feb].Days[4] = 1.0F;
    local.Months[Key(2024, 1)] = Record(Key(2024, 1), 31, 0.2F);
    auto outside = Module(222, jan, false);
    outside.Months[feb] = Record(feb, 29, 0.0F, true);  // its flag disagrees with its days
    outside.Months[feb].Days[3] = 0.7F;
    outside.Months[feb].Days[4] = 0.0F;
    outside.Months[Key(2024, 3)] = Record(Key(2024, 3), 31, 0.3F, true, true);
    Store->Data() = local;
    const auto merged = sync.MergeData(outside);
    ASSERT_TRUE(merged);
    // January is local only, March outside only, and February is on both sides but counted once.
    ASSERT_EQ(merged->Months.size(), 3U);
    const auto& both = merged->Months.at(feb);
    EXPECT_FLOAT_EQ(both.Days[3], 0.7F);
    EXPECT_FLOAT_EQ(both.Days[4], 1.0F);
    EXPECT_FLOAT_EQ(both.Days[0], 1.0F);
    // The outside record claims to be complete, but day 4 merges to max(0.4, 0.7) = 0.7, so the
    // recomputed flag is false.
    EXPECT_FALSE(both.IsCompletedMonth) << "day 4 is below 1 on both sides";
    // Only the local side had the award; one side is enough.
    EXPECT_TRUE(both.IsAwardReceived);
    EXPECT_EQ(merged->Months.at(Key(2024, 1)), local.Months.at(Key(2024, 1)));
    EXPECT_EQ(merged->Months.at(Key(2024, 3)), outside.Months.at(Key(2024, 3))) << "taken over unchanged";

    // A month complete on one side only is complete once its days all are.
    outside.Months[feb].Days[3] = 1.0F;
    // Day 4 is now max(0.4, 1.0) = 1.0 and the local side supplies 1.0 for the other days, so all
    // 29 are full.
    EXPECT_TRUE(sync.MergeData(outside)->Months.at(feb).IsCompletedMonth);
}

// MergeMonthData is static and needs no store. The 30 entries are cut to February's 29, the key
// moves from the 10th at 07:00 to midnight on the 1st, and the completed flag turns from false to
// true because the days are all 1.0.
TEST_F(DailyChallengeSyncControllerTest, MergingARecordWithItselfRebuildsItOnItsMonth) {
    // A key in the middle of the month, a flag that disagrees with the days
    // and a day more than the month has.
    const auto merged = DailyChallengeSyncController::MergeMonthData(
        Key(2024, 2, 10, 7), Record(Key(2024, 2, 10, 7), 30, 1.0F), Record(Key(2024, 2, 10, 7), 30, 1.0F));
    EXPECT_EQ(merged.Key, Key(2024, 2));
    EXPECT_EQ(merged.Days.size(), 29U);
    EXPECT_TRUE(merged.IsCompletedMonth);
}

TEST_F(DailyChallengeSyncControllerTest, ABlobTakenOutAndFedBackChangesNoProgressAndIsStored) {
    DailyChallengeSyncController sync(Store, Settings);
    Store->GetProgressForMonth(DateTime(2024, 3, 1));
    Store->UpdateProgressForDay(DateTime(2024, 3, 2), 0.5F);
    Store->UpdateProgressForDay(DateTime(2024, 3, 3), 1.0F);
    // A copy, not a reference: the store's record is replaced later and has to be compared with
    // its earlier state.
    const auto before = Store->Data();
    const auto blob = sync.GetSyncData();
    ASSERT_TRUE(blob);
    EXPECT_EQ(*blob, *Store->DataProvider().ReadDataFromFile("ModuleData")) << "the blob is the file's content";

    EXPECT_TRUE(sync.SetSyncData(*blob));
    // Each day is merged with itself, and the larger of two equal values is that value.
    EXPECT_EQ(Store->Data(), before);
    // Even a merge that changes no progress is stored and announced.
    EXPECT_EQ(MigrationsRaised, 1);

    // Progress from another device is merged in and saved.
    auto other = before;
    // Index 9 is 10 March, which is read back by date below.
    other.Months.at(Key(2024, 3)).Days[9] = 0.8F;
    std::vector<uint8_t> bytes;
    Serializer::SerializerError error;
    ASSERT_TRUE(DailyChallengeSerializer::TrySerialize(other, bytes, error));
    EXPECT_TRUE(sync.SetSyncData(bytes));
    EXPECT_EQ(MigrationsRaised, 2);
    EXPECT_FLOAT_EQ(Store->GetProgressForDay(DateTime(2024, 3, 10)), 0.8F);
    // The blob carried the same 0.5 for this day, so the local value stays.
    EXPECT_FLOAT_EQ(Store->GetProgressForDay(DateTime(2024, 3, 2)), 0.5F);
    EXPECT_EQ(*sync.GetSyncData(), *Store->DataProvider().ReadDataFromFile("ModuleData"));
    EXPECT_TRUE(Take().empty());
}

// Each bad blob must leave the record and the file as they were. The table covers each way
// SetSyncData can refuse one while it has a store: before decoding, while decoding and while
// merging.
TEST_F(DailyChallengeSyncControllerTest, BadOutsideDataIsReportedAndChangesNothing) {
    DailyChallengeSyncController sync(Store, Settings);
    Store->GetProgressForMonth(DateTime(2024, 3, 1));
    Store->UpdateProgressForDay(DateTime(2024, 3, 2), 0.5F);
    const auto before = Store->Data();
    const auto file = *Store->DataProvider().ReadDataFromFile("ModuleData");

    auto shortMonth = before;
    // March has 31 days. With 30 entries the record still encodes and decodes, so the failure
    // comes only from the merge.
    shortMonth.Months.at(Key(2024, 3)).Days.resize(30);
    std::vector<uint8_t> shortBlob;
    Serializer::SerializerError error;
    ASSERT_TRUE(DailyChallengeSerializer::TrySerialize(shortMonth, shortBlob, error));

    struct Case {
        const char* name;
        std::vector<uint8_t> blob;
        // Whether a report is expected. The empty blob is turned away before decoding and makes
        // none.
        bool reported;
    };
    const std::vector<Case> cases{
        {"empty", {}, false},
        {"not a container", {1, 2, 3, 4}, true},
        {"cut short", std::vector<uint8_t>(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / 2)),
         true},
        {"a month shorter than its month", shortBlob, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(sync.SetSyncData(c.blob));
        EXPECT_EQ(Store->Data(), before);
        EXPECT_EQ(*Store->DataProvider().ReadDataFromFile("ModuleData"), file);
        const auto events = Take();
        // An assertion that ends the test on a mismatch, because events[0] is read next.
        ASSERT_EQ(events.size(), c.reported ? 1U : 0U);
        if (c.reported) {
            EXPECT_EQ(events[0].first, "game_handled_exception");
            // Decode and merge failures give the same text, since both report the setter's name as
            // source and object.
            EXPECT_NE(events[0].second.find(R"("source":"SetSyncData","reason":"parse_error","object":"SetSyncData")"),
                      std::string::npos)
                << events[0].second;
        }
    }
    // The same short month given as a record skips decoding and is refused by the merge.
    EXPECT_FALSE(sync.SetModuleData(shortMonth));
    EXPECT_EQ(Store->Data(), before);
    EXPECT_EQ(MigrationsRaised, 0);
    // The file's content is valid, so only the absent store can cause the refusal.
    EXPECT_FALSE(Sync.SetSyncData(file)) << "no store";
    EXPECT_FALSE(Sync.GetSyncData());
}

TEST_F(DailyChallengeSyncControllerTest, AnOldFormatRecordIsConvertedAndMergedIn) {
    DailyChallengeSyncController sync(Store, Settings);
    Store->GetProgressForMonth(DateTime(2024, 3, 1));
    Store->UpdateProgressForDay(DateTime(2024, 3, 2), 0.5F);
    // Writes a date as the decimal text the old record holds: its ticks with bit 62 set. The bit
    // is added on an unsigned value, which is then cast to signed for printing.
    const auto binary = [](const DateTime& date) {
        return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(date.Ticks()) | (1ULL << 62)));
    };
    DailyChallengeCommonData legacy;
    legacy.InstallDateRaw = binary(DateTime(2022, 6, 3, 9, 0));
    legacy.FirstMonthRaw = binary(DateTime(2022, 1, 1));
    legacy.IsTutorialShown = true;
    DailyChallengeMonthData march("3_2024", 31);
    // SetDay counts from 1, while the merged Days list counts from 0.
    march.SetDay(1, 1.0F);
    march.SetDay(2, 0.25F);
    legacy.Months.emplace_back("3_2024", march);
    (void)Take();

    ASSERT_TRUE(sync.SetLegacyModuleData(legacy));
    const auto& data = Store->Data();
    EXPECT_EQ(data.FirstMonthDate, DateTimeExtensions::ToUnixTimestamp(DateTime(2022, 1, 1)));
    // The old record starts in January 2022, earlier than the store, so its install date is taken
    // along with its first month.
    EXPECT_EQ(data.InstallDate, DateTimeExtensions::ToUnixTimestamp(DateTime(2022, 6, 3, 9, 0)));
    EXPECT_TRUE(data.IsTutorialShown);
    const auto& days = data.Months.at(Key(2024, 3)).Days;
    EXPECT_EQ(days[0], 1.0F);
    // The store's 0.5 for 2 March beats the old record's 0.25; on 1 March the old 1.0 wins.
    EXPECT_EQ(days[1], 0.5F);
    EXPECT_EQ(MigrationsRaised, 1);
    // Reads the record through a separate provider, to show that the merge was saved and not only
    // held by the store.
    EXPECT_EQ(DailyChallengeDataProvider().GetModuleData(), data);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
