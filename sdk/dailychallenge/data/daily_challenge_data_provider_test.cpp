#include "sdk/dailychallenge/data/daily_challenge_data_provider.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/platform/storage_notice.h"
#include "engine/platform/testing/full_disk.h"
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
    // The module data of the install date, encoded.
    static Bytes Encoded(uint32_t installDate) {
        DailyChallengeModuleDataModel record;
        record.InstallDate = installDate;
        Bytes bytes;
        Serializer::SerializerError error;
        EXPECT_TRUE(DailyChallengeSerializer::TrySerialize(record, bytes, error));
        return bytes;
    }
    static DailyChallengeModuleDataModel Record(uint32_t installDate) {
        DailyChallengeModuleDataModel record;
        record.InstallDate = installDate;
        return record;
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

// An empty folder in the way of the first copy is passed over as a damaged
// copy: the write goes on to a copy that can be written, so there is no
// failure to report, and the record reads back.
TEST_F(DailyChallengeDataProviderTest, AFolderInTheWayOfACopyIsPassedOverAndTheRecordReadsBack) {
    const DailyChallengeDataProvider provider;
    fs::create_directories(ModuleFolder() / "ModuleData_back00");
    provider.SetDataToFile({7}, "ModuleData");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(provider.ReadDataFromFile("ModuleData"), (Bytes{7}));
}

// A full disk fails both attempts; the record written before survives them
// (it used to be truncated, then deleted for the retry).
TEST_F(DailyChallengeDataProviderTest, AWriteOnAFullDiskKeepsTheLastRecord) {
    {
        const DailyChallengeDataProvider provider;
        ASSERT_TRUE(provider.SetDataToFile(Encoded(1709251200), "ModuleData"));
        Take();
        {
            const Engine::Testing::FullDisk full(256 << 10);
            EXPECT_FALSE(provider.SetDataToFile(Bytes(1 << 20, 0x5A), "ModuleData"));
        }
        int reports = 0;
        for (const auto& [id, json] : Take()) {
            reports += json.find(R"("source":"ModuleData","reason":"write_exception")") != std::string::npos;
        }
        EXPECT_EQ(reports, 2);
    }
    EXPECT_EQ(DailyChallengeDataProvider().GetModuleData(), Record(1709251200)) << "read again from the disk";
}

// A write the disk refuses once (full, then freed at once) is tried again: the one failure
// is reported and the record holds the new bytes, also for a provider reading it afresh.
TEST_F(DailyChallengeDataProviderTest, AWriteRefusedOnceIsTriedAgainAndTheNewRecordIsKept) {
    const DailyChallengeDataProvider provider;
    ASSERT_TRUE(provider.SetDataToFile(Encoded(1), "ModuleData"));
    Take();
    Engine::StorageNotice::Reset();
    std::optional<Engine::Testing::FullDisk> full;
    full.emplace(16);
    int refusals = 0;
    // Said on the writing thread as the first attempt fails, before any retry.
    Engine::StorageNotice::SetListener([&](const std::string&) {
        ++refusals;
        full.reset();
    });
    EXPECT_FALSE(provider.SetDataToFile(Encoded(2), "ModuleData")) << "the first attempt failed";
    Engine::StorageNotice::SetListener({});
    full.reset();
    Engine::StorageNotice::Reset();
    ASSERT_EQ(refusals, 1) << "the disk was never full";
    int reports = 0;
    for (const auto& [id, json] : Take()) {
        reports += json.find(R"("source":"ModuleData","reason":"write_exception")") != std::string::npos;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(provider.GetModuleData(), Record(2));
    EXPECT_EQ(DailyChallengeDataProvider().GetModuleData(), Record(2)) << "read again from the disk";
}

// A copy cut short (an older version truncated the file before writing it)
// falls back to the copy before it.
TEST_F(DailyChallengeDataProviderTest, ADamagedNewestCopyFallsBackToTheOlderRecord) {
    const DailyChallengeDataProvider writer;
    ASSERT_TRUE(writer.SetDataToFile(Encoded(1), "ModuleData"));
    ASSERT_TRUE(writer.SetDataToFile(Encoded(2), "ModuleData"));
    EXPECT_FALSE(fs::exists(ModuleFolder() / "ModuleData")) << "no plain file besides the copies";
    EXPECT_EQ(DailyChallengeDataProvider().GetModuleData(), Record(2));
    const Bytes newest = Encoded(2);
    for (const auto& entry : fs::directory_iterator(ModuleFolder())) {
        Bytes content(fs::file_size(entry.path()));
        std::ifstream(entry.path(), std::ios::binary)
            .read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(content.size()));
        if (content == newest) fs::resize_file(entry.path(), 3);
    }
    EXPECT_EQ(DailyChallengeDataProvider().GetModuleData(), Record(1));
}

// A record an older version kept as one plain file is read until the first
// write replaces it.
TEST_F(DailyChallengeDataProviderTest, AnOlderVersionsPlainFileIsReadUntilReplaced) {
    const Bytes legacy = Encoded(5);
    WriteFile("ModuleData", std::string(legacy.begin(), legacy.end()));
    const DailyChallengeDataProvider provider;
    EXPECT_TRUE(provider.HasFile("ModuleData"));
    EXPECT_EQ(provider.GetModuleData(), Record(5));
    ASSERT_TRUE(provider.SetDataToFile({9}, "ModuleData"));
    EXPECT_FALSE(fs::exists(ModuleFolder() / "ModuleData"));
    EXPECT_EQ(provider.ReadDataFromFile("ModuleData"), (Bytes{9}));
    EXPECT_TRUE(provider.DeleteFile("ModuleData"));
    EXPECT_FALSE(provider.HasFile("ModuleData"));
    EXPECT_TRUE(Take().empty());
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
