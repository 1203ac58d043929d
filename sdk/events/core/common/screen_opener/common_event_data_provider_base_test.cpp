/*
 * Runs the provider base through a small concrete record, with real files on disk and the
 * analytics the native SDK recorded. The fixture installs that SDK before it initializes the files
 * provider and the record provider, because the reports are checked from its recorder. The tests
 * put the file in some state, call Read or Save, then compare the record in memory, the AfterRead
 * count and the reports sent.
 */
#include "sdk/events/core/common/screen_opener/common_event_data_provider_base.h"

#include <gtest/gtest.h>

#include "nativesdk/native_sdk.h"
#include "sdk/events/core/packages/path_files_utils.h"
#include "sdk/events/core/packages/testing/packages_fixture.h"

namespace Quillfern::Events::Core {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Progress {
    std::uint8_t level = 0;
    std::string name;
};

// A record of one level byte and a name; fresh data is level 1, "fresh".
class ProgressProvider final : public CommonEventDataProviderBase<Progress> {
public:
    using CommonEventDataProviderBase::CommonEventDataProviderBase;
    // Read calls AfterRead just on the path where TryDeserialize succeeded, so a fall back to
    // fresh data leaves this count unchanged.
    int afterReads = 0;

protected:
    void CreateNewData() override { SetData({1, "fresh"}); }
    bool TryDeserialize(const Bytes& bytes, Progress& record, std::string& error) override {
        // Reading bytes[0] ahead of the size test relies on Read, which reports an empty file
        // itself and calls this with at least one byte.
        if (bytes[0] != 'P' || bytes.size() < 2) {
            error = "bad header";
            return false;
        }
        // The name is whatever follows the two leading bytes, with no length or terminator: 'P',
        // 7, "seven" gives level 7 and "seven", while two bytes alone give an empty name.
        record = {bytes[1], std::string(bytes.begin() + 2, bytes.end())};
        return true;
    }
    Bytes Serialize(const Progress& record) override {
        Bytes out{'P', record.level};
        out.insert(out.end(), record.name.begin(), record.name.end());
        return out;
    }
    void AfterRead() override { ++afterReads; }
};

class DataProviderTest : public Testing::PackagesFixture {
protected:
    void SetUp() override {
        PackagesFixture::SetUp();
        NativeSdk::NativeSdkOptions options;
        options.DataFolder = Folder / "native";
        auto sdk = NativeSdk::NativeSdk::Install(options);
        ASSERT_TRUE(sdk.Ok()) << sdk.ErrorMessage();
        Sdk = sdk.Value();
        Files->Initialize("com.quillfern.quest");
        Provider.Initialize("quest_progress", "progress.bin");
    }
    void TearDown() override {
        Sdk->WaitIdle();
        Sdk.reset();
        PackagesFixture::TearDown();
    }
    std::filesystem::path File() const {
        return std::filesystem::path(PathFilesUtils::GetRootDirectorySyncable("com.quillfern.quest")) / "progress.bin";
    }
    // The handled-error reports sent so far.
    std::vector<std::string> Reports() {
        // Waiting first lets reports sent just before reach the recorder's file before it is read.
        Sdk->WaitIdle();
        std::vector<std::string> out;
        for (const auto& line : Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::AnalyticsFile))
            if (line.value("event", "") == "game_handled_exception") out.push_back(line.value("json", ""));
        return out;
    }

    std::shared_ptr<NativeSdk::NativeSdk> Sdk;
    std::shared_ptr<CommonEventBinaryFilesProvider> Files = std::make_shared<CommonEventBinaryFilesProvider>();
    // Must stay below Files: members are initialized in declaration order, and the provider copies
    // that pointer.
    ProgressProvider Provider{Files};
};

TEST_F(DataProviderTest, ASavedRecordReadsBackAndAMissingFileGivesFreshDataSilently) {
    Provider.Read();
    EXPECT_EQ(Provider.Data().name, "fresh");
    EXPECT_EQ(Provider.afterReads, 0);
    Provider.Data() = {7, "seven"};
    Provider.Save();
    // A second provider starts with its own empty record, so the values it shows can only have
    // come from the file.
    ProgressProvider again(Files);
    again.Initialize("quest_progress", "progress.bin");
    again.Read();
    EXPECT_EQ(again.Data().level, 7);
    EXPECT_EQ(again.Data().name, "seven");
    EXPECT_EQ(again.afterReads, 1);
    EXPECT_TRUE(Reports().empty());
}

// A damaged file gives fresh data and one report naming the path; the file stays for the next save.
TEST_F(DataProviderTest, ADamagedFileGivesFreshDataAndAReport) {
    struct Case {
        const char* name;
        Bytes content;
        const char* report;
    };
    // The empty content is caught in Read before decoding. The second has two bytes, so its length
    // passes and the first byte is what TryDeserialize refuses.
    const Case cases[] = {
        {"empty",
         {},
         R"({"module":"events.core","version":"1.12.0","source":"progress.bin","reason":"read_exception","object":"quest_progress","message":"data bytes are empty"})"},
        {"undecodable",
         {'X', 1},
         R"({"module":"events.core","version":"1.12.0","source":"progress.bin","reason":"parse_error","object":"quest_progress","message":"deserialize error: bad header"})"},
    };
    // Reports returns everything sent since the test began, so the expected size grows by one per
    // case: 1, then 2.
    std::size_t seen = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(File(), c.content);
        // Without an old record in place, a Read that left Data untouched could pass unnoticed in
        // the second case, where "fresh" is already there.
        Provider.Data() = {9, "old"};
        Provider.Read();
        EXPECT_EQ(Provider.Data().name, "fresh");
        EXPECT_EQ(Provider.afterReads, 0);
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), seen + 1);
        EXPECT_EQ(reports.back(), c.report);
        seen = reports.size();
    }
}

// A failed write is reported and keeps the record in memory.
TEST_F(DataProviderTest, AFailedSaveIsReportedAndKeepsTheRecord) {
    std::filesystem::create_directories(File());  // a folder where the file should be
    Provider.Data() = {4, "four"};
    Provider.Save();
    EXPECT_EQ(Provider.Data().name, "four");
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The message text comes from the files provider, so just the reason is compared.
    EXPECT_NE(reports[0].find(R"("reason":"write_exception")"), std::string::npos) << reports[0];
}

}  // namespace
}  // namespace Quillfern::Events::Core
