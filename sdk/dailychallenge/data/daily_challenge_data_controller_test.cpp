/*
 * Checks the progress store against real files: each test starts a controller on the fixture's
 * folder, changes records or reports progress, and compares memory, raised events and the files on
 * disk. The clock is the fixture's Now, which the tests expect to begin at 15 March 2024, 10:30,
 * so "today", future days and the default first month follow from it. Records reached through the
 * controller's references change in memory only; a test that needs them on disk saves them itself
 * or calls a method that saves. Reported errors are collected with Take().
 */
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace fs = std::filesystem;
using Engine::DateTime;

// Month records and content entries are keyed by the timestamp of the month's first day at
// midnight, so Key(2024, 3) stands for every date in March 2024.
uint32_t Key(int year, int month) {
    return DateTimeExtensions::ToUnixTimestamp(DateTime(year, month, 1));
}

class DailyChallengeDataControllerTest : public Testing::DailyChallengeFolderTest {
protected:
    // Returns a controller that has already loaded or created its records. The files outlive it,
    // so a second call in the same test acts as a restart unless the module folder is removed
    // first.
    std::unique_ptr<DailyChallengeDataController> Make(DailyChallengeSettings settings = {}) {
        auto controller =
            std::make_unique<DailyChallengeDataController>(std::make_shared<DailyChallengeSettings>(settings));
        controller->Initialize();
        return controller;
    }
    // What the file "ModuleData" holds now.
    DailyChallengeModuleDataModel Stored() const {
        // Reads through a new provider, not through the controller under test. When no record can
        // be read, the default one has no months, so a following Months.at() throws and fails the
        // test.
        return DailyChallengeDataProvider().GetModuleData().value_or(DailyChallengeModuleDataModel{});
    }
    // The file name is the decimal file id, the same as PackKey gives. The temporary stream closes
    // at the end of its statement, so the four bytes are written before the method returns.
    void MakePack(uint32_t fileId) {
        fs::create_directories(PacksFolder());
        std::ofstream(PacksFolder() / std::to_string(fileId)) << "pack";
    }
};

TEST_F(DailyChallengeDataControllerTest, AFirstStartCreatesTheThreeRecordsAndItsFirstMonth) {
    struct Case {
        const char* name;
        bool useStatic;
        int year, month;
        DateTime expectedFirst;
    };
    // In the first case 15 March 2024 10:30 less three months gives 15 December 2023 10:30, and
    // the zero year and month play no part. In the last, June 2025 is still to come, so the
    // calendar starts today, at midnight and not at 10:30.
    const Case cases[] = {
        {"three months before the install moment, time kept", false, 0, 0, DateTime(2023, 12, 15, 10, 30)},
        {"fixed first month", true, 2021, 1, DateTime(2021, 1, 1)},
        {"fixed first month after today gives today", true, 2025, 6, DateTime(2024, 3, 15)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second case would load the records saved by the first and never reach
        // the first-start path.
        fs::remove_all(ModuleFolder());
        DailyChallengeSettings settings;
        settings._useStaticData = c.useStatic;
        settings._installDateYear = c.year;
        settings._installDateMonth = c.month;
        const auto controller = Make(settings);
        EXPECT_EQ(controller->Data().InstallDate, DateTimeExtensions::ToUnixTimestamp(Now));
        EXPECT_EQ(controller->Data().FirstMonthDateTime(), c.expectedFirst);
        EXPECT_TRUE(controller->Data().Months.empty());
        EXPECT_EQ(Stored(), controller->Data());
        // A newly created backend record already holds an answer; the file lookup tests further
        // down dereference it without a check.
        ASSERT_TRUE(controller->BackendData().Response);
        EXPECT_TRUE(DailyChallengeDataProvider().HasFile("ResourcesManagerData"));
        EXPECT_TRUE(DailyChallengeDataProvider().HasFile("CacheManagerData"));
    }
    // May 31st moved back three months lands on the last day of February.
    fs::remove_all(ModuleFolder());
    // Three months back from May is February, which has no 31st; 2024 is a leap year, so the day
    // becomes the 29th while 8:00 is kept.
    Now = DateTime(2024, 5, 31, 8, 0);
    EXPECT_EQ(Make()->Data().FirstMonthDateTime(), DateTime(2024, 2, 29, 8, 0));
    // Covers all four starts above: a missing file is a normal first start and is not reported as
    // an error.
    EXPECT_TRUE(Take().empty());
}

TEST_F(DailyChallengeDataControllerTest, ASecondStartReadsWhatTheFirstSaved) {
    {
        const auto first = Make();
        // The month record has to exist first, because UpdateProgressForDay ignores a month
        // without one.
        first->GetProgressForMonth(DateTime(2024, 3, 1));
        first->UpdateProgressForDay(DateTime(2024, 3, 2), 0.5F);
        first->CacheManagerData().CachedFiles[3] = {3, "u", 1, 1};
        // Writing to CachedFiles changes only the record in memory, so it needs its own save,
        // unlike the progress above.
        first->SaveCacheManagerData();
    }
    // Were the first month worked out again from this date, it would be 2 January 2024. The
    // December date expected below can only come from the file.
    Now = DateTime(2024, 4, 2);
    const auto second = Make();
    EXPECT_EQ(second->Data().FirstMonthDateTime(), DateTime(2023, 12, 15, 10, 30));
    EXPECT_FLOAT_EQ(second->GetProgressForDay(DateTime(2024, 3, 2)), 0.5F);
    EXPECT_EQ(second->CacheManagerData().CachedFiles.at(3).Url, "u");
}

TEST_F(DailyChallengeDataControllerTest, ADamagedFileIsReportedAndReplacedByAFreshRecordOnTheNextSave) {
    // An output stream does not create missing folders, so the folder must exist before the
    // damaged file is written.
    fs::create_directories(ModuleFolder());
    std::ofstream(ModuleFolder() / "ModuleData") << "\x01not a container";
    const auto controller = Make();
    const auto events = Take();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_NE(events[0].second.find(R"("source":"ModuleData","reason":"parse_error")"), std::string::npos);
    EXPECT_EQ(controller->Data().InstallDate, DateTimeExtensions::ToUnixTimestamp(Now));
    // Nothing but Make() has run, so equal records mean that Initialize itself has already written
    // the fresh record over the damaged file.
    EXPECT_EQ(Stored(), controller->Data());
}

// The rules of a stored progress value, on 15 March with day 10 as the
// reported day unless the case says otherwise.
TEST_F(DailyChallengeDataControllerTest, UpdateProgressForDayFollowsItsRules) {
    struct Case {
        const char* name;
        float before;
        float reported;
        DateTime day;
        float after;
        int raises;  // LevelComplete and ProgressChanged each
    };
    // The 0.4000001 case rests on its zero raises: EXPECT_FLOAT_EQ accepts values up to 4
    // representable steps apart, and this one is about 3 steps from 0.4. The 0.9999995 case shows
    // that a frozen day keeps its stored value and is not rounded up to 1 afterwards.
    const Case cases[] = {
        {"a first value is stored", 0.0F, 0.4F, DateTime(2024, 3, 10), 0.4F, 1},
        {"above 1 becomes 1", 0.0F, 1.5F, DateTime(2024, 3, 10), 1.0F, 1},
        {"below 0 becomes 0", 0.3F, -0.2F, DateTime(2024, 3, 10), 0.0F, 1},
        {"a change within Epsilon is ignored", 0.4F, 0.4000001F, DateTime(2024, 3, 10), 0.4F, 0},
        {"a completed day never changes", 1.0F, 0.0F, DateTime(2024, 3, 10), 1.0F, 0},
        {"a day within Epsilon of 1 counts as completed", 0.9999995F, 0.2F, DateTime(2024, 3, 10), 0.9999995F, 0},
        {"today is accepted", 0.0F, 0.7F, DateTime(2024, 3, 15), 0.7F, 1},
        {"tomorrow is ignored", 0.0F, 0.7F, DateTime(2024, 3, 16), 0.0F, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(ModuleFolder());
        const auto controller = Make();
        auto& march = controller->GetProgressForMonth(DateTime(2024, 3, 1));
        // Days is indexed from 0, so 10 March is Days[9]. The value is set directly, past the
        // rules under test, and is not saved.
        march.Days[static_cast<size_t>(c.day.Day() - 1)] = c.before;
        int levelComplete = 0;
        int progressChanged = 0;
        auto s1 = controller->LevelComplete.Subscribe([&](const DateTime&, float) { ++levelComplete; });
        auto s2 = controller->ProgressChanged.Subscribe(
            [&](const DailyChallengeMonthDataModel&, const DateTime&) { ++progressChanged; });
        controller->UpdateProgressForDay(c.day, c.reported);
        EXPECT_FLOAT_EQ(controller->GetProgressForDay(c.day), c.after);
        EXPECT_EQ(levelComplete, c.raises);
        EXPECT_EQ(progressChanged, c.raises);
        // An ignored report saves nothing, so the file then still holds the 0 from the record's
        // creation. For the completed day, memory has 1 and the file 0, and comparing them would
        // fail.
        if (c.raises > 0) {
            EXPECT_FLOAT_EQ(Stored().Months.at(Key(2024, 3)).Days[c.day.Day() - 1], c.after);
        }
    }
}

TEST_F(DailyChallengeDataControllerTest, AMonthWithoutARecordStaysUnchanged) {
    const auto controller = Make();
    int raised = 0;
    auto s = controller->LevelComplete.Subscribe([&](const DateTime&, float) { ++raised; });
    // The day is past and the value valid, so the missing February record is the only reason to
    // ignore the report.
    controller->UpdateProgressForDay(DateTime(2024, 2, 3), 1.0F);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(controller->Data().Months.empty());
    EXPECT_EQ(controller->GetCompletedDaysForMonth(DateTime(2024, 2, 1)), 0);
}

TEST_F(DailyChallengeDataControllerTest, CompletingTheLastDayCompletesTheMonthBeforeSavingAndReporting) {
    Now = DateTime(2024, 3, 20);
    const auto controller = Make();
    auto& feb = controller->GetProgressForMonth(DateTime(2024, 2, 1));
    for (auto& day : feb.Days) day = 1.0F;
    // Index 2 is 3 February, the one day left open. Saving this state gives the CompletedMonth
    // handler a known 0.5 to find in the file.
    feb.Days[2] = 0.5F;
    controller->SaveModuleData();

    std::vector<std::string> order;
    // The handlers read the file while the update is still running, which fixes the order:
    // complete the month, raise CompletedMonth, save, then raise the other two. The date passed on
    // is the reported day, hence "CompletedMonth 3", not the first of the month.
    auto s1 = controller->CompletedMonth.Subscribe([&](const DateTime& date) {
        order.push_back("CompletedMonth " + std::to_string(date.Day()));
        EXPECT_FLOAT_EQ(Stored().Months.at(Key(2024, 2)).Days[2], 0.5F);  // not saved yet
    });
    auto s2 = controller->LevelComplete.Subscribe([&](const DateTime&, float progress) {
        order.push_back("LevelComplete " + std::to_string(progress));
        EXPECT_TRUE(Stored().Months.at(Key(2024, 2)).IsCompletedMonth);  // saved
    });
    auto s3 = controller->ProgressChanged.Subscribe([&](const DailyChallengeMonthDataModel& record, const DateTime&) {
        order.push_back(std::string("ProgressChanged ") + (record.IsCompletedMonth ? "complete" : "open"));
    });
    controller->UpdateProgressForDay(DateTime(2024, 2, 3), 1.0F);
    EXPECT_EQ(order,
              (std::vector<std::string>{"CompletedMonth 3", "LevelComplete 1.000000", "ProgressChanged complete"}));
    // The reported day was the 3rd, but a completed month is listed under its first day.
    EXPECT_EQ(controller->GetCompletedMonthsDates(), std::vector<DateTime>{DateTime(2024, 2, 1)});

    // In a month already complete, a day raised back to 1 completes nothing again.
    controller->GetProgressForMonth(DateTime(2024, 2, 1)).Days[4] = 0.2F;
    order.clear();
    // Day 5 goes from 0.2 to 1 and fills the month again, but the month is already marked
    // complete, so only the two progress events are raised.
    controller->UpdateProgressForDay(DateTime(2024, 2, 5), 1.0F);
    EXPECT_EQ(order, (std::vector<std::string>{"LevelComplete 1.000000", "ProgressChanged complete"}));
}

// A day reported within Epsilon of 1 is done and frozen; kept below 1 it
// would leave its month uncompleted for good.
TEST_F(DailyChallengeDataControllerTest, ADayWithinEpsilonIsStoredAsDoneAndCompletesItsMonth) {
    const auto controller = Make();
    auto& feb = controller->GetProgressForMonth(DateTime(2024, 2, 1));
    for (auto& day : feb.Days) day = 1.0F;
    feb.Days[0] = 0.0F;
    int completed = 0;
    auto s = controller->CompletedMonth.Subscribe([&](const DateTime&) { ++completed; });
    controller->UpdateProgressForDay(DateTime(2024, 2, 1), 0.9999995F);
    EXPECT_EQ(completed, 1);
    // Compared exactly: clamping to 0..1 alone would leave 0.9999995, so the value must have been
    // raised to 1 before it was stored.
    EXPECT_EQ(controller->Data().Months.at(Key(2024, 2)).Days[0], 1.0F);
    EXPECT_TRUE(controller->Data().Months.at(Key(2024, 2)).IsCompletedMonth);
    // A complete month reports its full day count, 29 for February 2024.
    EXPECT_EQ(controller->GetAllMonthProgress().at(DateTime(2024, 2, 1)), 29);
    // A record saved earlier with such a day counts as complete too.
    auto older = feb;
    // This is a copy, so the controller's own record stays as it was. The two values bracket
    // Epsilon: about 0.0000005 below 1 still counts as done, 0.001 below does not.
    older.Days[3] = 0.9999995F;
    EXPECT_TRUE(DailyChallengeDataController::CheckCompletedMonth(older));
    older.Days[3] = 0.999F;
    EXPECT_FALSE(DailyChallengeDataController::CheckCompletedMonth(older));
}

TEST_F(DailyChallengeDataControllerTest, MonthRecordsAreCreatedAndRepairedToTheMonthsLength) {
    const auto controller = Make();
    DailyChallengeModuleDataModel data = controller->Data();
    // One day short: February 2024 has 29 days.
    DailyChallengeMonthDataModel feb{Key(2024, 2), true, false, Serializer::Array<float>(28, 0.5F)};
    data.Months[feb.Key] = feb;
    int migrated = 0;
    auto s = controller->MigrationCompleted.Subscribe([&] { ++migrated; });
    controller->SetModuleData(data);
    EXPECT_EQ(migrated, 1);

    // Any date of the month finds the record, here the 10th. Resizing keeps the 28 stored values
    // and adds day 29 at 0.
    const auto& repaired = controller->GetProgressForMonth(DateTime(2024, 2, 10));
    ASSERT_EQ(repaired.Days.size(), 29U);
    EXPECT_FLOAT_EQ(repaired.Days[27], 0.5F);
    EXPECT_FLOAT_EQ(repaired.Days[28], 0.0F);
    EXPECT_EQ(Stored().Months.at(Key(2024, 2)).Days.size(), 29U);

    // April lies after today, yet its record is created and saved; the limit on future days
    // applies to reporting progress, not to creating a month.
    const auto& created = controller->GetProgressForMonth(DateTime(2024, 4, 1));
    EXPECT_EQ(created.Key, Key(2024, 4));
    EXPECT_EQ(created.Days, Serializer::Array<float>(30, 0.0F));
    EXPECT_EQ(Stored().Months.count(Key(2024, 4)), 1U);
    EXPECT_EQ(controller->GetCompletedCupsCount(), 1);
}

TEST_F(DailyChallengeDataControllerTest, TheAwardFlagIsSetRaisedAndSaved) {
    const auto controller = Make();
    controller->GetProgressForMonth(DateTime(2024, 1, 1));
    DateTime raisedFor;
    auto s =
        controller->UpdateAwardState.Subscribe([&](const DailyChallengeMonthDataModel& record, const DateTime& date) {
            // The flag is already set on the record when the event is raised.
            EXPECT_TRUE(record.IsAwardReceived);
            raisedFor = date;
        });
    controller->UpdateAwardStateForMonth(DateTime(2024, 1, 20), true);
    EXPECT_EQ(raisedFor, DateTime(2024, 1, 20));
    EXPECT_TRUE(Stored().Months.at(Key(2024, 1)).IsAwardReceived);
    // January's days are all still 0, so the award flag alone is enough for the month to count as
    // a cup.
    EXPECT_EQ(controller->GetCompletedCupsCount(), 1);
}

TEST_F(DailyChallengeDataControllerTest, GetFileByDatePrefersTheCacheThenTheContentAnswer) {
    const auto controller = Make();
    auto& cache = controller->CacheManagerData();
    auto& response = *controller->BackendData().Response;
    response.Content = {{Key(2024, 3), 5, 0, 0}, {Key(2024, 2), 6, 0, 0}};
    response.Files = {{5, "answer/5", 0, 0}, {6, "answer/6", 0, 0}};
    response.PrepareDictionary();
    // Both months have a cached content entry, but only file 5 has a cached file. March is
    // therefore served from the cache record, while February's id 6 has to be looked up in the
    // content answer. January has no entry in either.
    cache.CachedContent[Key(2024, 3)] = {Key(2024, 3), 5, 0, 0};
    cache.CachedContent[Key(2024, 2)] = {Key(2024, 2), 6, 0, 0};
    cache.CachedFiles[5] = {5, "cache/5", 0, 0};
    EXPECT_EQ(controller->GetFileByDate(DateTime(2024, 3, 9))->Url, "cache/5");
    EXPECT_EQ(controller->GetFileByDate(DateTime(2024, 2, 9))->Url, "answer/6");
    EXPECT_FALSE(controller->GetFileByDate(DateTime(2024, 1, 9)));
    EXPECT_EQ(controller->GetContentByDate(DateTime(2024, 2, 28))->FileId, 6U);
}

// March 2024 without its own pack on disk, with packs of other Marches.
TEST_F(DailyChallengeDataControllerTest, RepeatingContentLetsAMonthUseAnotherYearsPack) {
    struct Case {
        const char* name;
        bool repeats;
        std::vector<uint32_t> onDisk;  // packs present: 24 (March 2024), 23 (March 2023), 22 (March 2022)
        bool answerHasOwn;             // the content answer lists pack 24
        std::optional<std::string> expected;
    };
    // The prefix of the expected address tells the source: "cache/" for the cache record,
    // "answer/" for the content answer. The cache record lists pack 24 in every case, yet
    // "cache/24" is returned only when that pack is on disk; GetFileByDate makes no such check.
    const Case cases[] = {
        {"own pack on disk", true, {24, 23}, true, "cache/24"},
        {"March 2023 serves March 2024", true, {23}, true, "cache/23"},
        {"the oldest March on disk comes first", true, {22, 23}, true, "cache/22"},
        {"nothing on disk: the answer's own pack", true, {}, true, "answer/24"},
        {"nothing on disk, no own pack in the answer: a kept entry's", true, {}, false, "answer/23"},
        {"not repeating: the answer's own pack", false, {23}, true, "answer/24"},
        {"not repeating, nothing in the answer", false, {23}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No round saves its changes to the cache record or the answer, so Make() starts from the
        // same records each time and only the packs on disk have to be removed.
        fs::remove_all(PacksFolder());
        const auto controller = Make();
        auto& cache = controller->CacheManagerData();
        auto& response = *controller->BackendData().Response;
        response.IsRepeatable = c.repeats;
        // The answer knows March 2024 and March 2023 but not March 2022, so pack 22 can be found
        // only through the cache record.
        response.Content = {{Key(2024, 3), 24, 0, 0}, {Key(2023, 3), 23, 0, 0}};
        response.Files = {{23, "answer/23", 0, 0}};
        if (c.answerHasOwn) response.Files.push_back({24, "answer/24", 0, 0});
        response.PrepareDictionary();
        for (int year : {2022, 2023, 2024}) {
            const auto id = static_cast<uint32_t>(year - 2000);
            cache.CachedContent[Key(year, 3)] = {Key(year, 3), id, 0, 0};
            cache.CachedFiles[id] = {id, "cache/" + std::to_string(id), 0, 0};
        }
        // A decoy from another calendar month, on disk in every case. A search that looked only at
        // what is downloaded would return "cache/99" where no March pack is present.
        cache.CachedContent[Key(2023, 4)] = {Key(2023, 4), 99, 0, 0};
        cache.CachedFiles[99] = {99, "cache/99", 0, 0};
        MakePack(99);
        for (uint32_t id : c.onDisk) MakePack(id);
        const auto file = controller->GetFileByDateWithRepeatableReplacement(DateTime(2024, 3, 5));
        EXPECT_EQ(file ? std::optional<std::string>(file->Url) : std::nullopt, c.expected);
    }
}

TEST_F(DailyChallengeDataControllerTest, ClearingTheCacheDeletesTheContentFilesAndTheListedPacks) {
    {
        const auto controller = Make();
        controller->CacheManagerData().CachedFiles[4] = {4, "p", 0, 0};
        controller->CacheManagerData().CachedFiles[8] = {8, "p", 0, 0};
        // ClearCacheManagerData is static and takes its list of packs from the saved file, so the
        // list must be on disk before the call.
        controller->SaveCacheManagerData();
    }
    MakePack(4);
    MakePack(5);
    DailyChallengeDataController::ClearCacheManagerData();
    EXPECT_TRUE(DailyChallengeDataProvider().HasFile("ModuleData"));
    EXPECT_FALSE(DailyChallengeDataProvider().HasFile("ResourcesManagerData"));
    EXPECT_FALSE(DailyChallengeDataProvider().HasFile("CacheManagerData"));
    EXPECT_FALSE(fs::exists(PacksFolder() / "4"));
    EXPECT_TRUE(fs::exists(PacksFolder() / "5"));  // not listed
    // Pack 8 is listed but was never put on disk; deleting a pack that is already gone is not
    // reported.
    EXPECT_TRUE(Take().empty());

    // A pack that cannot be deleted is reported and the clearing goes on.
    {
        const auto controller = Make();
        controller->CacheManagerData().CachedFiles[6] = {6, "p", 0, 0};
        controller->CacheManagerData().CachedFiles[7] = {7, "p", 0, 0};
        controller->SaveCacheManagerData();
    }
    // A folder that is not empty stands where pack 6 should be, so deleting it as a single file
    // fails.
    fs::create_directories(PacksFolder() / "6" / "inner");
    MakePack(7);
    DailyChallengeDataController::ClearCacheManagerData();
    EXPECT_FALSE(fs::exists(PacksFolder() / "7"));
    const auto events = Take();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].first, "dc_error");
    EXPECT_NE(events[0].second.find(R"("type":"os","message":"4:)"), std::string::npos) << events[0].second;
}

TEST_F(DailyChallengeDataControllerTest, APackStoredAsEarlierReleasesDidIsFoundUnderItsFileId) {
    MakePack(12);  // the packs folder / "<file id>"
    fs::create_directories(PacksFolder() / "13");
    EXPECT_TRUE(DailyChallengeDataController::IsFileExists({12, "p", 0, 0}));
    EXPECT_FALSE(DailyChallengeDataController::IsFileExists({13, "p", 0, 0}));  // a folder is no pack
    EXPECT_FALSE(DailyChallengeDataController::IsFileExists({14, "p", 0, 0}));
    const auto packs = DailyChallengeDataController::Packs();
    // The key is used as the file name directly in the packs folder, with no extension or
    // subfolder, which is what keeps packs already on disk reachable.
    EXPECT_EQ(fs::path(packs.PathOf(DailyChallengeDataController::PackKey(12))), PacksFolder() / "12");
    EXPECT_EQ(packs.Read(DailyChallengeDataController::PackKey(12)), (std::vector<uint8_t>{'p', 'a', 'c', 'k'}));
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
