#include "nativesdk/native_sdk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/android/android_java_class.h"
#include "engine/android/android_jni.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/platform/testing/full_disk.h"
#include "nativesdk/billing_ledger.h"
#include "nativesdk/notification_tray.h"

namespace NativeSdk {
namespace {

using Engine::Android::AndroidJavaClass;
using Engine::Android::AndroidJavaProxy;
using Engine::Android::JavaArgs;
using Engine::Android::JavaValue;

// Records what the Android side delivers to a proxy and on which thread.
struct RecordingProxy : AndroidJavaProxy {
    explicit RecordingProxy(std::string iface) : AndroidJavaProxy(std::move(iface)) {}
    JavaValue Invoke(std::string_view method, const JavaArgs& args) override {
        std::lock_guard lock(mutex);
        // One call becomes one line, the method and then its arguments, such as
        // "OnOrientationChanged 3".
        std::string line(method);
        for (const auto& a : args) line += " " + Engine::Android::ToDebugString(a);
        calls.push_back(line);
        // Pushed together with the line, so threads[i] is the thread that made calls[i].
        threads.push_back(std::this_thread::get_id());
        return JavaValue{};
    }
    std::mutex mutex;
    std::vector<std::string> calls;
    std::vector<std::thread::id> threads;
};

class NativeSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs side by side apart, and the test's name keeps the tests
        // of one run apart. A folder left over under the same name is removed first.
        _folder =
            std::filesystem::temp_directory_path() / ("nativesdk_test_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override {
        _sdk.reset();
        std::filesystem::remove_all(_folder);
    }
    std::shared_ptr<NativeSdk> Install(NativeSettings settings) {
        NativeSdkOptions options;
        options.DataFolder = _folder;
        // Settings given directly keep Install from reading a file, so what a test puts in the
        // folder does not change them.
        options.Settings = settings;
        options.AppVersion = "1.2.3";
        auto result = NativeSdk::Install(options);
        EXPECT_TRUE(result.Ok());
        _sdk = result.Value();
        return _sdk;
    }

    std::filesystem::path _folder;
    std::shared_ptr<NativeSdk> _sdk;
};

TEST_F(NativeSdkTest, CorePluginAnswersScreenQueriesAndOrientationOnTheNativeThread) {
    NativeSettings settings;
    settings.StatusBarHeight = 48;
    settings.KeyboardHeight = 300;
    settings.PointsToPixelsScale = 2.5f;
    auto sdk = Install(settings);

    AndroidJavaClass core(NativeSdk::CoreUtilsClass);
    EXPECT_EQ(core.CallStatic<std::int32_t>("GetStatusBarHeight"), 48);
    EXPECT_EQ(core.CallStatic<std::int32_t>("GetKeyboardHeight"), 300);
    // 16 points at a scale of 2.5 are 40 pixels.
    EXPECT_EQ(core.CallStatic<std::int32_t>("PointsToPixels", 16), 40);

    auto handler = std::make_shared<RecordingProxy>("com.quillfern.core.IOrientationChangedHandler");
    AndroidJavaClass listener("com.quillfern.core.OrientationListener");
    listener.CallStatic("SetHandler", handler);
    sdk->SetDeviceOrientation(3);
    // The handler is looked up when the posted task runs, not when the device turns. Without this
    // wait RemoveHandler could come first and the turn to 3 would be lost.
    sdk->WaitIdle();
    listener.CallStatic("RemoveHandler");
    // This turn has no handler to hear it, so the list checked below must still hold the turn to 3
    // alone.
    sdk->SetDeviceOrientation(1);
    sdk->WaitIdle();
    ASSERT_EQ(handler->calls, (std::vector<std::string>{"OnOrientationChanged 3"}));
    EXPECT_EQ(handler->threads[0], sdk->NativeThreadId());
    EXPECT_NE(handler->threads[0], std::this_thread::get_id());

    EXPECT_TRUE(Engine::Android::CurrentActivity().Call<bool>("moveTaskToBack", true));
    // The activity's methods are recorded like those of the other classes, under the class name
    // and the method name.
    EXPECT_EQ(sdk->Recorder().CallsTo("android.app.Activity", "moveTaskToBack").size(), 1u);
}

// Without a status bar of its own the stand-in reports the played screen's: its top inset (a notch
// included), following the device profile and a turn of the phone.
TEST_F(NativeSdkTest, CorePluginReportsThePlayedScreensStatusBarUnlessTheSettingsGiveOne) {
    // The screen's profile is shared by the whole process, so it is put back at the end; the
    // checks between are EXPECTs, which do not leave the test early.
    const Engine::DeviceProfile saved = Engine::Screen::Profile();
    // These settings carry no StatusBarHeight, which is what makes the class ask the screen.
    auto sdk = Install(NativeSettings{});
    AndroidJavaClass core(NativeSdk::CoreUtilsClass);
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("phone-portrait"));
    EXPECT_EQ(core.CallStatic<std::int32_t>("GetStatusBarHeight"), 44);
    // The same class handle must give the new answer after a turn: the height is worked out at
    // each call, not kept from the first.
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(core.CallStatic<std::int32_t>("GetStatusBarHeight"), 0) << "the notch is at the side";
    Engine::Screen::SetProfile(*Engine::FindDeviceProfile("tablet-portrait"));
    EXPECT_EQ(core.CallStatic<std::int32_t>("GetStatusBarHeight"), 0);
    Engine::Screen::SetProfile(saved);
}

TEST(NativeSettingsTest, AStatusBarHeightIsReadWhenGivenAndRefusedWhenItIsNoNumber) {
    auto given = NativeSettings::FromJson(R"({"status_bar_height": 30})");
    ASSERT_TRUE(given.Ok()) << given.ErrorMessage();
    // The fallback of -1 turns an absent value into a plain mismatch instead of an exception.
    EXPECT_EQ(given.Value().StatusBarHeight.value_or(-1), 30);
    // An explicit null counts as not given, just like a missing member; both leave the height to
    // the screen.
    for (const char* none : {"{}", R"({"status_bar_height": null})"}) {
        auto read = NativeSettings::FromJson(none);
        ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
        EXPECT_FALSE(read.Value().StatusBarHeight.has_value()) << none;
    }
    // A member of the wrong type fails the whole read rather than being passed over.
    EXPECT_FALSE(NativeSettings::FromJson(R"({"status_bar_height": "tall"})").Ok());
}

TEST_F(NativeSdkTest, InitCallsAreAnsweredByTheirMessagesInOrder) {
    NativeSettings settings;
    settings.AbGroups = {{"ab_newloop", "ab_newloop_on"}};
    // With both delays at zero the answers are due at once, so they arrive in the order of the
    // three calls and WaitIdle covers them all.
    settings.AbDelayMs = 0;
    settings.ConfigDelayMs = 0;
    settings.Config = {{"rate_us_enabled", 1}};
    auto sdk = Install(settings);
    auto handler = std::make_shared<RecordingProxy>("com.quillfern.engine.JavaMessageHandler");
    AndroidJavaClass("com.quillfern.wrappers.WrapperAndroid")
        .CallStatic("SetEngineMessageHandler", "{\"logs\":False}", handler);

    AndroidJavaClass("com.quillfern.consent2.engine.ConsentPlugin").CallStatic("ConsentInit");
    AndroidJavaClass("com.quillfern.abtest.engine.AbTestPlugin").CallStatic("AbTestInit");
    AndroidJavaClass("com.quillfern.config.engine.ConfigPlugin").CallStatic("ConfigInit");
    sdk->WaitIdle();
    // The config gains "config_app_version" because Install adds the fixture's version, 1.2.3,
    // when the settings have none. Its quotes are escaped because the config travels as a text
    // inside the message's JSON, and its keys come sorted, as nlohmann::json keeps them.
    EXPECT_EQ(handler->calls,
              (std::vector<std::string>{
                  R"(onMessage QConsent {"consent":true})",
                  R"(onMessage QABTestUpdated {"ab_newloop":"ab_newloop_on"})",
                  R"(onMessage QConfigReceived {"config":"{\"config_app_version\":\"1.2.3\",\"rate_us_enabled\":1}"})",
              }));
    for (auto id : handler->threads) EXPECT_EQ(id, sdk->NativeThreadId());
}

TEST_F(NativeSdkTest, ReportsAreWrittenAsJsonLines) {
    auto sdk = Install({});
    AndroidJavaClass analytics("com.quillfern.analytics.engine.AnalyticsPlugin");
    analytics.CallStatic("AnalyticsSendEvent", "level_start", R"({"level":3})");
    AndroidJavaClass("com.quillfern.metrics.engine.MetricsPlugin").CallStatic("IncMetric", "p_lev_start", "1");

    // A crash report built through raw calls, as the crash reporter does.
    using Engine::Android::AndroidJNI;
    // Raw JNI calls name classes with slashes, where AndroidJavaClass above takes dots.
    auto cls = AndroidJNI::FindClass("java/lang/Exception");
    auto text = AndroidJNI::NewStringUTF("Boom : reason. trace");
    // "<init>" is JNI's name for a constructor; this signature picks the one that takes a single
    // String.
    auto exception =
        AndroidJNI::NewObject(cls, AndroidJNI::GetMethodID(cls, "<init>", "(Ljava/lang/String;)V"), {text});
    auto crashlytics = AndroidJNI::FindClass("com/quillfern/wrappers/Crashlytics");
    AndroidJNI::CallStaticVoidMethod(
        crashlytics, AndroidJNI::GetStaticMethodID(crashlytics, "LogEngineException", "(Ljava/lang/Throwable;)V"),
        {exception});
    // Raw references are not released by a wrapper, so the test deletes each one it made.
    for (auto r : {cls, text, exception, crashlytics}) AndroidJNI::DeleteLocalRef(r);

    auto events = sdk->Recorder().ReadLines(EventRecorder::AnalyticsFile);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "level_start");
    // The payload is kept twice: as the exact text the game sent, and parsed so that its members
    // can be read.
    EXPECT_EQ(events[0]["json"], R"({"level":3})");
    EXPECT_EQ(events[0]["json_parsed"]["level"], 3);
    auto metrics = sdk->Recorder().ReadLines(EventRecorder::MetricsFile);
    ASSERT_EQ(metrics.size(), 1u);
    // The amount was passed as text and is written as text, not turned into a number.
    EXPECT_EQ(metrics[0]["value"], "1");
    auto crashes = sdk->Recorder().ReadLines(EventRecorder::CrashesFile);
    ASSERT_EQ(crashes.size(), 1u);
    // The message given to the Java constructor must come through the reference and the report
    // unchanged.
    EXPECT_EQ(crashes[0]["exception"]["message"], "Boom : reason. trace");
}

TEST_F(NativeSdkTest, SettingsFileFallsBackToDefaultsAndRejectsBadMembers) {
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        bool ok;
    };
    // The number cases sit at the edges of what a field can hold: 2.0 is taken for an int while
    // 2.5 is not, 18446744073709551615 fits only an unsigned 64-bit integer, 1e40 is past a float
    // and 1e400 past a double. Every case that loads from a text sets quid to "q-1", which the
    // loop below relies on.
    const Case cases[] = {
        {"missing file", "", true},
        {"partial", R"({"quid":"q-1","ab_groups":{"t":"g"}})", true},
        {"not json", "{", false},
        {"not an object", "[1]", false},
        {"wrong member type", R"({"consent":"yes"})", false},
        {"group that is no text", R"({"ab_groups":{"t":1}})", false},
        {"whole float for an int", R"({"quid":"q-1","region":2.0})", true},
        {"int past its field", R"({"region":1e20})", false},
        {"int past 64 bits", R"({"install_date_ms":18446744073709551615})", false},
        {"fraction for an int", R"({"stream_volume":2.5})", false},
        {"float past its field", R"({"device_scale":1e40})", false},
        {"number JSON cannot hold", R"({"device_scale":1e400})", false},
        {"nested member of the wrong type", R"({"store":{"load_fails":1}})", false},
        {"nested number past its field", R"({"ads":{"banner_height":1e20}})", false},
        {"nested negative delay", R"({"store":{"pending_ms":-5}})", false},
        {"deep but bounded", R"({"quid":"q-1","unknown":)" + std::string(60, '[') + std::string(60, ']') + "}", true},
        {"nested 100000 deep",
         [] {
             // Well-formed JSON, so only its depth can be the reason to refuse it: the outer brace
             // and the 100000 in the loop make the 100001 closed at the end. The last case shows
             // that 1000 brackets inside a text do not count as depth.
             std::string text = R"({"config":)";
             for (int i = 0; i < 100000; ++i) text += R"({"a":)";
             return text + "1" + std::string(100001, '}');
         }(),
         false},
        {"brackets inside a text", R"({"quid":"q-1","deeplink":")" + std::string(1000, '[') + "\"}", true},
    };
    const auto file = _folder / "settings.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's file, so that a case with an empty text really finds none.
        std::filesystem::remove(file);
        if (!c.text.empty()) std::ofstream(file) << c.text;
        auto loaded = NativeSettings::Load(file);
        EXPECT_EQ(loaded.Ok(), c.ok);
        if (!loaded.Ok()) {
            // A refusal must name the file, so that the user can tell which one to mend.
            EXPECT_NE(loaded.ErrorMessage().find(file.string()), std::string::npos) << loaded.ErrorMessage();
        }
        if (loaded.Ok() && !c.text.empty()) {
            // The member given is read and the one left out keeps its default, so a partial file
            // is enough.
            EXPECT_EQ(loaded.Value().Quid, "q-1");
            EXPECT_EQ(loaded.Value().Qaid, "desktop-qaid");  // default kept
        }
    }
}

// A settings file named on the command line that cannot be reached is refused, saying what the
// name is: missing, a link to nothing or a loop of links.
TEST_F(NativeSdkTest, ANamedSettingsFileThatCannotBeReachedSaysWhatItIs) {
    namespace fs = std::filesystem;
    // `make` puts the named path into the state under test, and `says` is the end of the message,
    // straight after the path.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string says;
    } cases[] = {
        {"missing", [](const fs::path&) {}, " does not exist"},
        {"a link to nothing", [](const fs::path& file) { fs::create_symlink("gone.json", file); },
         " is a symbolic link to gone.json, which does not exist"},
        {"a loop of links", [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
         " is a loop of symbolic links"},
        {"a loop through two links",
         [](const fs::path& file) {
             // named.json points to other.json and that back to named.json. The targets are bare
             // names, which resolve in the folder that holds the link.
             fs::create_symlink("other.json", file);
             fs::create_symlink(file.filename(), file.parent_path() / "other.json");
         },
         " is a loop of symbolic links"},
    };
    const auto file = _folder / "named.json";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove() deletes a link itself and does not follow it, so it clears loops and dangling
        // links too. Both names must be free, or create_symlink would fail in the next case.
        fs::remove(file);
        fs::remove(_folder / "other.json");
        c.make(file);
        NativeSdkOptions options;
        options.DataFolder = _folder;
        options.SettingsFile = file;
        const auto installed = NativeSdk::Install(options);
        ASSERT_FALSE(installed.Ok());
        // The whole message is compared, for example "native settings: <folder>/named.json does
        // not exist".
        EXPECT_EQ(installed.ErrorMessage(), "native settings: " + file.string() + c.says);
    }
}

// Files outside the stand-in's control are read only when they are regular files: an endless
// device or a FIFO (whose open would wait for a writer for ever) named as the settings, or put
// in place of a record file, is refused unread.
TEST_F(NativeSdkTest, DevicesAndFIFOsAreRefusedUnread) {
    const auto fifo = _folder / "fifo.json";
    // Nothing ever opens the other end of this FIFO, so a plain open for reading would block the
    // test for ever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Reached through a link, so the kind of file that counts is that of the link's target.
    std::filesystem::create_symlink("/dev/zero", _folder / "zero.json");
    for (const auto& settings : {_folder / "zero.json", fifo}) {
        SCOPED_TRACE(settings.string());
        const auto loaded = NativeSettings::Load(settings);
        ASSERT_FALSE(loaded.Ok());
        // The message must give the kind of file as the reason; a parse error would mean that the
        // device had been read.
        EXPECT_NE(loaded.ErrorMessage().find("not a regular file"), std::string::npos) << loaded.ErrorMessage();
    }
    ASSERT_EQ(::mkfifo((_folder / NotificationTray::FileName).c_str(), 0600), 0);
    // The tray has no error to return here: a file it refuses reads as having no channels.
    EXPECT_TRUE(NotificationTray(_folder).Channels().empty());
}

// A link planted in place of a report file is not written through: the file it names stays as
// it was, and the other reports are still written.
TEST_F(NativeSdkTest, ReportsAreNotWrittenThroughALink) {
    const auto outside = _folder / "outside.txt";
    std::ofstream(outside) << "kept";
    // One link leads to a file that exists, where writing through it would change the contents,
    // and the other to a name that does not, where writing through it would create the file.
    std::filesystem::create_symlink(outside, _folder / EventRecorder::AnalyticsFile);
    std::filesystem::create_symlink(_folder / "dangling.txt", _folder / EventRecorder::CrashesFile);
    auto sdk = Install({});
    AndroidJavaClass("com.quillfern.analytics.engine.AnalyticsPlugin")
        .CallStatic("AnalyticsSendEvent", "level_start", R"({"level":3})");
    AndroidJavaClass("com.quillfern.metrics.engine.MetricsPlugin").CallStatic("IncMetric", "p_lev_start", "1");
    AndroidJavaClass("com.quillfern.wrappers.Crashlytics").CallStatic("LogToFirebase", "a line");
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    EXPECT_FALSE(std::filesystem::exists(_folder / "dangling.txt"));
    // The metrics file is no link, so its report must be written although the others are blocked.
    EXPECT_EQ(sdk->Recorder().ReadLines(EventRecorder::MetricsFile).size(), 1u);
}

// A full disk keeps the registered channels: the write that does not fit leaves the old tray.
TEST_F(NativeSdkTest, ATrayWriteOnAFullDiskKeepsTheOldTray) {
    NotificationTray tray(_folder);
    tray.RegisterChannel({{"id", "daily"}, {"name", "Daily"}});
    {
        // The limit holds only while `full` lives, so the channels are read back with the disk
        // usable again.
        const Engine::Testing::FullDisk full(64);
        // A name of 4096 letters makes the new tray far larger than the 64 allowed.
        tray.RegisterChannel({{"id", "quest"}, {"name", std::string(4096, 'q')}});
    }
    const auto channels = tray.Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0]["id"], "daily");
}

// The game's burst of local notifications (as on losing the focus or quitting) reaches the file in
// one write when the burst ends: at the app's flush, or when the stand-in goes. Until then every
// tray in the process reads the changes; the file, read as a new process would, holds all of them.
TEST_F(NativeSdkTest, ABurstOfNotificationChangesIsWrittenOnceWhenItEnds) {
    const auto file = _folder / NotificationTray::FileName;
    const auto onDisk = [&] {
        // With exceptions off, a missing or broken file gives a discarded value, which fails the
        // is_object check below instead of throwing.
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    };
    for (const bool sdkGoes : {false, true}) {
        SCOPED_TRACE(sdkGoes ? "the stand-in goes" : "the app flushes");
        // The second round must not find the file written by the first, or the check that nothing
        // is written yet would fail.
        std::filesystem::remove(file);
        auto sdk = Install({});
        AndroidJavaClass notifications(NativeSdk::LocalNotificationsClass);
        notifications.CallStatic("RegisterChannel", R"({"id":"daily"})");
        for (int id = 1; id <= 6; ++id)
            notifications.CallStatic("Post", R"({"id":)" + std::to_string(id) + R"(,"title":"t"})");
        notifications.CallStatic("Cancel", 2);
        // Eight changes so far, one channel, six posts and a cancel, and still no file.
        EXPECT_FALSE(std::filesystem::exists(file));
        // A second tray on the same folder sees the changes before they are written: six posted
        // less one cancelled leaves five.
        EXPECT_EQ(NotificationTray(_folder).Scheduled().size(), 5u);
        if (sdkGoes) {
            // The fixture holds a second pointer, so both must be let go before the destructor
            // runs and flushes.
            sdk.reset();
            _sdk.reset();
        } else {
            sdk->Notifications().Flush();
        }
        const auto tray = onDisk();
        ASSERT_TRUE(tray.is_object());
        EXPECT_EQ(tray["channels"].size(), 1u);
        std::vector<int> ids;
        for (const auto& item : tray["scheduled"]) ids.push_back(item["id"].get<int>());
        // Cancelling 2 leaves a gap; the other ids keep their numbers and their order.
        EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 5, 6}));
        // Nothing left to write: the flush at the end of a frame without changes writes nothing.
        struct stat before = {};
        struct stat after = {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        NotificationTray(_folder, NotificationTray::Writes::Batched).Flush();
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        // A rewrite that replaced the file would give it a new inode, so an equal number shows
        // that it was left in place.
        EXPECT_EQ(before.st_ino, after.st_ino);
    }
}

// A tray or ledger file that parses but is not of their shape (entries that are not records, ids,
// tokens or states of another kind) reads as empty, and every call on it still answers.
TEST_F(NativeSdkTest, MalformedTrayAndLedgerFilesReadAsEmpty) {
    // Each text is valid JSON with a wrong shape: no object at the top, entries that are no
    // records, or ids of the wrong type. 4294967296 is a whole number, but one past the largest
    // that 32 bits hold.
    const char* trays[] = {
        R"([])",
        R"({"channels":[1],"scheduled":[]})",
        R"({"channels":[{"id":5}],"scheduled":[]})",
        R"({"channels":[],"scheduled":[{"id":"x"}]})",
        R"({"channels":[],"scheduled":[{"id":4294967296}]})",
        R"({"channels":[],"scheduled":["a",null]})",
    };
    for (const char* text : trays) {
        SCOPED_TRACE(text);
        // Overwrites the file that the calls of the previous round may have left behind.
        std::ofstream(_folder / NotificationTray::FileName, std::ios::trunc) << text;
        NotificationTray tray(_folder);
        EXPECT_TRUE(tray.Channels().empty());
        EXPECT_TRUE(tray.Scheduled().empty());
        // 0 is the answer for an id that is not scheduled; the post below turns the answer for 3
        // into 1.
        EXPECT_EQ(tray.Status(1), 0);
        // Cancelling an id that is not there must pass quietly.
        tray.Cancel(1);
        tray.Post({{"id", 3}});
        tray.RegisterChannel({{"id", "daily"}});
        // Only the new entry counts: nothing of the malformed file comes back once the tray is
        // changed.
        EXPECT_EQ(tray.Scheduled().size(), 1u);
        EXPECT_EQ(tray.Status(3), 1);
        EXPECT_EQ(tray.Channels().size(), 1u);
    }
    // The same for the ledger: an order number that is no number, an entry that is no record, and
    // products, states and tokens of the wrong type.
    const char* ledgers[] = {
        R"({"next_order":"x","owned":[]})",
        R"({"owned":[1]})",
        R"({"owned":[{"productId":7,"purchaseState":1}]})",
        R"({"owned":[{"productId":"coins","purchaseState":"1"}]})",
        R"({"owned":[{"purchaseToken":["t"],"purchaseState":2}]})",
    };
    for (const char* text : ledgers) {
        SCOPED_TRACE(text);
        std::ofstream(_folder / BillingLedger::FileName, std::ios::trunc) << text;
        BillingLedger ledger(_folder);
        EXPECT_TRUE(ledger.Owned().empty());
        // "t" appears in the last text only inside an array, so it must not be found as a token.
        EXPECT_TRUE(ledger.Complete("t").is_null());
        EXPECT_FALSE(ledger.Consume("coins"));
        const auto purchase = ledger.Add("pkg", "coins", 1);
        // The numbering starts afresh at 1, also where the file carried "x" as its next order.
        EXPECT_EQ(purchase["orderId"], "GPA.desktop-1");
        // The same call that failed on the empty ledger succeeds once the product has been added.
        EXPECT_TRUE(ledger.Consume("coins"));
    }
}

TEST_F(NativeSdkTest, DamagedDataFolderSettingsAreKeptAsideAndNamedFilesMustRead) {
    const auto file = _folder / NativeSdk::DefaultSettingsFile;
    // Each damaged start keeps its own copy; the defaults are used.
    for (const char* kept : {"native_sdk.json.bad", "native_sdk.json.bad.2"}) {
        SCOPED_TRACE(kept);
        // The text breaks off into the copy's own name without quotes, so it does not parse and it
        // differs between the rounds. The comparison below can then tell which start a copy came
        // from.
        std::ofstream(file) << R"({"quid":)" << kept;
        // The empty path picks the data folder's file, so the damage does not stop the install.
        auto sdk = NativeSdk::InstallForApp(_folder, {}, "1.0.0");
        EXPECT_EQ(sdk->Settings().Quid, "desktop-quid");
        // The file is moved, not copied, so the next start does not meet the same damage again.
        EXPECT_FALSE(std::filesystem::exists(file));
        std::ifstream in(_folder / kept);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, std::string(R"({"quid":)") + kept);
    }
    // A file named on the command line is never moved: missing or damaged, the start fails naming it.
    const auto named = _folder / "named.json";
    // The null pointer stands for no file at all. The cast gives both entries the type const
    // char*, without which the list's type could not be deduced.
    for (const char* text : {static_cast<const char*>(nullptr), "{"}) {
        SCOPED_TRACE(text ? text : "missing");
        std::filesystem::remove(named);
        if (text) std::ofstream(named) << text;
        try {
            (void)NativeSdk::InstallForApp(_folder, named, "1.0.0");
            // Reached only when no exception came; without it a successful install would pass
            // unnoticed.
            ADD_FAILURE() << "installed";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(named.string()), std::string::npos) << e.what();
        }
        // The damaged file must still be at its own path, and the missing one must not have been
        // created.
        EXPECT_EQ(std::filesystem::exists(named), text != nullptr);
    }
}

}  // namespace
}  // namespace NativeSdk

namespace NativeSdk {
namespace {

TEST_F(NativeSdkTest, AdsAndStoreAnswerWithTheirMessageSequences) {
    struct Case {
        const char* name;
        nlohmann::json ads, store;
        const char* className;
        const char* method;
        const char* argument;
        std::vector<std::string> messages;  // name and "state" or first key of each message
    };
    // Empty braces leave ads or store null, meaning the default behaviour; the other cases
    // override single members, such as a purchase that stays pending. That one is announced first
    // and updated in a second message, due at once because pending_ms is 0.
    const Case cases[] = {
        {"interstitial shown",
         {},
         {},
         "com.quillfern.ads.engine.AdsPlugin",
         "ShowInterstitial",
         "level_start",
         {"QAInterstitialStateChanged shown", "QAInterstitialStateChanged closed"}},
        {"rewarded watched",
         {},
         {},
         "com.quillfern.ads.engine.AdsPlugin",
         "ShowRewarded",
         "hint",
         {"QARewardedStateChanged shown", "QARewardedStateChanged completed", "QARewardedStateChanged closed"}},
        {"rewarded skipped",
         {{"rewarded_watched", false}},
         {},
         "com.quillfern.ads.engine.AdsPlugin",
         "ShowRewarded",
         "hint",
         {"QARewardedStateChanged shown", "QARewardedStateChanged closed"}},
        {"nothing cached",
         {{"interstitial_ready", false}},
         {},
         "com.quillfern.ads.engine.AdsPlugin",
         "ShowInterstitial",
         "level_start",
         {}},
        {"products for the ids asked",
         {},
         {},
         "com.quillfern.billing.engine.BillingPlugin",
         "QuillStoreLoad",
         R"({"productIds":["coins_1"]})",
         {"QSProductsRequestFinished products"}},
        {"purchase",
         {},
         {},
         "com.quillfern.billing.engine.BillingPlugin",
         "QuillStoreBuy",
         R"({"productId":"coins_1"})",
         {"QSPaymentTransactionFinished purchases"}},
        {"pending purchase",
         {},
         {{"purchase", "pending"}, {"pending_ms", 0}},
         "com.quillfern.billing.engine.BillingPlugin",
         "QuillStoreBuy",
         R"({"productId":"coins_1"})",
         {"QSPaymentTransactionFinished purchases", "QSUpdateTransactionsFinished purchases"}},
        {"failed purchase",
         {},
         {{"purchase", "fail"}},
         "com.quillfern.billing.engine.BillingPlugin",
         "QuillStoreBuy",
         R"({"productId":"coins_1"})",
         {"QSPaymentTransactionFailed errorCode"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NativeSettings settings;
        // The settings expect an object, so a case's null is turned into an empty one.
        settings.Ads = c.ads.is_null() ? nlohmann::json::object() : c.ads;
        settings.Store = c.store.is_null() ? nlohmann::json::object() : c.store;
        auto sdk = Install(settings);
        auto handler = std::make_shared<RecordingProxy>("com.quillfern.engine.JavaMessageHandler");
        // Sets the handler directly instead of through the wrapper class. It belongs to the
        // process and outlasts the re-install, so each case must replace the one before.
        NativeSdk::SetMessageHandler(handler);
        AndroidJavaClass(c.className).CallStaticRaw(c.method, Engine::Android::MakeArgs(c.argument));
        sdk->WaitIdle();
        std::vector<std::string> messages;
        for (const auto& call : handler->calls) {
            // "onMessage " is 10 characters long, so the message's name starts at 10 and ends at
            // the next space. In "onMessage QARewardedStateChanged {...}" the name is
            // QARewardedStateChanged, and the rest after the space is its JSON.
            const auto space = call.find(' ', 10);
            const auto name = call.substr(10, space - 10);
            const auto data = nlohmann::json::parse(call.substr(space + 1));
            // Ad messages are told apart by their state; for those without one the first key will
            // do, for example "QSPaymentTransactionFailed errorCode".
            messages.push_back(name + " " +
                               (data.contains("state") ? data["state"].get<std::string>() : data.begin().key()));
        }
        // Comparing whole lists also catches extra messages: with no interstitial ready, the list
        // must be empty.
        EXPECT_EQ(messages, c.messages);
    }
}

}  // namespace
}  // namespace NativeSdk
