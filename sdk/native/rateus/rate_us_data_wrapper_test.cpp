/*
 * Checks the record's life on disk: written twice, read by a new wrapper, then read again after
 * one copy and finally all copies are damaged. A new wrapper is made for each stage because a
 * wrapper reads the disk only on first access and would otherwise answer from memory. The stages
 * build on each other, so their order matters.
 */
#include "sdk/native/rateus/rate_us_data_wrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "sdk/native/rateus/rate_us_constants.h"
#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::RateUs {
namespace {

class RateUsDataWrapperTest : public LocalData::Testing::StorageFixture {};

TEST_F(RateUsDataWrapperTest, TheRecordSurvivesRestartsAndADamagedNewestCopyAndEveryCopyDamagedIsReported) {
    const auto ops = (Data / "save" / "ops").string();
    auto storage = MakeStorage(1);  // two copies
    {
        auto wrapper = RateUsDataWrapper::Create(storage, ops);
        EXPECT_FALSE(wrapper->IsExistsOnDisk());
        EXPECT_EQ(wrapper->Data().SuccessCounter, 0);  // a new record
        wrapper->Data().SuccessCounter = 4;
        ASSERT_TRUE(wrapper->Write());
        // Keeps the two write times apart, so that the newest copy can be told from the older one.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        wrapper->Data().SuccessCounter = 5;
        wrapper->Data().PreferredLanguageCode = "pt";
        ASSERT_TRUE(wrapper->Write());
    }
    auto again = RateUsDataWrapper::Create(storage, ops);
    EXPECT_TRUE(again->IsExistsOnDisk());
    EXPECT_EQ(again->Data().SuccessCounter, 5);
    EXPECT_EQ(again->Data().PreferredLanguageCode, "pt");

    // Damage the newest copy: the older one is read.
    const auto folder = Data / "save" / "ops" / Constants::RateUsSaveFolderName;
    std::filesystem::path newest;
    std::filesystem::file_time_type newestTime{};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Picks the copy with the latest write time, the one holding counter 5; the other still
        // holds 4.
        if (newest.empty() || entry.last_write_time() > newestTime) {
            newest = entry.path();
            newestTime = entry.last_write_time();
        }
    }
    ASSERT_FALSE(newest.empty());
    // rfind with position 0 tests for a prefix: the copy's name starts with the data file name and
    // may have a suffix.
    EXPECT_EQ(newest.filename().string().rfind(Constants::RateUsDataFileName, 0), 0u);
    {
        std::ofstream damage(newest, std::ios::binary | std::ios::trunc);
        damage << "\x02garbage";
    }
    // Overwriting changed the file's time. Putting the old one back keeps the order of the copies
    // as it was, so only the content differs.
    std::filesystem::last_write_time(newest, newestTime);
    auto recovered = RateUsDataWrapper::Create(storage, ops);
    EXPECT_EQ(recovered->Data().SuccessCounter, 4);
    // Counts the reports present at the moment of the call, so it must run after Data(), which
    // triggers the read.
    const auto lostReports = [this] {
        const auto reasons = ReportReasons();
        return std::count(reasons.begin(), reasons.end(), "all_backups_restore_failure");
    };
    EXPECT_EQ(lostReports(), 0) << "an older copy took over: nothing was lost";

    // Every copy damaged: the counters start again, and the loss is reported.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ofstream damage(entry.path(), std::ios::binary | std::ios::trunc);
        damage << "\x02garbage";
    }
    auto lost = RateUsDataWrapper::Create(storage, ops);
    // The first access reads the disk, finds no usable copy and starts a new record; the report
    // counted next comes from this read.
    EXPECT_EQ(lost->Data().SuccessCounter, 0);
    EXPECT_EQ(lostReports(), 1);
}

}  // namespace
}  // namespace Quillfern::RateUs
