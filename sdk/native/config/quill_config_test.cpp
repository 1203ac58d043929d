/*
 * Runs QuillConfig against the fixture's simulated native SDK, with the time-out fired by hand
 * through Delay instead of waiting three seconds. A config passes through two steps: the SDK's
 * thread stores it, then the drained main-thread queue announces it, so the helpers call WaitIdle
 * before DrainQueue. Listeners write each event with its thread into Log, and TakeLog checks the
 * thread and empties the log. The tests cover a matching version, an older one, no config, a race
 * and typed lookups.
 */
#include "sdk/native/config/quill_config.h"

#include <gtest/gtest.h>

#include <thread>

#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_initialization_exception.h"
#include "sdk/native/testing/manual_delay.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

struct Limits {
    int Count = 0;
    std::vector<std::string> Tags;
    std::string Name;
};
// nlohmann::json finds to_json and from_json by argument-dependent lookup, so both must stay in
// the namespace of Limits.
void to_json(nlohmann::json& j, const Limits& l) {
    j = {{"Count", l.Count}, {"Tags", l.Tags}, {"Name", l.Name}};
}
// value() covers a missing member only; one holding null would throw, so nulls have to be merged
// away before this runs.
void from_json(const nlohmann::json& j, Limits& l) {
    l.Count = j.value("Count", 0);
    l.Tags = j.value("Tags", std::vector<std::string>{});
    l.Name = j.value("Name", std::string());
}

class QuillConfigTest : public Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Core::MainThreadDispatcher::Clear();
        WrapperContext::Reset();
        Settings.ConfigMatchesAppVersion = false;
    }
    void TearDown() override {
        NativeSdkFixture::TearDown();
        Config.reset();
        WrapperContext::Reset();
        // Tasks still queued are dropped so that they do not run in the next test.
        Core::MainThreadDispatcher::Clear();
    }
    // Installs the stand-in, creates and starts the service, waits for the
    // stand-in's answer and runs what it handed to the main thread.
    void Start(const std::string& appVersion = "2.0.0") {
        Install(appVersion);
        Config = QuillConfig::Create(appVersion);
        subscriptions.push_back(Config->Initialized().Subscribe([this](Core::IQInitialize&) { Note("initialized"); }));
        // The lookup inside the listener would throw if ConfigUpdated were raised before the
        // config became usable. "-" shows up when the config has no name.
        subscriptions.push_back(Config->ConfigUpdated().Subscribe(
            [this] { Note("updated " + Config->GetConfigValue<std::string>("name", "-")); }));
        Config->Initialize();
        Sdk->WaitIdle();
        Core::MainThreadDispatcher::DrainQueue();
    }
    void Note(const std::string& what) {
        std::lock_guard lock(Mutex);
        Log.emplace_back(what, std::this_thread::get_id());
    }
    std::vector<std::string> TakeLog(std::thread::id expectedThread) {
        std::lock_guard lock(Mutex);
        std::vector<std::string> out;
        for (const auto& [what, thread] : Log) {
            EXPECT_EQ(thread, expectedThread) << what;
            out.push_back(what);
        }
        Log.clear();
        return out;
    }
    void SendConfig(const nlohmann::json& config) {
        // The envelope carries the config as a string, hence two dumps: {"name":"late"} travels as
        // {"config":"{\"name\":\"late\"}"}.
        Sdk->SendMessage("QConfigReceived", nlohmann::json{{"config", config.dump()}}.dump());
        Sdk->WaitIdle();
        Core::MainThreadDispatcher::DrainQueue();
    }

    Testing::ManualDelay Delay;
    std::shared_ptr<QuillConfig> Config;
    std::mutex Mutex;
    std::vector<std::pair<std::string, std::thread::id>> Log;
    std::vector<Quillfern::Core::Subscription> subscriptions;
};

TEST_F(QuillConfigTest, AConfigOfTheAppsVersionIsAnnouncedOnTheMainThreadWithoutWaiting) {
    Settings.Config = {{"config_app_version", "2.0.0"}, {"name", "first"}};
    Start("2.0.0");
    EXPECT_EQ(Delay.PendingSeconds(), std::vector<double>{3.0});
    EXPECT_EQ(TakeLog(std::this_thread::get_id()), (std::vector<std::string>{"initialized", "updated first"}));
    EXPECT_TRUE(Config->IsInitialized());
    EXPECT_TRUE(Config->IsConfigLoaded());
    Delay.Fire();  // stopped: nothing more
    EXPECT_TRUE(TakeLog(std::this_thread::get_id()).empty());
    SendConfig({{"name", "second"}});  // later configs: at once, whatever their version
    EXPECT_EQ(TakeLog(std::this_thread::get_id()), (std::vector<std::string>{"updated second"}));
}

// Neither version matches 2.0.0, so nothing is announced until Delay.Fire. By then generation 2
// has replaced generation 1 unannounced, which is why the log holds newer and not old.
TEST_F(QuillConfigTest, AnOlderConfigWaitsForTheTimeOutOnTheMainThread) {
    Settings.Config = {{"config_app_version", "1.9.0"}, {"name", "old"}};
    Start("2.0.0");
    EXPECT_TRUE(TakeLog(std::this_thread::get_id()).empty());
    EXPECT_FALSE(Config->IsInitialized());
    EXPECT_FALSE(Config->IsConfigLoaded());
    try {
        (void)Config->GetConfigValue<int>("x", 0);
        ADD_FAILURE();
    } catch (const QuillInitializationException& e) {
        EXPECT_STREQ(e.what(), "Wait for ConfigUpdated event");
    }
    SendConfig({{"config_app_version", 7}, {"name", "newer"}});  // another version, still waiting
    EXPECT_TRUE(TakeLog(std::this_thread::get_id()).empty());
    Delay.Fire();
    EXPECT_EQ(TakeLog(std::this_thread::get_id()), (std::vector<std::string>{"initialized", "updated newer"}));
}

// Once the time-out has fired, a config no longer needs a matching version: the first valid one is
// announced as it arrives. The bad inputs before it store nothing and leave one event each, three
// in all: the empty text, the broken envelope and the array.
TEST_F(QuillConfigTest, WithoutAConfigTheFirstValidOneAfterTheTimeOutIsUsable) {
    Settings.ConfigRaw = R"({"config":""})";  // the module answers with an empty config
    Start();
    Delay.Fire();
    EXPECT_TRUE(TakeLog(std::this_thread::get_id()).empty());
    EXPECT_FALSE(Config->IsInitialized());
    EXPECT_EQ(Config->GetParamDictionaryJson(), std::nullopt);
    Sdk->SendMessage("QConfigReceived", "not an envelope");
    SendConfig(nlohmann::json::array({1}));  // not an object: previous (none) kept
    SendConfig({{"name", "late"}});
    EXPECT_EQ(TakeLog(std::this_thread::get_id()), (std::vector<std::string>{"initialized", "updated late"}));
    EXPECT_EQ(Config->GetParamDictionaryJson(), R"({"name":"late"})");
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(
        events[0].second,
        R"({"module":"wrapper","source":"[config]","reason":"no_data","message":"empty config json from module","version":"2.15.5"})");
    EXPECT_NE(events[1].second.find(R"("object":"QConfigReceived")"), std::string::npos);
    EXPECT_NE(events[2].second.find(R"("reason":"parse_error","object":"_configData")"), std::string::npos);
}

// Whichever side wins, one announcement must follow. If the config is stored before the time-out
// is handled, OnTimeout raises it and the queued task finds generation equal to announced; if not,
// OnTimeout finds no config and the queued task raises it.
TEST_F(QuillConfigTest, InitialisationCompletesOnceWhenTheTimeOutRacesAMessage) {
    Settings.ConfigRaw = R"({"config":""})";
    // Thirty rounds give both orders a chance to occur, each with a new service.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        WrapperContext::Reset();
        Config.reset();
        Start();
        std::atomic<int> initialized{0}, updated{0};
        // Start has already dealt with the empty answer, which announces nothing, so these
        // counters see the raced config alone.
        const auto onInitialized = Config->Initialized().Subscribe([&](Core::IQInitialize&) { ++initialized; });
        const auto onConfigUpdated = Config->ConfigUpdated().Subscribe([&] { ++updated; });
        Sdk->SendMessage("QConfigReceived", nlohmann::json{{"config", R"({"name":"raced"})"}}.dump());
        Delay.Fire();  // main thread, while the native thread delivers
        Sdk->WaitIdle();
        Core::MainThreadDispatcher::DrainQueue();
        EXPECT_EQ(initialized, 1);
        EXPECT_EQ(updated, 1);
        EXPECT_TRUE(Config->IsConfigLoaded());
        std::lock_guard lock(Mutex);
        Log.clear();
    }
}

TEST_F(QuillConfigTest, TypedLookupsConvertLenientlyAndReportFailures) {
    Settings.Config = {{"config_app_version", "2.0.0"},
                       {"int_text", "42"},
                       {"num", 7},
                       {"flag", 1},
                       {"bad", "abc"},
                       {"neg", -1},
                       {"limits", {{"Count", 5}, {"Tags", {"b", "c"}}, {"Name", nullptr}}},
                       {"plain", 3}};
    Start("2.0.0");
    int i = 0;
    EXPECT_TRUE(Config->TryGetValue("int_text", i));
    EXPECT_EQ(i, 42);
    EXPECT_EQ(Config->GetConfigValue<std::string>("num", ""), "7");
    // A number other than 0 counts as true.
    EXPECT_TRUE(Config->GetConfigValue<bool>("flag", false));
    // -1 lies below 0, the smallest uint32_t, so Convert throws and the default 9 is returned.
    EXPECT_EQ(Config->GetConfigValue<std::uint32_t>("neg", 9u), 9u);  // out of range: default, reported
    EXPECT_EQ(Config->GetConfigValue<int>("bad", 5), 5);              // not a number: default, reported
    EXPECT_EQ(Config->GetConfigValue<int>("missing", 6), 6);          // absent: default, not reported
    EXPECT_EQ(Config->GetConfigValue("missing", "text"), "text");

    const Limits defaults{1, {"a", "b"}, "default"};
    Limits merged;
    // Merge replaces Count 1 with 5 and unites the tags: b is there already, so only c is appended
    // to a and b.
    EXPECT_TRUE(Config->TryGetMergedValue("limits", defaults, merged));
    EXPECT_EQ(merged.Count, 5);
    EXPECT_EQ(merged.Tags, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(merged.Name, "default");  // null ignored
    EXPECT_FALSE(Config->TryGetMergedValue("plain", defaults, merged));
    EXPECT_EQ(merged.Name, "default");

    const auto events = Events();
    ASSERT_EQ(events.size(), 2u);  // the two conversions, nothing for the merged miss
    // Events keep the order of the lookups: neg first, then bad.
    EXPECT_NE(events[0].second.find(R"("reason":"parse_error","object":"neg")"), std::string::npos);
    EXPECT_NE(events[1].second.find(R"("object":"bad")"), std::string::npos);
}

}  // namespace
}  // namespace Quillfern::Native
