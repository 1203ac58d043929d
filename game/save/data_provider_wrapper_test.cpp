/*
 * Drives DataProviderWrapper through its public calls over an in-memory file store and a
 * preference sandbox, then checks which store holds a value, what a read gives back and what was
 * reported. The fixture builds the provider on the first Provider() call, so a test can plant old
 * preferences before it exists, and Restart() destroys it while the fixture's files and
 * preferences stay. Bool, integer, string and record values take the file route; enums and floats
 * take the preference route and enter the legacy key list. Tests that count the main-thread
 * dispatcher's pending work clear it first, because its queue is shared.
 */
#include "game/save/data_provider_wrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "game/save/recording_reporter.h"
#include "game/save/records/record_codecs.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"
#include "sdk/persistence/serializer/testing/fan_out_container.h"

namespace Harrowdeck::Core::Data {
namespace {

using Testing::MemorySaveFiles;

// Stands for a type without a file form, so writing it exercises the preference route; the stored
// text is its number, "0" for A.
enum class Mode : std::int32_t { A = 0, B = 1 };

class DataProviderWrapperTest : public ::testing::Test {
protected:
    DataProviderWrapper& Provider() {
        if (!_provider) _provider.emplace(files, "/save", reporter.Lazy());
        return *_provider;
    }
    void Restart() { _provider.reset(); }
    // Joins the raw key to the folder, so it only finds keys whose file name equals the key; the
    // test with slashes in its key checks the full path instead.
    bool HasFile(const std::string& key) { return files.IsExists("/save/" + key); }

    MemorySaveFiles files;
    Testing::PreferencesSandbox prefs;
    RecordingReporter reporter;

private:
    // Declared last so that it is destroyed first, before the files and the reporter it was built
    // with.
    std::optional<DataProviderWrapper> _provider;
};

TEST_F(DataProviderWrapperTest, AFreshInstallGivesEveryDefault) {
    auto& p = Provider();
    EXPECT_EQ(p.GetValue<std::int32_t>("win_count", 3), 3);
    EXPECT_EQ(p.GetValue<std::string>("installed_version", "4.0.0"), "4.0.0");
    EXPECT_EQ(p.GetValue("draw_mode", Mode::B), Mode::B);
    EXPECT_EQ(p.GetValue("player_settings", SettingsData{}), SettingsData{});
    EXPECT_TRUE(p.LegacyDataKeys().Values.empty());
    // The reads above handed back defaults without storing them, so the key still does not exist.
    EXPECT_FALSE(p.HasKey("win_count"));
    EXPECT_TRUE(reporter.Reports.empty());
}

TEST_F(DataProviderWrapperTest, SupportedTypesGoToFilesAndOthersToPreferences) {
    auto& p = Provider();
    p.SetValue<bool>("b", true);
    p.SetValue<std::int32_t>("i", 7);
    // Needs more than 32 bits, so a store that narrowed the value would fail the read below.
    p.SetValue<std::int64_t>("l", 1LL << 40);
    p.SetValue<std::string>("s", "text");
    p.SetValue("m", Mode::B);
    // The second write of "m" must replace the text and must not add the key to the legacy list
    // again; the list below holds "m" once, in order of first write.
    p.SetValue("m", Mode::A);
    p.SetValue("f", 1.5f);
    for (const char* key : {"b", "i", "l", "s"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(HasFile(key));
        EXPECT_FALSE(prefs.Has(key));
    }
    EXPECT_FALSE(HasFile("m"));
    EXPECT_EQ(prefs.Get("m"), "0");
    EXPECT_EQ(prefs.Get("f"), "1.5");
    EXPECT_EQ(p.LegacyDataKeys().Values, (std::vector<std::string>{"m", "f"}));
    EXPECT_TRUE(p.GetValue<bool>("b", false));
    EXPECT_EQ(p.GetValue<std::int64_t>("l", 0), 1LL << 40);
    EXPECT_EQ(p.GetValue("m", Mode::B), Mode::A);
    EXPECT_FLOAT_EQ(p.GetValue("f", 0.0f), 1.5f);
}

TEST_F(DataProviderWrapperTest, OldPreferencesStayReadableUntilMigrated) {
    // Planted before Provider() runs, as an earlier app version would have left it. With no file
    // for the key, an integer read falls through to this text.
    prefs.Set("win_count", "5");
    auto& p = Provider();
    EXPECT_EQ(p.GetValue<std::int32_t>("win_count", 0), 5);
    EXPECT_TRUE(p.HasKey("win_count"));

    p.MigrateFromLegacyDataProvider<std::int32_t>("win_count", 0);
    EXPECT_TRUE(HasFile("win_count"));
    prefs.Set("win_count", "9");  // the file now wins
    EXPECT_EQ(p.GetValue<std::int32_t>("win_count", 0), 5);
    // Migration copies the value and leaves the preference in place; it is only hidden by the file
    // from then on.
    EXPECT_TRUE(prefs.Has("win_count"));

    // A second migration, or one of a type without a file form, writes nothing.
    const int writes = files.Writes;
    p.MigrateFromLegacyDataProvider<std::int32_t>("win_count", 0);
    prefs.Set("suits_mode", "2");
    p.MigrateFromLegacyDataProvider("suits_mode", Mode::A);
    EXPECT_EQ(files.Writes, writes);
    EXPECT_FALSE(HasFile("suits_mode"));
}

TEST_F(DataProviderWrapperTest, AFileHidesThePreferenceOfItsKey) {
    prefs.Set("k", "1");
    auto& p = Provider();
    p.SetValue<std::int32_t>("k", 2);
    EXPECT_EQ(p.GetValue<std::int32_t>("k", 0), 2);
    EXPECT_EQ(prefs.Get("k"), "1");
    // A file of any type makes HasKey true; a float never reads a file.
    EXPECT_TRUE(p.HasKey("k"));
    // The file holds 2, but a float read goes straight to the preference text "1" and converts it
    // to 1.0, so neither the file's value nor the default 4.5 appears.
    EXPECT_FLOAT_EQ(p.GetValue("k", 4.5f), 1.0f);
}

TEST_F(DataProviderWrapperTest, DeleteRemovesEveryTraceAndDeleteAllOnlyPreferences) {
    auto& p = Provider();
    // The enum lands in the preferences and the integer under the same key in a file, so Delete
    // has to clear both stores and the legacy list entry.
    p.SetValue("m", Mode::B);
    p.SetValue<std::int32_t>("m", 3);
    p.Delete("m");
    EXPECT_FALSE(HasFile("m"));
    EXPECT_FALSE(prefs.Has("m"));
    EXPECT_TRUE(p.LegacyDataKeys().Values.empty());
    EXPECT_FALSE(p.HasKey("m"));
    p.Delete("never-written");  // nothing to do, nothing reported
    EXPECT_TRUE(reporter.Reports.empty());

    p.SetValue<std::int32_t>("kept", 1);
    p.SetValue("pref", Mode::B);
    // "kept" lives in a file and "pref" in the preferences, so only the second one goes.
    p.DeleteAll();
    EXPECT_TRUE(HasFile("kept"));
    EXPECT_FALSE(prefs.Has("pref"));
}

TEST_F(DataProviderWrapperTest, TheLegacyKeyListSurvivesAFocusLoss) {
    auto& p = Provider();
    p.SetValue("a", Mode::A);
    p.SetValue("b", Mode::B);
    // Gaining focus saves nothing; only the loss below writes the key list to its file and flushes
    // the preferences to disk.
    p.OnApplicationFocusChanged(true);
    EXPECT_FALSE(HasFile(DataProviderWrapper::LegacyDataKeysKey));
    p.OnApplicationFocusChanged(false);
    EXPECT_TRUE(HasFile(DataProviderWrapper::LegacyDataKeysKey));
    EXPECT_TRUE(prefs.FileExists());
    // Joins the list in memory only. The restarted provider reads the list from the file written
    // at the focus loss, so it knows "a" and "b" but not "c".
    p.SetValue("c", Mode::A);  // not saved before the restart
    Restart();
    EXPECT_EQ(Provider().LegacyDataKeys().Values, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Provider().LogLegacyDataKeys(), "LegacyKeys: \na\nb\n");
}

TEST_F(DataProviderWrapperTest, AFocusLossOnAnotherThreadSavesOnTheMainThread) {
    auto& p = Provider();
    p.SetValue("a", Mode::A);
    // Empties the queue so that the count of 1 below can only come from this test's focus loss.
    Quillfern::Core::MainThreadDispatcher::Clear();
    std::thread native([&] { p.OnApplicationFocusChanged(false); });
    // Joining first means the checks below see the finished call: the save has been queued, but no
    // file is written until the queue is drained on this thread.
    native.join();
    EXPECT_FALSE(HasFile(DataProviderWrapper::LegacyDataKeysKey));
    EXPECT_EQ(Quillfern::Core::MainThreadDispatcher::PendingCount(), 1u);
    Quillfern::Core::MainThreadDispatcher::DrainQueue();
    EXPECT_TRUE(HasFile(DataProviderWrapper::LegacyDataKeysKey));
}

TEST_F(DataProviderWrapperTest, AFocusLossSaveHandedOverIsDroppedIfTheProviderIsGoneFirst) {
    Provider().SetValue("a", Mode::A);
    Quillfern::Core::MainThreadDispatcher::Clear();
    // The provider already exists from the write above, so this call to Provider() on the other
    // thread only returns it and does not construct it.
    std::thread native([&] { Provider().OnApplicationFocusChanged(false); });
    native.join();
    ASSERT_EQ(Quillfern::Core::MainThreadDispatcher::PendingCount(), 1u);
    Restart();  // the provider dies with its save still queued
    // The queued save still runs its turn here, but must notice that its provider is gone; the
    // missing file shows that it wrote nothing.
    Quillfern::Core::MainThreadDispatcher::DrainQueue();
    EXPECT_FALSE(HasFile(DataProviderWrapper::LegacyDataKeysKey));
}

TEST_F(DataProviderWrapperTest, ACheckedReadReportsARejectedValue) {
    auto& p = Provider();
    auto nonNegative = [](std::int32_t v) { return v >= 0; };
    // Nothing is stored, so the default 0 is what gets checked; it passes and no report is made.
    EXPECT_EQ(p.GetValue<std::int32_t>("adaptivediff_recalc", 0, nonNegative, "value should be >= 0"), 0);
    EXPECT_TRUE(reporter.Reports.empty());

    p.SetValue<std::int32_t>("adaptivediff_recalc", -2);
    // The stored -2 fails the check, so the default is returned. The report's message is the given
    // text followed by the rejected value, not by the default.
    EXPECT_EQ(p.GetValue<std::int32_t>("adaptivediff_recalc", 0, nonNegative, "value should be >= 0"), 0);
    ASSERT_EQ(reporter.Reports.size(), 1u);
    EXPECT_EQ(reporter.Reports[0].Source, "saved_data");
    EXPECT_EQ(reporter.Reports[0].Reason, ExceptionReason::invalid_value);
    EXPECT_EQ(reporter.Reports[0].Object, "adaptivediff_recalc");
    EXPECT_EQ(reporter.Reports[0].Message, "value should be >= 0 value = -2");
    EXPECT_EQ(p.GetValue<std::int32_t>("adaptivediff_recalc", 0), -2);  // left as stored

    // A default that fails the check is reported and still returned.
    EXPECT_EQ(p.GetValue<std::int32_t>("missing", -1, nonNegative, "bad"), -1);
    EXPECT_EQ(reporter.Reports.back().Message, "bad value = -1");
}

TEST_F(DataProviderWrapperTest, AnEmptyKeyIsRefusedForFilesOnly) {
    auto& p = Provider();
    EXPECT_EQ(p.GetValue<std::int32_t>("", 4), 4);
    try {
        p.SetValue<std::int32_t>("", 1);
        // FAIL returns from the test function, so the preference write further down is reached
        // only if the file write threw.
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "empty key for saving type: System.Int32");
    }
    // An enum takes the preference route, which accepts the key that the file route refused.
    p.SetValue("", Mode::B);
    EXPECT_TRUE(prefs.Has(""));
}

TEST_F(DataProviderWrapperTest, ADamagedPreferenceIsReportedAndReadAsTheDefault) {
    prefs.Set("draw_mode", "Draw3");
    // Bool normally lives in a file. As none exists for "flag", the read falls to this text, which
    // does not convert, and the default true comes back with a second report.
    prefs.Set("flag", "maybe");
    auto& p = Provider();
    EXPECT_EQ(p.GetValue("draw_mode", Mode::A), Mode::A);
    EXPECT_TRUE(p.GetValue<bool>("flag", true));
    ASSERT_EQ(reporter.Reports.size(), 2u);
    EXPECT_EQ(reporter.Reports[0].Source, "saved_data");
    EXPECT_EQ(reporter.Reports[0].Reason, ExceptionReason::converting_exception);
    EXPECT_EQ(reporter.Reports[0].Object, "draw_mode");
}

TEST_F(DataProviderWrapperTest, RecordsAreRepairedWhenRead) {
    auto& p = Provider();
    PlayerShopData shop;
    // Negative fields are stored as they are given here and come back repaired: -5 coins as 0, and
    // day -7 as -1.
    shop.CoinsCount = -5;
    shop.SpecialOfferBoughtDay = -7;
    p.SetValue("Shop_data", shop);
    const auto back = p.GetValue("Shop_data", PlayerShopData{});
    EXPECT_EQ(back.CoinsCount, 0);
    EXPECT_EQ(back.SpecialOfferBoughtDay, -1);
}

TEST_F(DataProviderWrapperTest, AnUndecodableNewestCopyFallsBackToTheOlderOne) {
    auto& p = Provider();
    p.SetValue<std::int32_t>("score", 10);
    p.SetValue<std::int32_t>("score", 20);
    // The store keeps several copies per file, newest first, so front() is the copy holding 20 and
    // back() the one holding 10.
    files.Files["/save/score"].front() = {1, 2, 3};  // reads, does not decode
    EXPECT_EQ(p.GetValue<std::int32_t>("score", 0), 10);
    // The serializer reports the bad copy; no read failure, since one decoded.
    ASSERT_EQ(reporter.Reports.size(), 1u);
    EXPECT_EQ(reporter.Reports[0].Source, "deserialization");

    // Now neither copy decodes, so the default is returned and the store adds its own report under
    // the file's path. The message says "None" because reading the bytes worked; only decoding
    // failed.
    files.Files["/save/score"].back() = {9};
    EXPECT_EQ(p.GetValue<std::int32_t>("score", -1), -1);
    EXPECT_EQ(reporter.Reports.back().Source, "/save/score");
    EXPECT_EQ(reporter.Reports.back().Reason, ExceptionReason::read_exception);
    EXPECT_EQ(reporter.Reports.back().Message, "failure: None, exception no exception");
}

TEST_F(DataProviderWrapperTest, ANewestCopyThatWouldTakeForeverToSkipFallsBackAtOnce) {
    auto& p = Provider();
    p.SetValue<std::int32_t>("score", 10);
    p.SetValue<std::int32_t>("score", 20);
    auto& newest = files.Files["/save/score"].front();
    // The same container and root class, with a description that fans out.
    newest = Quillfern::Serializer::Testing::FanOutContainer(static_cast<std::uint16_t>(newest[1] | newest[2] << 8),
                                                             newest[19]);
    EXPECT_EQ(p.GetValue<std::int32_t>("score", 0), 10);
}

TEST_F(DataProviderWrapperTest, AFailedWriteIsReportedAndKeepsTheEarlierCopies) {
    auto& p = Provider();
    p.SetValue<std::int32_t>("coins", 100);
    // Makes the next write fail in the store. The copy holding 100 was written earlier and must
    // still be what a read returns.
    files.FailWrites = true;
    p.SetValue<std::int32_t>("coins", 200);
    ASSERT_EQ(reporter.Reports.size(), 1u);
    EXPECT_EQ(reporter.Reports[0].Source, "/save/coins");
    EXPECT_EQ(reporter.Reports[0].Reason, ExceptionReason::write_exception);
    EXPECT_EQ(reporter.Reports[0].Object, "SerializedDataProvider.SetValueByFullPath");
    EXPECT_EQ(reporter.Reports[0].Message, "exception: No space left on device");
    EXPECT_FALSE(p.FileStore().LastWriteSucceeded());
    EXPECT_EQ(p.GetValue<std::int32_t>("coins", 0), 100);

    // A record that cannot be encoded: the serializer's report, then the store's.
    files.FailWrites = false;
    p.SetValue("Random", GameSave{});
    ASSERT_EQ(reporter.Reports.size(), 3u);
    EXPECT_EQ(reporter.Reports[1].Source, "serialization");
    EXPECT_EQ(reporter.Reports[2].Message, "serialized bytes is null Harrowdeck.Core.Data.GameSave");
}

TEST_F(DataProviderWrapperTest, KeysFromServersStayInsideTheSaveFolder) {
    auto& p = Provider();
    p.SetValue<std::int32_t>("Event_1_../../x_2", 5);
    // Each slash in the key becomes %2F while the dots stay, so the key names one file in the
    // folder and ".." is never a path step of its own. Reading with the same key finds it again.
    EXPECT_TRUE(files.IsExists("/save/Event_1_..%2F..%2Fx_2"));
    EXPECT_EQ(p.GetValue<std::int32_t>("Event_1_../../x_2", 0), 5);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
