/*
 * Checks the daily-challenge hand-over from preference texts to the record the module receives,
 * along with the date arithmetic and level records it relies on. Fixture tests fill the
 * preferences, call Run as one app start, then look at what the recording module got and which
 * flags were left behind. Preferences and save files live as long as the fixture, so a second Run
 * shows what happens at the next start. The plain tests at the end call the date helpers and
 * records directly.
 */
#include "game/save/migrations/daily_challenge_migration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/save/migrations/iso_date_text.h"
#include "game/save/recording_reporter.h"
#include "game/save/records/record_codecs.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"

namespace Harrowdeck::Migration {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;

// The handed-over month under `key`; the test fails without one.
const DailyChallengeMonthData& MonthOf(const DailyChallengeCommonData& legacy, const std::string& key) {
    const auto it =
        std::find_if(legacy.Months.begin(), legacy.Months.end(), [&](const auto& entry) { return entry.first == key; });
    if (it == legacy.Months.end()) throw std::out_of_range("no month " + key);
    return it->second;
}

// Stands in for the module: it hands out the two configured inputs and records each call, so tests
// can tell a skipped hand-over from a repeated one.
class TestModule : public IDailyChallengeModule {
public:
    std::int32_t MonthBeforeInstallDate() override { return MonthsBefore; }
    std::uint32_t InstallDate() override { return Install; }
    void SetFirstMonthDate(std::int64_t unixSeconds) override { FirstMonth = unixSeconds; }
    void SetLegacyModuleData(const DailyChallengeCommonData& legacy) override { Legacy.push_back(legacy); }
    void SetModuleData() override { ++ModuleDataSaves; }

    std::int32_t MonthsBefore = 1;
    std::uint32_t Install = 0;
    // Empty until the migration sets it, which keeps "never called" apart from a date of 0.
    std::optional<std::int64_t> FirstMonth;
    std::vector<DailyChallengeCommonData> Legacy;
    int ModuleDataSaves = 0;
};

class DailyChallengeMigrationTest : public ::testing::Test {
protected:
    // Builds the provider and migration anew, so the cached progress record is lost between runs
    // and only stored flags can prevent a repeat. The order of the two steps matches their
    // independence: the first month is adjusted even when the hand-over does nothing.
    void Run() {
        Core::Data::DataProviderWrapper provider(files, "/save", reporter.Lazy());
        DailyChallengeMigration migration(module, provider, "4.1.0", reporter.Lazy());
        migration.MigrateOldDailyData();
        migration.AdjustFirstDateForCurrentSettings();
    }
    static std::string Day(int y, int m, int d) { return IsoDateText::Format(DateTime(y, m, d)); }
    // Goes through DCLevel's own JSON conversion, so the stored documents have the form that the
    // migration reads.
    static nlohmann::json Level(float progress) {
        DCLevel level;
        level.SetProgress(progress);
        return nlohmann::json(level);
    }

    Core::Data::Testing::MemorySaveFiles files;
    Core::Data::Testing::PreferencesSandbox prefs;
    Core::Data::RecordingReporter reporter;
    TestModule module;
};

TEST_F(DailyChallengeMigrationTest, WithoutOldProgressOnlyTheFirstMonthIsAdjusted) {
    module.Install = 1617192000;  // 2021-03-31 12:00 UTC
    Run();
    EXPECT_TRUE(module.Legacy.empty());
    // Without "dc_progress" the hand-over is never entered, so its state key is not written
    // either.
    EXPECT_FALSE(files.IsExists("/save/DailyChallenge_MigrationState"));
    ASSERT_TRUE(module.FirstMonth.has_value());
    // One month back from 31 March is cut to 28 February with the time kept: 31 days, or 2678400
    // seconds, less than the install time.
    EXPECT_EQ(*module.FirstMonth, 1614513600);  // 2021-02-28 12:00 UTC
    EXPECT_EQ(module.ModuleDataSaves, 1);
    Run();  // once per app version
    EXPECT_EQ(module.ModuleDataSaves, 1);
}

TEST_F(DailyChallengeMigrationTest, DaysOfTheOldProgressBecomeMonths) {
    nlohmann::json doc = {{"_installDate", Day(2021, 1, 15)},
                          {"_assignedLevels", {{Day(2021, 2, 3), Level(1.0f)}, {Day(2021, 2, 10), Level(0.5f)}}},
                          {"_completedMonths", nlohmann::json::array()},
                          {"isTutorialShown", true}};
    prefs.Set("dc_progress", doc.dump());
    Run();
    ASSERT_EQ(module.Legacy.size(), 1u);
    const auto& legacy = module.Legacy[0];
    EXPECT_TRUE(legacy.IsTutorialShown);
    // The stored date has no zone, so its binary form is the bare tick count with no kind bits.
    EXPECT_EQ(legacy.InstallDateRaw, std::to_string(DateTime(2021, 1, 15).Ticks()));
    ASSERT_EQ(legacy.Months.size(), 1u);
    const auto& month = MonthOf(legacy, "2_2021");
    // The month is sized by the calendar, not by the two days that were stored.
    ASSERT_EQ(month.Count(), 28);
    EXPECT_FLOAT_EQ(month.GetDay(3), 1.0f);
    EXPECT_FLOAT_EQ(month.GetDay(10), 0.5f);
    EXPECT_FLOAT_EQ(month.GetDay(1), 0.0f);
    // Day 10 stands at 0.5 and the unplayed days at 0, and either is enough to keep the month
    // open.
    EXPECT_FALSE(month.IsCompletedMonth);
    EXPECT_FALSE(month.IsAwardReceived);
    // The January install date is first taken back to the 1st, then one month further for
    // `MonthsBefore`, into the previous year.
    EXPECT_EQ(legacy.FirstMonthRaw, std::to_string(DateTime(2020, 12, 1).Ticks()));

    Core::Data::DataProviderWrapper provider(files, "/save", reporter.Lazy());
    EXPECT_EQ(provider.GetValue<std::int32_t>("DailyChallenge_MigrationState", 0), 1);
    Run();  // handed over once
    EXPECT_EQ(module.Legacy.size(), 1u);
}

TEST_F(DailyChallengeMigrationTest, AMonthWithEveryDayWonIsCompleteWithItsAward) {
    nlohmann::json levels = nlohmann::json::object();
    // April has 30 days; leaving out one of them would leave a day at 0 and the month incomplete.
    for (int d = 1; d <= 30; ++d) levels[Day(2021, 4, d)] = Level(1.0f);
    prefs.Set("dc_progress", nlohmann::json{{"_installDate", Day(2021, 4, 1)}, {"_assignedLevels", levels}}.dump());
    Run();
    ASSERT_EQ(module.Legacy.size(), 1u);
    EXPECT_TRUE(MonthOf(module.Legacy[0], "4_2021").IsCompletedMonth);
    EXPECT_TRUE(MonthOf(module.Legacy[0], "4_2021").IsAwardReceived);
}

TEST_F(DailyChallengeMigrationTest, TheOldestFormIsRestoredFirstWithNullDaysWon) {
    // The empty text makes the key present, which lets the migration start, while giving it no
    // record to load. The restore therefore goes into a new record.
    prefs.Set("dc_progress", "");
    nlohmann::json restore = {
        {"_installDate", Day(2020, 6, 2)},
        {"_openedLevels",
         {{Day(2020, 6, 5), nullptr},
          {Day(2020, 6, 6), {{"isComplete", true}, {"IsComplete", false}, {"IsStarted", true}}}}},
        {"_assignedLevels", {{Day(2020, 6, 5), {{"date", Day(2020, 6, 5)}, {"url", "null-url"}}}}},
        {"_completedMonths", nlohmann::json::array()}};
    prefs.Set("DAILY_PROGRESS", restore.dump());
    Run();
    EXPECT_EQ(prefs.Get("DcOldUserRestoreProgressKey"), "1");
    ASSERT_EQ(module.Legacy.size(), 1u);
    const auto& june = MonthOf(module.Legacy[0], "6_2020");
    EXPECT_FLOAT_EQ(june.GetDay(5), 1.0f);  // a null day: started and won
    EXPECT_FLOAT_EQ(june.GetDay(6), 0.0f);  // "isComplete" alone does not count
    const auto stored = nlohmann::json::parse(prefs.Get("dc_progress")).get<StoreDataJson>();
    // The new record began with today's date, so this shows that the restored install date
    // replaced it and was saved.
    EXPECT_EQ(stored.installDate(), DateTime(2020, 6, 2));
    ASSERT_NE(stored.GetLevelByDate(DateTime(2020, 6, 6)), nullptr);
    // The day that does not count as won keeps its started state through the restore.
    EXPECT_TRUE(stored.GetLevelByDate(DateTime(2020, 6, 6))->IsStarted());
}

TEST_F(DailyChallengeMigrationTest, UnreadableOldProgressIsReportedAndKept) {
    prefs.Set("dc_progress", "{not json");
    prefs.Set("DAILY_PROGRESS", "[also broken");
    Run();
    EXPECT_TRUE(module.Legacy.empty());
    // The broken text must not be replaced by a new record, which would destroy the days it may
    // still hold.
    EXPECT_EQ(prefs.Get("dc_progress"), "{not json");
    // Neither flag is set, so both texts are tried again at the next start.
    EXPECT_FALSE(prefs.Has("DcOldUserRestoreProgressKey"));
    EXPECT_FALSE(files.IsExists("/save/DailyChallenge_MigrationState"));
    ASSERT_GE(reporter.Reports.size(), 2u);
    EXPECT_EQ(reporter.Reports[0].Source, "saved_data");
    // The oldest form is parsed first, so its report comes ahead of the one for "dc_progress".
    EXPECT_EQ(reporter.Reports[0].Object, "DAILY_PROGRESS");
}

TEST_F(DailyChallengeMigrationTest, AnEarlierHandOverStopsTheRestoreToo) {
    prefs.Set("dc_progress", "{}");
    prefs.Set("DAILY_PROGRESS", "{}");
    files.Files.clear();
    {
        Core::Data::DataProviderWrapper provider(files, "/save", reporter.Lazy());
        // The value 7 is never written by the migration; it shows that the key's presence alone
        // stops the hand-over.
        provider.SetValue<std::int32_t>("DailyChallenge_MigrationState", 7);
    }
    Run();
    EXPECT_TRUE(module.Legacy.empty());
    EXPECT_FALSE(prefs.Has("DcOldUserRestoreProgressKey"));
}

TEST(DailyChallengeDates, BinaryFormsAndMonthArithmetic) {
    EXPECT_EQ(DailyChallengeMigration::ToBinary(DateTime(2021, 1, 1)), DateTime(2021, 1, 1).Ticks());
    // The same date gives a different number once its kind is UTC, because bit 62 is set.
    EXPECT_EQ(DailyChallengeMigration::ToBinary(DateTime(2021, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc)),
              DateTime(2021, 1, 1).Ticks() | (std::int64_t{1} << 62));
    EXPECT_EQ(DailyChallengeMigration::AddMonths(DateTime(2021, 3, 31, 12, 0, 0), 1), DateTime(2021, 2, 28, 12, 0, 0));
    // Two months back from January crosses the year: 2021 * 12 + 0 - 2 = 24250, which is 2020 with
    // remainder 10, so November.
    EXPECT_EQ(DailyChallengeMigration::AddMonths(DateTime(2021, 1, 15), 2), DateTime(2020, 11, 15));
    EXPECT_EQ(DailyChallengeMigration::GetMonthKey(DateTime(2021, 2, 3)), "2_2021");
    EXPECT_EQ(IsoDateText::Parse("2021-02-03T04:05:06"), DateTime(2021, 2, 3, 4, 5, 6));
    // Well formed but not a real date, so parsing has to check the day against its month.
    EXPECT_FALSE(IsoDateText::Parse("2021-02-30T00:00:00").has_value());
    EXPECT_FALSE(IsoDateText::Parse("yesterday").has_value());
}

TEST(DailyChallengeRecords, ProgressStartAndTheRewardedLock) {
    DCLevel level;
    level.SetProgress(1.0f);
    level.SetProgress(0.5f);
    // Completion sticks: a later, lower progress replaces the number but does not take the win
    // away.
    EXPECT_TRUE(level.IsComplete());
    EXPECT_FLOAT_EQ(level.GetProgress(), 0.5f);
    level.ResetCurrentProgress(false);
    EXPECT_TRUE(level.IsComplete());
    level.StartLevel();
    // With `true` the reset also clears the win and the start, whereas `false` above kept the win.
    level.ResetCurrentProgress(true);
    EXPECT_FALSE(level.IsComplete());
    EXPECT_FALSE(level.IsStarted());

    const DateTime install(2021, 5, 10);
    const DateTime day(2021, 5, 12);
    EXPECT_FALSE(DCLevel::AdsLockingCheck(day.AddDays(1), install, day, 24.0));  // exactly 24 h
    // The limit itself is still open; the lock begins one second past 24 hours.
    EXPECT_TRUE(DCLevel::AdsLockingCheck(day.AddDays(1).AddSeconds(1), install, day, 24.0));
    // The day lies before the install date, so it stays unlocked however much time has passed.
    EXPECT_FALSE(DCLevel::AdsLockingCheck(day.AddDays(30), install, DateTime(2021, 5, 9), 24.0));

    DCLevel touched;
    touched.SetProgress(0.1f);
    touched.SetAdsRewardedNeed(day.AddDays(5), install, day, 24.0);
    // Some progress, even 0.1, exempts a level that would otherwise be locked five days on.
    EXPECT_FALSE(touched.IsAdsRewardedNeeded());
    DCLevel untouched;
    untouched.SetAdsRewardedNeed(day.AddDays(5), install, day, 24.0);
    EXPECT_TRUE(untouched.IsAdsRewardedNeeded());
    untouched.SetIsAdsRewardedShown(true);
    untouched.SetAdsRewardedNeed(day.AddDays(5), install, day, 24.0);
    // Once the ad has been shown, working out the need again under the same conditions gives
    // false.
    EXPECT_FALSE(untouched.IsAdsRewardedNeeded());
}

TEST(DailyChallengeRecords, MonthTrophiesAndTutorial) {
    StoreDataJson store(DateTime(2021, 1, 1));
    store.OpenMonthTrophy(DateTime(2021, 1, 1));
    store.OpenMonthTrophy(DateTime(2021, 1, 1));
    // Opening the same month twice stores two entries; closing takes away one, which is why the
    // trophy is still found afterwards.
    EXPECT_EQ(store.GetCompletedMonths().size(), 2u);
    store.CloseMonthTrophy(DateTime(2021, 1, 1));
    EXPECT_TRUE(store.CheckMonthTrophy(DateTime(2021, 1, 1)));
    store.SwitchTutorial(true);
    EXPECT_TRUE(store.IsTutorialNeeded());

    for (int d = 1; d <= 28; ++d) {
        DCLevel won;
        won.SetProgress(1.0f);
        store.SetLevelToDate(DateTime(2021, 2, d), won);
    }
    // Any day of the month may be passed; the 17th stands for all of February.
    EXPECT_TRUE(store.CheckMonthCompletion(DateTime(2021, 2, 17)));
    // Clearing one day's level is enough to undo the month's completion and leaves 27 won days.
    store.SetLevelToDate(DateTime(2021, 2, 28), std::nullopt);
    EXPECT_FALSE(store.CheckMonthCompletion(DateTime(2021, 2, 17)));
    EXPECT_EQ(store.GetCompletedByMonth(DateTime(2021, 2, 1)).size(), 27u);
    const auto back = nlohmann::json::parse(nlohmann::json(store).dump()).get<StoreDataJson>();
    // Compared after a trip through text, so the dates used as keys must survive both writing and
    // parsing, including the day without a level.
    EXPECT_EQ(back.GetCompletedLevelsDates(), store.GetCompletedLevelsDates());
}

}  // namespace
}  // namespace Harrowdeck::Migration
