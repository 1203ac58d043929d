#include "sdk/dailychallenge/data/daily_challenge_data_provider.h"

#include <gtest/gtest.h>

#include <fstream>

#include "sdk/dailychallenge/data/testing/daily_challenge_test_folder.h"
#include "sdk/dailychallenge/records/daily_challenge_serializer.h"

namespace Quillfern::DailyChallenge {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

class DailyChallengeDataProviderTest : public Testing::DailyChallengeFolderTest {
protected:
    void WriteFile(const std::string& name, const std::string& text) {
        fs::create_directories(ModuleFolder());
        std::ofstream(ModuleFolder() / name, std::ios::binary) << text;
    }
};

TEST_F(DailyChallengeDataProviderTest, FilesLieInTheModuleFolderUnderTheOpsSaveDirectory) {
    const DailyChallengeDataProvider provider;
    EXPECT_EQ(provider.CachePath(), ModuleFolder().string());
    EXPECT_EQ(provider.GetPath("ModuleData"), (ModuleFolder() / "ModuleData").string());
    EXPECT_FALSE(fs::exists(ModuleFolder()));
    EXPECT_TRUE(provider.CheckDirectory());
    EXPECT_TRUE(fs::is_directory(ModuleFolder()));
}

TEST_F(DailyChallengeDataProviderTest, WritesReplaceTheFileAndEmptyBytesWriteNothing) {
    const DailyChallengeDataProvider provider;
    provider.SetDataToFile({}, "ModuleData");
    EXPECT_FALSE(fs::exists(ModuleFolder() / "ModuleData"));
    provider.SetDataToFile({1, 2, 3}, "ModuleData");
    provider.SetDataToFile({4, 5}, "ModuleData");
    EXPECT_EQ(provider.ReadDataFromFile("ModuleData"), (Bytes{4, 5}));
    EXPECT_TRUE(Take().empty());
}

// A failed write is reported and retried once after deleting the file.
TEST_F(DailyChallengeDataProviderTest, AFailedWriteIsReportedAndRetriedOnce) {
    const std::string report =
        R"({"module":"dailychallenge","version":"3.2.2","source":"ModuleData","reason":"write_exception","message":"can't open for writing"})";
    const DailyChallengeDataProvider provider;
    // An empty folder in the way: the first write fails, the deletion
    // clears the way, the retry succeeds.
    fs::create_directories(ModuleFolder() / "ModuleData");
    provider.SetDataToFile({7}, "ModuleData");
    auto events = Take();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].second, report);
    EXPECT_EQ(provider.ReadDataFromFile("ModuleData"), (Bytes{7}));

    // A folder that cannot be deleted: both attempts fail.
    fs::create_directories(ModuleFolder() / "CacheManagerData" / "inner");
    provider.SetDataToFile({7}, "CacheManagerData");
    events = Take();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].first, "game_handled_exception");
    EXPECT_NE(events[1].second.find(R"("source":"CacheManagerData","reason":"write_exception")"), std::string::npos);
}

TEST_F(DailyChallengeDataProviderTest, AModuleFolderThatCannotBeCreatedIsReported) {
    fs::create_directories(ModuleFolder().parent_path());
    std::ofstream(ModuleFolder()) << "a file where the folder should be";
    const DailyChallengeDataProvider provider;
    provider.SetDataToFile({1}, "ModuleData");
    const auto events = Take();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(
        events[0].second,
        R"({"module":"dailychallenge","version":"3.2.2","source":"com.quillfern.dailychallenge","reason":"write_exception","message":"Can't create module directory"})");
}

TEST_F(DailyChallengeDataProviderTest, RecordsReadBackAndBadFilesGiveTheDefaultWithAReport) {
    const DailyChallengeDataProvider provider;
    DailyChallengeModuleDataModel fallback;
    fallback.InstallDate = 99;
    // Missing files: the default, no report.
    EXPECT_FALSE(provider.GetModuleData());
    EXPECT_EQ(provider.GetModuleData(fallback), fallback);
    EXPECT_TRUE(Take().empty());

    struct Case {
        const char* name;
        std::string content;
        std::string reason;
    };
    const Case cases[] = {
        {"empty file", "", "read_exception"},
        {"damaged file", "\x01garbage", "parse_error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("ModuleData", c.content);
        EXPECT_EQ(provider.GetModuleData(fallback), fallback);
        const auto events = Take();
        ASSERT_EQ(events.size(), 1U);
        EXPECT_NE(events[0].second.find(R"("source":"ModuleData","reason":")" + c.reason + "\""), std::string::npos)
            << events[0].second;
    }

    // A good content answer gets its lookups prepared.
    DailyChallengeBackendDataModel stored;
    stored.Response.emplace();
    stored.Response->Content.push_back({1709251200, 7, 1, 1});
    stored.Response->Files.push_back({7, "p/7", 1, 1});
    Bytes bytes;
    Serializer::SerializerError error;
    ASSERT_TRUE(DailyChallengeSerializer::TrySerialize(stored, bytes, error));
    provider.SetDataToFile(bytes, "ResourcesManagerData");
    const auto back = provider.GetBackendData();
    ASSERT_TRUE(back && back->Response);
    EXPECT_EQ(back->Response->FilesDictionary.at(7).Url, "p/7");
    EXPECT_EQ(back->Response->ContentDictionary.at(1709251200).FileId, 7U);
}

}  // namespace
}  // namespace Quillfern::DailyChallenge
