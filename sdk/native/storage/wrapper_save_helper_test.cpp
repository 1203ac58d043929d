#include "sdk/native/storage/wrapper_save_helper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "sdk/native/storage/date_time_binary.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

namespace fs = std::filesystem;

class WrapperSaveHelperTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
        WrapperSaveHelper::SetRootFolder(Folder / "save" / WrapperSaveHelper::FolderName);
    }
    fs::path Slot(const std::string& key, int slot) const {
        return Folder / "save" / WrapperSaveHelper::FolderName / key / (std::to_string(slot) + ".bytes");
    }
    // Files written in one test may share a time stamp on coarse file
    // systems; a short pause keeps the writes ordered.
    static void Tick() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }
    static void WriteFile(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string Read(const WrapperSaveHelper& helper, const std::string& key) {
        std::string text;
        return helper.TryToRead(key, text) ? text : "<none>";
    }
};

TEST_F(WrapperSaveHelperTest, TwoSlotsAlternateAndTheNewestIsRead) {
    WrapperSaveHelper helper(1);
    for (const char* value : {"A", "B", "C"}) {
        helper.Save("key", std::string(value));
        Tick();
    }
    EXPECT_EQ(Read(helper, "key"), "C");
    std::ifstream s0(Slot("key", 0)), s1(Slot("key", 1));
    std::string v0, v1;
    s0 >> v0;
    s1 >> v1;
    EXPECT_EQ(v0 + v1, "CB");
    fs::remove(Slot("key", 1));
    EXPECT_EQ(helper.NextSlot("key"), Slot("key", 1));  // a missing slot is used first
    WrapperSaveHelper single(0);
    single.Save("one", std::string("x"));
    Tick();
    single.Save("one", std::string("y"));
    EXPECT_EQ(Read(single, "one"), "y");
    EXPECT_FALSE(fs::exists(Slot("one", 1)));
    EXPECT_TRUE(Events().empty());
}

TEST_F(WrapperSaveHelperTest, EmptyTextDeletesAndDeletingNothingIsReported) {
    WrapperSaveHelper helper(1);
    helper.Save("key", std::string("A"));
    helper.Save("key", std::string());
    EXPECT_EQ(Read(helper, "key"), "<none>");
    EXPECT_TRUE(fs::is_directory(Slot("key", 0).parent_path()));  // the folder stays
    EXPECT_TRUE(Events().empty());
    helper.Save("never", std::string());
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].second.find(
                  R"("source":"WrapperSaveHelper","reason":"write_exception","object":"never","message":"Delete. )"),
              std::string::npos)
        << events[0].second;
}

TEST_F(WrapperSaveHelperTest, DamagedNewerSlotsFallBackToOlderOnes) {
    WrapperSaveHelper helper(1);
    const auto date = Engine::DateTime(2024, 6, 15, 13, 45, 30, 0, Engine::DateTimeKind::Utc);
    struct Case {
        const char* name;
        std::string newest;  // bytes of a newer slot 1
        bool textOk;         // the text read still answers (an older value)
    };
    const Case cases[] = {
        {"empty newest", "", true},
        {"five-byte newest", "12345", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        helper.Delete("when");
        helper.Save("when", date);
        WriteFile(Slot("when", 1), c.newest);
        // Newer by its time stamp, whatever the file system's clock step.
        fs::last_write_time(Slot("when", 1), fs::last_write_time(Slot("when", 0)) + std::chrono::seconds(1));
        Engine::DateTime read;
        ASSERT_TRUE(helper.TryToRead("when", read));
        EXPECT_EQ(read.Ticks(), date.Ticks());
        EXPECT_EQ(read.Kind(), Engine::DateTimeKind::Utc);
    }
    // The empty one was reported as no_data with the file's name, the one that holds no date as a parse error.
    int noData = 0, notADate = 0;
    for (const auto& [id, json] : Events()) {
        noData += json.find(R"("reason":"no_data","object":"1.bytes")") != std::string::npos;
        notADate += json.find(R"("reason":"parse_error","object":"when/1.bytes")") != std::string::npos;
    }
    EXPECT_EQ(noData, 1);
    EXPECT_EQ(notADate, 1);
}

// Slots damaged from outside (a folder or an endless device in a slot's place) are reported
// with the reason (a device unopened) and skipped: an older slot still answers, and with none the read fails.
TEST_F(WrapperSaveHelperTest, UnreadableSlotsAreReportedAndSkipped) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& slot) { fs::create_directories(slot); }, "Is a directory"},
        {"an endless device", [](const fs::path& slot) { fs::create_symlink("/dev/zero", slot); },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WrapperSaveHelper helper(1);
        fs::remove_all(Slot("key", 0).parent_path());
        helper.Save("key", std::string("older"));
        c.damage(Slot("key", 1));
        fs::last_write_time(Slot("key", 1), fs::last_write_time(Slot("key", 0)) + std::chrono::seconds(1));
        EXPECT_EQ(Read(helper, "key"), "older");
        fs::remove(Slot("key", 0));
        EXPECT_EQ(Read(helper, "key"), "<none>");
        const auto events = TakeEvents();
        ASSERT_EQ(events.size(), 2u);
        for (const auto& [id, json] : events) {
            EXPECT_NE(json.find(R"("reason":"read_exception","object":"key/1.bytes")"), std::string::npos) << json;
            EXPECT_NE(json.find(c.reason), std::string::npos) << json;
        }
    }
}

// A folder in a slot's place cannot be written over: the writes go to the slots after it, and
// the value written is read back at the next start.
TEST_F(WrapperSaveHelperTest, SlotsThatAreFoldersArePassedOverByWrites) {
    struct Case {
        const char* name;
        std::int32_t backupCount;
        std::vector<int> folders;       // slots made folders before the writes
        std::vector<int> slotsWritten;  // the slot each of three writes goes to
    };
    const Case cases[] = {
        {"one slot, a folder in it", 0, {0}, {1, 1, 1}},
        {"two slots, the first a folder", 1, {0}, {1, 2, 1}},
        {"two slots, the second a folder", 1, {1}, {0, 2, 0}},
        {"one slot, the first two folders", 0, {0, 1}, {2, 2, 2}},
    };
    const auto date = Engine::DateTime(2024, 6, 15, 13, 45, 30, 0, Engine::DateTimeKind::Utc);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(Slot("install_date", 0).parent_path());
        for (int slot : c.folders) fs::create_directories(Slot("install_date", slot));
        WrapperSaveHelper helper(c.backupCount);
        for (std::size_t i = 0; i < c.slotsWritten.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(helper.NextSlot("install_date"), Slot("install_date", c.slotsWritten[i]));
            const auto value = Engine::DateTime(date.Ticks() + static_cast<std::int64_t>(i), Engine::DateTimeKind::Utc);
            helper.Save("install_date", value);
            Tick();
            Engine::DateTime read;
            ASSERT_TRUE(WrapperSaveHelper(c.backupCount).TryToRead("install_date", read));
            EXPECT_EQ(read.Ticks(), value.Ticks());
        }
        for (const auto& [id, json] : TakeEvents()) {
            EXPECT_EQ(json.find("write_exception"), std::string::npos) << "no write failed: " << json;
        }
    }
}

// The date slot carries a checksum: a bit flipped anywhere in it is found and reported, and the
// read falls back to an older slot or answers nothing, never a wrong date. The bare 8-byte form
// earlier versions wrote still reads.
TEST_F(WrapperSaveHelperTest, DateSlotsWithAFlippedBitAreRefused) {
    const auto older = Engine::DateTime(2023, 1, 2, 3, 4, 5, 0, Engine::DateTimeKind::Utc);
    const auto newer = Engine::DateTime(2024, 6, 15, 13, 45, 30, 0, Engine::DateTimeKind::Utc);
    WrapperSaveHelper helper(1);
    helper.Save("when", older);
    Tick();
    helper.Save("when", newer);
    std::ifstream in(Slot("when", 1), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(written.size(), WrapperSaveHelper::CheckedDateBytes);
    const auto newerTime = fs::last_write_time(Slot("when", 1));
    for (const int bit : {0, 7, 8 * 3 + 1, 8 * 7 + 6, 8 * 7 + 7, 8 * 8, 8 * 11 + 7}) {
        SCOPED_TRACE(bit);
        std::string flipped = written;
        flipped[static_cast<std::size_t>(bit / 8)] ^= static_cast<char>(1 << (bit % 8));
        WriteFile(Slot("when", 1), flipped);
        fs::last_write_time(Slot("when", 1), newerTime);
        Engine::DateTime read;
        ASSERT_TRUE(helper.TryToRead("when", read));
        EXPECT_EQ(read.Ticks(), older.Ticks()) << "the older slot answers";
        WrapperSaveHelper single(0);
        fs::remove_all(Slot("alone", 0).parent_path());
        WriteFile(Slot("alone", 0), flipped);
        EXPECT_FALSE(single.TryToRead("alone", read));
        EXPECT_EQ(read.Ticks(), 0);
        const auto events = TakeEvents();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_NE(events[0].second.find(R"("reason":"parse_error","object":"when/1.bytes")"), std::string::npos)
            << events[0].second;
        EXPECT_NE(events[1].second.find(R"("reason":"parse_error","object":"alone/0.bytes")"), std::string::npos)
            << events[1].second;
    }
    std::string bare = written.substr(0, WrapperSaveHelper::BareDateBytes);
    WriteFile(Slot("when", 1), bare);
    fs::last_write_time(Slot("when", 1), newerTime);
    Engine::DateTime read;
    ASSERT_TRUE(helper.TryToRead("when", read));
    EXPECT_EQ(read.Ticks(), newer.Ticks());
    EXPECT_EQ(read.Kind(), Engine::DateTimeKind::Utc);
    EXPECT_TRUE(TakeEvents().empty());
}

// The bare form has no checksum: a date it holds is taken only when an earlier version could
// have written it. Any other is reported like a damaged slot and the read answers nothing, so
// the owner falls back as for a slot it cannot read.
TEST_F(WrapperSaveHelperTest, BareDateSlotsHoldingNoDateAVersionCouldHaveWrittenAreRefused) {
    using Engine::DateTime;
    using Engine::DateTimeKind;
    const auto now = DateTime::UtcNow();
    const auto bare = [](const DateTime& date) {
        std::string bytes;
        const auto binary = static_cast<std::uint64_t>(DateTimeBinary::ToBinary(date));
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>(binary >> (8 * i)));
        return bytes;
    };
    const auto installed = DateTime(2024, 6, 15, 13, 45, 30, 0, DateTimeKind::Utc);
    const std::uint64_t installedBinary = static_cast<std::uint64_t>(DateTimeBinary::ToBinary(installed));
    const auto flipped = [&](int bit) {
        return *DateTimeBinary::FromBinary(static_cast<std::int64_t>(installedBinary ^ (std::uint64_t{1} << bit)));
    };
    struct Case {
        const char* name;
        DateTime date;
        bool taken;
    };
    const Case cases[] = {
        {"an install of 2024", installed, true},
        {"the epoch of a device that knew no date", DateTime(DateTime::UnixEpochTicks, DateTimeKind::Utc), true},
        {"the first release year's first day", DateTime(WrapperSaveHelper::FirstReleaseYear, 1, 1), true},
        {"a local time of today", now.ToLocalTime(), true},
        {"a day before the first release year", DateTime(WrapperSaveHelper::FirstReleaseYear - 1, 12, 30), false},
        {"a day after the epoch", DateTime(1970, 1, 2, 0, 0, 0, 0, DateTimeKind::Utc), false},
        {"two days from now", DateTime(now.Ticks() + 2 * DateTime::TicksPerDay, DateTimeKind::Utc), false},
        {"the first day of the calendar", DateTime(0, DateTimeKind::Utc), false},
        {"a bit flipped towards the future", flipped(58), false},
        {"a bit flipped towards the past", flipped(55), false},
    };
    WrapperSaveHelper helper(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Slot("when", 0), bare(c.date));
        DateTime read;
        EXPECT_EQ(helper.TryToRead("when", read), c.taken);
        EXPECT_EQ(read.Ticks(), c.taken ? c.date.Ticks() : 0);
        const auto reports = TakeEvents();
        if (c.taken) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].second.find(R"("reason":"parse_error","object":"when/0.bytes")"), std::string::npos)
                << reports[0].second;
        }
    }
}

TEST_F(WrapperSaveHelperTest, DateKindsSurviveTheBinaryForm) {
    const auto utc = Engine::DateTime(2001, 2, 3, 4, 5, 6, 7, Engine::DateTimeKind::Utc);
    const auto plain = Engine::DateTime(utc.Ticks(), Engine::DateTimeKind::Unspecified);
    const auto local = utc.ToLocalTime();
    for (const auto& value : {utc, plain, local}) {
        SCOPED_TRACE(static_cast<int>(value.Kind()));
        const auto back = *DateTimeBinary::FromBinary(DateTimeBinary::ToBinary(value));
        EXPECT_EQ(back.Ticks(), value.Ticks());
        EXPECT_EQ(back.Kind(), value.Kind());
    }
    EXPECT_EQ(DateTimeBinary::ToBinary(Engine::DateTime(0)), 0);
    EXPECT_EQ(DateTimeBinary::FromBinary(0x3FFF'FFFF'FFFF'FFFF), std::nullopt);  // ticks beyond the calendar
}

TEST_F(WrapperSaveHelperTest, KeysThatAreNotFolderNamesAreRefused) {
    WrapperSaveHelper helper(0);
    for (const char* key : {"../escape", "a/b", "", ".."}) {
        SCOPED_TRACE(key);
        helper.Save(key, std::string("x"));
        EXPECT_EQ(Read(helper, key), "<none>");
    }
    EXPECT_FALSE(fs::exists(Folder / "save" / "escape"));
    EXPECT_EQ(Events().size(), 4u);
}

}  // namespace
}  // namespace Quillfern::Native
