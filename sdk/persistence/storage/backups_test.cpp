/*
 * Checks how the numbered copies of a logical file are put in order of age, which id is written
 * next, and which copies go before and after that write. The BackupRing tests put real files in
 * the fixture's Data folder and build a Backups over them; the other tests work on names and path
 * strings alone. Age is read from the gap in the ids: 0, 1, 3, 4 stands for the ring 3, 4, 0, 1. A
 * write therefore has a delete on both sides: PrepareWrite keeps a gap after the new id, and
 * DeleteEarliestAfterWrite brings the ring back to its size.
 */
#include "sdk/persistence/storage/backups.h"

#include <gtest/gtest.h>

#include "sdk/persistence/storage/testing/storage_fixture.h"

namespace Quillfern::LocalData {
namespace {

class BackupRing : public Testing::StorageFixture {};

// Keeps the order of the paths, so the result can be compared with an oldest-to-newest list.
std::vector<std::string> Names(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) {
        out.push_back(std::filesystem::path(p).filename().string());
    }
    return out;
}

TEST_F(BackupRing, OrderTrimNextWriteAndDeleteAfterWrite) {
    struct Case {
        const char* name;
        // Written ids run from 0 to N, one slot more than the copies kept, so the next write has
        // an id outside the ring: with N 1 the writes alternate between 00 and 01.
        int copies;                        // N
        std::vector<std::string> present;  // file names in the folder
        // At most the newest N ids remain: 0..11 with N 3 gives 09, 10, 11. Badly named files are
        // left out here but stay in the folder.
        std::vector<std::string> order;    // oldest -> newest after building
        // One past the newest id, or 0 when that would exceed N: with N 2, newest 01 gives 02, but
        // newest 03 gives 00.
        std::string nextWrite;
        // Listed in name order, not by age: the ring 05, 00 appears as 00, 05.
        std::vector<std::string> afterWrite;  // folder content after the write and its delete
    };
    const std::vector<Case> cases = {
        {"empty folder", 2, {}, {}, "save_back00", {"save_back00"}},
        {"three copies after a crash",
         2,
         {"save_back00", "save_back01", "save_back02"},
         {"save_back01", "save_back02"},
         "save_back00",
         {"save_back00", "save_back02"}},
        {"gap 0 and 2",
         2,
         {"save_back00", "save_back02"},
         {"save_back02", "save_back00"},
         "save_back01",
         {"save_back00", "save_back01"}},
        {"one copy kept alternates", 1, {"save_back00"}, {"save_back00"}, "save_back01", {"save_back01"}},
        {"gap 0 and 2 with N 3",
         3,
         {"save_back00", "save_back02"},
         {"save_back02", "save_back00"},
         "save_back01",
         {"save_back00", "save_back01"}},
        {"full ring wrapped",
         3,
         {"save_back00", "save_back02", "save_back03"},
         {"save_back02", "save_back03", "save_back00"},
         "save_back01",
         {"save_back00", "save_back01", "save_back03"}},
        {"only id 1", 2, {"save_back01"}, {"save_back01"}, "save_back02", {"save_back01", "save_back02"}},
        {"only id 5", 2, {"save_back05"}, {"save_back05"}, "save_back00", {"save_back00", "save_back05"}},
        {"ids 0..11 with N 3",
         3,
         {"save_back00", "save_back01", "save_back02", "save_back03", "save_back04", "save_back05", "save_back06",
          "save_back07", "save_back08", "save_back09", "save_back10", "save_back11"},
         {"save_back09", "save_back10", "save_back11"},
         "save_back00",
         {"save_back00", "save_back10", "save_back11"}},
        {"wrapped 3 4 0 1",
         4,
         {"save_back00", "save_back01", "save_back03", "save_back04"},
         {"save_back03", "save_back04", "save_back00", "save_back01"},
         "save_back02",
         {"save_back00", "save_back01", "save_back02", "save_back04"}},
        {"badly named only", 2, {"save_backXY"}, {}, "save_back00", {"save_back00", "save_backXY"}},
        {"one badly named",
         2,
         {"save_back0A", "save_back03"},
         {"save_back03"},
         "save_back00",
         {"save_back00", "save_back03", "save_back0A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture folder, so copies left by the previous case would join this
        // ring.
        std::filesystem::remove_all(Data);
        std::filesystem::create_directories(Data);
        for (const auto& f : c.present) {
            WriteFile(f, f);
        }
        PathData path;
        ASSERT_TRUE(PathProcessor::TryCreatePathData(Logical(), path));
        AnalyticEvents analytic({nullptr, nullptr, Data.string()});
        Backups ring(path, c.copies, &analytic);
        EXPECT_EQ(Names(ring.Sorted().Paths()), c.order);
        EXPECT_EQ(std::filesystem::path(ring.GetWritePath()).filename().string(), c.nextWrite);
        // With 00 and 02 on disk, writing 01 closes the gap, and 0, 1, 2 would read as a plain run
        // with 02 as its newest. So 02 has to go before the write, even with N 3, where the count
        // alone would allow three copies.
        const std::string writePath = ring.PrepareWrite(DataRemover(&analytic));
        EXPECT_EQ(std::filesystem::path(writePath).filename().string(), c.nextWrite);
        WriteFile(c.nextWrite, "new");
        // Killed here, before the follow-up delete: the new copy must read as the newest.
        EXPECT_EQ(
            std::filesystem::path(SortedBackups(Backups::FindBackups(path), nullptr).GetLatest()).filename().string(),
            c.nextWrite);
        // With N 3, the ring 09, 10, 11 and the new 00 make four copies, so 09 is deleted. With N
        // 2, 05 and the new 00 are within the limit and both stay.
        const auto after = ring.DeleteEarliestAfterWrite(DataRemover(&analytic), writePath);
        EXPECT_EQ(FilesInData(), c.afterWrite);
        // The ring a storage keeps from here on is the one a new listing finds.
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(*after, SortedBackups(Backups::FindBackups(path), nullptr));
    }
}

TEST_F(BackupRing, ReadOrderSkipsCheckedCopies) {
    for (const char* f : {"save_back00", "save_back01", "save_back02"}) {
        WriteFile(f, f);
    }
    PathData path;
    ASSERT_TRUE(PathProcessor::TryCreatePathData(Logical(), path));
    AnalyticEvents analytic({nullptr, nullptr, Data.string()});
    const Backups ring(path, 3, &analytic);
    const Backups copy = ring;  // shares the checked list
    // Ids 0, 1, 2 have no gap, so 02 is the newest; once it is marked, 01 is next to read and 00
    // after it.
    copy.AddChecked(ring.GetLatest());
    auto toRead = ring.GetUncheckedBackupsToRead();
    auto first = toRead();
    ASSERT_TRUE(first);
    EXPECT_EQ(std::filesystem::path(*first).filename(), "save_back01");
    // The list is looked at on each step: a copy checked meanwhile is skipped.
    copy.AddChecked((Data / "save_back00").string());
    EXPECT_FALSE(toRead());
    // The two entries are 02 and 00. 01 was handed out by toRead but is not among them, so whoever
    // reads a copy has to mark it.
    EXPECT_EQ(ring.Checked().size(), 2u);  // the sequence itself adds nothing
}

TEST_F(BackupRing, BadNamesAreReportedAtMostTwentyTimes) {
    WriteFile("save_backXY", "x");
    AnalyticEvents analytic({nullptr, nullptr, Data.string()});
    PathData path;
    ASSERT_TRUE(PathProcessor::TryCreatePathData(Logical(), path));
    // Each turn builds a new Backups over the same bad name, so the limit has to be counted
    // outside that object: 25 builds, 20 reports.
    for (int i = 0; i < 25; ++i) {
        (void)Backups(path, 2, &analytic);
    }
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 20u);
    EXPECT_EQ(reports[0]["reason"], "incorrect_backup_naming_failure");
    EXPECT_EQ(reports[0]["source"], "save_backXY");
}

TEST(BackupNames, CopyNamesTakeTheFileNameAsItIs) {
    struct Case {
        std::string fileName;
        int id;
        std::string name;
    };
    // Ids are padded to two digits, 7 to 07. Braces in the file name must come out unchanged, not
    // be taken as places for the id.
    for (const auto& c : {Case{"save", 0, "save_back00"}, Case{"save", 7, "save_back07"},
                          Case{"save", 11, "save_back11"}, Case{"a{0}b{}", 3, "a{0}b{}_back03"}}) {
        EXPECT_EQ(Backups::GetBackupNameFormat(c.fileName).Format(c.id), c.name);
    }
}

TEST(BackupNames, IdsAndTheirAgeOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> suffixes;  // as listed
        // The oldest id is the one after the gap: 1 and 3 give 3, 1 even without an id 0. With no
        // gap, the order is simply ascending.
        std::vector<int> order;             // oldest -> newest
        // Also true when no suffix gives a usable id, as an empty list has no gap.
        bool continuous;
    };
    const std::vector<Case> cases = {
        {"continuous", {"03", "02", "04"}, {2, 3, 4}, true},
        {"wrapped 3 4 0 1", {"00", "01", "03", "04"}, {3, 4, 0, 1}, false},
        {"gap 0 2", {"00", "02"}, {2, 0}, false},
        {"wrapped 3 0 1", {"00", "01", "03"}, {3, 0, 1}, false},
        {"gap 1 3", {"01", "03"}, {3, 1}, false},
        {"blank or plus before the digit", {" 4", "+5"}, {4, 5}, true},
        {"one id named twice is one copy", {" 7", "07"}, {7}, true},
        {"letters and signs are bad names", {"0A", "XY", "-7", "-0"}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> paths;
        for (const auto& suffix : c.suffixes) {
            // No file is created for these paths: ids and age come from the names alone.
            paths.push_back("/d/save_back" + suffix);
        }
        // No analytic object is passed, so lists with bad names must be sorted without one.
        const SortedBackups sorted(paths, nullptr);
        EXPECT_EQ(sorted.Ids(), c.order);
        EXPECT_EQ(sorted.AreIdsContinuous(), c.continuous);
        // Counts ids, not paths: " 7" and "07" are two paths but one copy.
        EXPECT_EQ(sorted.Count(), c.order.size());
    }
}

TEST(PathProcessor, UnusablePaths) {
    PathData path;
    // None of these ends in a file name: the last part is empty, or is "." or "..", which stand
    // for folders.
    for (const char* bad : {"", "/dir/", "/dir/.", "/dir/.."}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PathProcessor::TryCreatePathData(bad, path));
        // A refused path must leave the output unfilled, so a caller cannot go on with half of a
        // path.
        EXPECT_TRUE(path.FullPath.empty());
    }
    EXPECT_TRUE(PathProcessor::TryCreatePathData("/dir/save", path));
    EXPECT_EQ(path.PathToDirectory, "/dir");
    EXPECT_EQ(path.FileName, "save");
}

}  // namespace
}  // namespace Quillfern::LocalData
