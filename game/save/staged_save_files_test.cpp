#include "game/save/staged_save_files.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/save/recording_reporter.h"
#include "game/save/testing/memory_save_files.h"

namespace Harrowdeck::Core::Data {
namespace {

using Bytes = std::vector<std::uint8_t>;

class StagedSaveFilesTest : public ::testing::Test {
protected:
    StagedSaveFiles Staged() { return StagedSaveFiles(disk, "/save", reporter.Lazy()); }
    // Stands in for the preference store: what the last apply kept.
    std::function<bool(const StagedSaveFiles::Preferences&)> Keep() {
        return [this](const StagedSaveFiles::Preferences& p) {
            kept = p;
            return keepSucceeds;
        };
    }
    Testing::MemorySaveFiles disk;
    RecordingReporter reporter;
    std::optional<StagedSaveFiles::Preferences> kept;
    bool keepSucceeds = true;
};

TEST_F(StagedSaveFilesTest, AGroupIsHeldUntilItsEndAndReadsSeeIt) {
    ASSERT_TRUE(disk.Write("/save/a", {1}).IsSuccess);
    ASSERT_TRUE(disk.Write("/save/b", {2}).IsSuccess);
    auto files = Staged();
    files.Begin();
    ASSERT_TRUE(files.Write("/save/a", {9}).IsSuccess);
    files.DeleteFileWithBackups("/save/b");
    EXPECT_EQ(files.Read("/save/a").Bytes, Bytes{9});
    EXPECT_TRUE(files.ReadOlderCopies("/save/a").empty());
    EXPECT_FALSE(files.IsExists("/save/b"));
    EXPECT_EQ(disk.Read("/save/a").Bytes, Bytes{1}) << "nothing reaches the disk before the end";
    EXPECT_TRUE(disk.IsExists("/save/b"));

    ASSERT_TRUE(files.Commit({{"k", "v"}}, Keep()));
    EXPECT_EQ(disk.Read("/save/a").Bytes, Bytes{9});
    EXPECT_FALSE(disk.IsExists("/save/b"));
    EXPECT_EQ(kept, (StagedSaveFiles::Preferences{{"k", "v"}}));
    EXPECT_FALSE(disk.IsExists("/save/%journal"));
    // Outside a group, calls go straight through.
    ASSERT_TRUE(files.Write("/save/c", {3}).IsSuccess);
    EXPECT_TRUE(disk.IsExists("/save/c"));
}

TEST_F(StagedSaveFilesTest, AJournalLeftByAFailedEndIsFinishedByTheNextStart) {
    {
        auto files = Staged();
        files.Begin();
        ASSERT_TRUE(files.Write("/save/a", {7}).IsSuccess);
        keepSucceeds = false;  // the preferences cannot be written: the journal stays
        EXPECT_FALSE(files.Commit({{"k", "1"}}, Keep()));
    }
    EXPECT_TRUE(disk.IsExists("/save/%journal"));
    EXPECT_EQ(disk.Read("/save/a").Bytes, Bytes{7}) << "the files are still written for this run";
    kept.reset();
    keepSucceeds = true;
    Staged().Replay(Keep());
    EXPECT_EQ(disk.Read("/save/a").Bytes, Bytes{7});
    EXPECT_EQ(kept, (StagedSaveFiles::Preferences{{"k", "1"}}));
    EXPECT_FALSE(disk.IsExists("/save/%journal"));
    EXPECT_TRUE(reporter.Reports.empty());
}

// A journal that is not one this code writes is reported and dropped, and
// nothing of it is applied: damaged bytes, a cut one, nesting deeper than a
// journal has (the reader must not recurse that deep), a file outside the
// save folder.
TEST_F(StagedSaveFilesTest, ADamagedJournalIsReportedAndDropped) {
    using json = nlohmann::json;
    const auto journal = [](const std::string& path) {
        return json::to_cbor(
            json{{"files", json::array({json::array({path, json::binary({7})})})}, {"preferences", json{{"k", "1"}}}});
    };
    Bytes cut = journal("/save/a");
    cut.resize(cut.size() - 3);
    const struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"garbage", {0xFF, 0x01}},
        {"cut", cut},
        {"deep", Bytes(200000, 0x81)},  // an array holding an array ... 200000 deep
        // A map that says it holds 2^64 - 1 pairs: no JSON object can.
        {"huge size", {0xBB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x61, 0x6B, 0x01}},
        {"outside the folder", journal("/elsewhere/a")},
        {"up out of the folder", journal("/save/../a")},
        {"a sub-folder", journal("/save/sub/a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        disk.Files.clear();
        reporter.Reports.clear();
        kept.reset();
        ASSERT_TRUE(disk.Write("/save/%journal", c.bytes).IsSuccess);
        Staged().Replay(Keep());
        EXPECT_FALSE(kept.has_value());
        EXPECT_FALSE(disk.IsExists("/save/%journal"));
        EXPECT_EQ(disk.Files.size(), 0u) << "a file of the journal was written";
        ASSERT_EQ(reporter.Reports.size(), 1u);
        EXPECT_EQ(reporter.Reports[0].Source, "/save/%journal");
        EXPECT_EQ(reporter.Reports[0].Reason, ExceptionReason::read_exception);
    }
    // The same journal inside the folder is applied.
    ASSERT_TRUE(disk.Write("/save/%journal", journal("/save/a")).IsSuccess);
    Staged().Replay(Keep());
    EXPECT_EQ(disk.Read("/save/a").Bytes, Bytes{7});
    EXPECT_EQ(kept, (StagedSaveFiles::Preferences{{"k", "1"}}));
}

TEST_F(StagedSaveFilesTest, AJournalThatCannotBeWrittenLeavesTheDiskAsItWas) {
    ASSERT_TRUE(disk.Write("/save/a", {1}).IsSuccess);
    auto files = Staged();
    files.Begin();
    ASSERT_TRUE(files.Write("/save/a", {2}).IsSuccess);
    disk.FailWrites = true;
    EXPECT_FALSE(files.Commit({}, Keep()));
    disk.FailWrites = false;
    EXPECT_EQ(disk.Read("/save/a").Bytes, Bytes{1});
    EXPECT_FALSE(kept.has_value());
    ASSERT_EQ(reporter.Reports.size(), 1u);
    EXPECT_EQ(reporter.Reports[0].Reason, ExceptionReason::write_exception);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
