/*
 * Plays sequences of wins, failures and showings against the controller and checks its answers,
 * its failed reasons and the record it saves. Settings go through Remote as a message to
 * QuillConfig, and the controller picks them up at its next decision or event. Clock, Online,
 * Device and MemoryStore stand for the device and the disk, and a test changes them between calls.
 * Start has to run before Logic is used, and whatever the migration is to find must be in the
 * preferences by then. The last test works on the record's bytes alone.
 */
#include "sdk/native/rateus/rate_us_logic_controller.h"

#include <gtest/gtest.h>

#include "engine/platform/preference_store.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/rateus/rate_us_constants.h"
#include "sdk/native/storage/date_time_binary.h"
#include "sdk/native/testing/manual_delay.h"
#include "sdk/native/testing/native_sdk_fixture.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Quillfern::RateUs {
namespace {

using Interfaces::TimeSpan;
using Reason = RateUsAnalytics::RateFailedReason;

// The record kept as container bytes in memory, so every write and read
// goes through the record's real encoding.
class MemoryStore final : public IRateUsDataStore {
public:
    // Bytes stay empty until a write succeeds, so after a failed first write the next controller
    // still finds no record and migrates again.
    bool IsExistsOnDisk() const override { return !Bytes.empty(); }
    // Decodes on first access and keeps the result. Changes made through the reference reach Bytes
    // only through Write, and Reload leaves the reference dangling.
    RateUsData& Data() override {
        if (!_data) {
            _data.emplace();
            std::string error;
            // The second emplace throws away whatever a failed decode had filled in, so damaged
            // bytes give a default record.
            if (!Bytes.empty() && !RateUsSerializerFacade::TryDeserialize(Bytes, *_data, error)) _data.emplace();
        }
        return *_data;
    }
    bool Write() override {
        ++Writes;
        // Bytes keep their old content while the changed record stays in memory; a test that wants
        // to see the stored state calls Reload next.
        if (FailWrites) return false;
        std::string error;
        return RateUsSerializerFacade::TrySerialize(Data(), Bytes, error);
    }
    // Acts like a restart: the next Data call sees just what was written. To start from no record,
    // Bytes must be cleared as well.
    void Reload() { _data.reset(); }
    std::vector<std::uint8_t> Bytes;
    bool FailWrites = false;
    int Writes = 0;

private:
    std::optional<RateUsData> _data;
};

// Anr and Crash hold how long ago the event was, not its date, and 0 means none recorded. They do
// not grow when Clock moves, so a test that advances Clock sets them anew.
struct Device final : Interfaces::INativeRateUsProvider {
    TimeSpan Anr{0}, Crash{0};
    TimeSpan GetLastAnrDateTime() override { return Anr; }
    TimeSpan GetLastCrashDateTime() override { return Crash; }
    void ShowRateDialog(std::int32_t) override {}
    bool OpenAppInPlayStore() override { return true; }
};

constexpr std::int64_t Day = Engine::DateTime::TicksPerDay;

// gtest builds a new fixture object for each test, so Store and Clock start fresh there. Cases
// looped inside one test share them and have to clear the store themselves.
class RateUsLogicControllerTest : public Native::Testing::NativeSdkFixture {
protected:
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Native::WrapperContext::Reset();
        Engine::PreferenceStore::UseFile((Folder / "prefs.json").string());
        Engine::PreferenceStore().DeleteAll();
        // Zero days switch the three quiet periods off; a test that needs one sends its own value.
        Settings.Config = {{"config_app_version", "1.0.0"},
                           {"rate_us_days_after_rate", 0},
                           {"rate_us_days_after_crash", 0},
                           {"rate_us_days_after_anr", 0}};
        Defaults.Impressions = {3, 5};
        Defaults.Interval = 4;
    }
    void TearDown() override {
        // Logic goes first because it shares ownership of Config; resetting Config alone would not
        // let go of it before the base fixture is torn down.
        Logic.reset();
        Config.reset();
        NativeSdkFixture::TearDown();
        Native::WrapperContext::Reset();
    }
    // Kept apart from SetUp because building the controller runs the migration: a test can first
    // place old keys or make writes fail.
    void Start() {
        Install("1.0.0");
        Config = Native::QuillConfig::Create("1.0.0");
        Config->Initialize();
        Sdk->WaitIdle();
        Core::MainThreadDispatcher::DrainQueue();  // the config is announced there
        ASSERT_TRUE(Config->IsInitialized());
        MakeLogic();
    }
    // Builds a new controller over the same Store, as after a restart: saved counters remain, the
    // cached response is gone. Now and HasInternet are set after the constructor, so the migration
    // does not see the test's clock.
    void MakeLogic() {
        Logic = std::make_unique<RateUsLogicController>(Prefs, Config, DevicePtr, Defaults, Store);
        Logic->Now = [this] { return Clock; };
        Logic->HasInternet = [this] { return Online; };
    }
    // The version matches the one given to Install and Create. The cached response is left alone,
    // so a test that has already asked must clear it before the new settings can change a negative
    // answer.
    void Remote(nlohmann::json values) {
        values["config_app_version"] = "1.0.0";
        // The settings travel as JSON text inside a JSON message, hence the two dumps.
        Sdk->SendMessage("QConfigReceived", nlohmann::json{{"config", values.dump()}}.dump());
        Sdk->WaitIdle();
        Core::MainThreadDispatcher::DrainQueue();
    }
    // Plays `wins` won games; a due prompt is shown and recorded. Answers the
    // win counts at which it was shown.
    std::vector<int> Play(int wins) {
        std::vector<int> shown;
        for (int i = 0; i < wins; ++i) {
            Logic->RegisterEvent(RateEventType::Success);
            if (Logic->NeedShowRateUs().Result) {
                Logic->RegisterEvent(RateEventType::ShowingRateUs);
                shown.push_back(Logic->SuccessCounter());
            }
            // Without this the negative answer after the first win would be kept and no later win
            // could bring up the prompt.
            Logic->ClearCachedResponse();
        }
        return shown;
    }

    RateUsConfig Defaults;
    std::shared_ptr<DataManagement::IDataProvider> Prefs =
        std::make_shared<DataManagement::PlayerPrefsDataProvider>(std::make_shared<Json::StandardJsonProvider>());
    std::shared_ptr<MemoryStore> Store = std::make_shared<MemoryStore>();
    std::shared_ptr<Device> DevicePtr = std::make_shared<Device>();
    std::shared_ptr<Native::QuillConfig> Config;
    std::unique_ptr<RateUsLogicController> Logic;
    Native::Testing::ManualDelay Delay;
    Engine::DateTime Clock{2024, 5, 1, 12, 0, 0, 0, Engine::DateTimeKind::Local};
    bool Online = true;
};

TEST_F(RateUsLogicControllerTest, ShowingsFollowTheImpressionsThenTheInterval) {
    struct Case {
        const char* impressions;  // remote text; null: the default list 3,5
        int interval;
        std::vector<int> shown;
    };
    // With the list 3,5 and interval 4, showings come at 3 and 5, then every 4 wins after the last
    // one: 9 and 13, while 17 lies past the 14 wins played. Interval 0 ends the showings with the
    // list. The list's written order does not matter, and blanks and a plus sign around its
    // numbers are accepted.
    const Case cases[] = {
        {nullptr, 4, {3, 5, 9, 13}},
        {nullptr, 0, {3, 5}},
        {"5,3,10", 0, {3, 5, 10}},
        {"3,,5", 0, {3, 5}},  // an empty piece: the default list
        {" 2 , +4", 1, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.impressions ? c.impressions : "default");
        // Both steps come before MakeLogic, so the new controller starts from zero wins instead of
        // the previous case's 14.
        Store->Bytes.clear();
        Store->Reload();
        nlohmann::json values = {{"rate_us_interval", c.interval}, {"rate_us_days_after_rate", 0}};
        if (c.impressions) values["rate_us_impression"] = c.impressions;
        Remote(values);
        MakeLogic();
        EXPECT_EQ(Play(14), c.shown);
    }
}

TEST_F(RateUsLogicControllerTest, ConditionsCollectEveryFailedReason) {
    Start();
    struct Case {
        const char* name;
        nlohmann::json remote;
        std::function<void()> arrange;
        bool result;
        std::vector<Reason> reasons;
    };
    const Case cases[] = {
        {"all pass but too few wins", {}, [] {}, false, {}},
        {"three failures on the level just won",
         {{"rate_us_actual_level_error", 2}},
         [this] {
             // The win closes the level and moves its 3 failures one place down the history, to
             // the level just won; 3 is over the limit of 2.
             for (int i = 0; i < 3; ++i) Logic->RegisterEvent(RateEventType::Failure);
             Logic->RegisterEvent(RateEventType::Success);
         },
         false,
         {Reason::level_failed}},
        {"those failures one win later count as earlier levels",
         {{"rate_us_actual_level_error", 2}, {"rate_us_prev_level_error", 2}},
         [this] {
             // The second win moves the 3 failures on to the earlier levels. The level just won
             // now has none, so only the other reason is given.
             for (int i = 0; i < 3; ++i) Logic->RegisterEvent(RateEventType::Failure);
             Logic->RegisterEvent(RateEventType::Success);
             Logic->RegisterEvent(RateEventType::Success);
         },
         false,
         {Reason::previous_level_failed}},
        {"a crash a day ago with three quiet days",
         {{"rate_us_days_after_crash", 3}},
         [this] { DevicePtr->Crash = TimeSpan(Day); },
         false,
         {Reason::crash}},
        {"a crash a day ago without quiet days",
         {{"rate_us_days_after_crash", 0}},
         [this] { DevicePtr->Crash = TimeSpan(Day); },
         false,
         {}},
        {"no crash recorded", {{"rate_us_days_after_crash", 3}}, [] {}, false, {}},
        {"a freeze and a recent showing",
         {{"rate_us_days_after_anr", 1}, {"rate_us_days_after_rate", 2}},
         [this] {
             // Half a day is inside the one quiet day after a freeze. The reasons are compared in
             // order, so the freeze has to come before the showing.
             DevicePtr->Anr = TimeSpan(Day / 2);
             // A showing without the module starts the quiet period too.
             Logic->RegisterEvent(RateEventType::ShowingRateUsWithoutModule);
             Clock = Clock.AddSeconds(60);  // a span under 0.1 s counts as no showing
         },
         false,
         {Reason::anr, Reason::days_after_rate}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store->Bytes.clear();
        Store->Reload();
        DevicePtr->Crash = DevicePtr->Anr = TimeSpan(0);
        // The cases are const, so a copy is changed. An empty case is a null JSON value, which the
        // assignment below turns into an object.
        auto remote = c.remote;
        // No case reaches 50 wins, so each result is false, and an empty reason list shows that
        // the win count adds no reason of its own.
        remote["rate_us_impression"] = "50";
        Remote(remote);
        MakeLogic();
        c.arrange();
        const auto response = Logic->NeedShowRateUs();
        EXPECT_EQ(response.Result, c.result);
        EXPECT_EQ(Logic->LastFailedReasons(), c.reasons);
    }
}

TEST_F(RateUsLogicControllerTest, QuietPeriodAfterACrashEndsAfterItsDays) {
    Start();
    // Impression 0 makes the prompt due without a win, which leaves the crash as the one thing
    // that can hold it back.
    Remote({{"rate_us_days_after_crash", 3}, {"rate_us_impression", "0"}});
    MakeLogic();
    DevicePtr->Crash = TimeSpan(Day);  // a day ago
    EXPECT_FALSE(Logic->NeedShowRateUs().Result);
    Logic->ClearCachedResponse();
    // The crash is now 1 + 1.99 = 2.99 days old, still inside the 3 quiet days; the next step
    // takes it to 3.01 and out of them.
    Clock = Clock.AddDays(1.99);  // the native span stays as reported: the moment is kept from the last read
    DevicePtr->Crash = TimeSpan(static_cast<std::int64_t>(2.99 * Day));
    EXPECT_FALSE(Logic->NeedShowRateUs().Result);
    Logic->ClearCachedResponse();
    Clock = Clock.AddDays(0.02);
    DevicePtr->Crash = TimeSpan(static_cast<std::int64_t>(3.01 * Day));
    EXPECT_TRUE(Logic->NeedShowRateUs().Result);
}

TEST_F(RateUsLogicControllerTest, CachedResponsesAndTheRatedFlag) {
    Start();
    Remote({{"rate_us_impression", "1"}});
    MakeLogic();
    EXPECT_FALSE(Logic->NeedShowRateUs().Result);
    Logic->RegisterEvent(RateEventType::Success);
    EXPECT_FALSE(Logic->NeedShowRateUs().Result);  // negative stays until cleared
    Logic->ClearCachedResponse();
    EXPECT_TRUE(Logic->NeedShowRateUs().Result);
    Online = false;
    EXPECT_FALSE(Logic->NeedShowRateUs().Result);  // a positive one is re-checked
    Online = true;
    Logic->ClearCachedResponse();
    // The rated flag stops the decision before the conditions are checked, so the reason list
    // comes back empty.
    Logic->SetAsRated();
    EXPECT_FALSE(Logic->NeedShowRateUs().Result);
    EXPECT_TRUE(Logic->LastFailedReasons().empty());
    Store->Reload();
    EXPECT_TRUE(Logic->AlreadyRated());  // saved
    Remote({{"rate_us_impression", "1"}, {"rate_us_enabled", 0}});
    Logic->ClearCachedResponse();
    EXPECT_FALSE(Logic->CanShowRateUs(Logic->GetConfigFromNative(Defaults)));
}

TEST_F(RateUsLogicControllerTest, HistoryFollowsPrevLevelCountedAndIsClamped) {
    Start();
    Remote({{"rate_us_prev_level_counted", 2}});
    MakeLogic();
    Logic->RegisterEvent(RateEventType::Failure);
    Logic->RegisterEvent(RateEventType::Success);
    Logic->RegisterEvent(RateEventType::Failure);
    // The newest level stands first: a failure raises entry 0 and a win puts a new 0 before it.
    // That gives 1,0,0,0, then 0,1,0,0, then 1,1,0,0. The length is the counted levels plus 2,
    // here 4.
    EXPECT_EQ(Logic->FailureHistory(), (std::vector<std::int32_t>{1, 1, 0, 0}));
    // The lengths are 4 + 2 = 6 and 0 + 2 = 2. Growing adds zeros at the end and shrinking cuts
    // from there, so the two newest entries survive.
    const std::pair<int, std::vector<std::int32_t>> steps[] = {
        {4, {1, 1, 0, 0, 0, 0}}, {0, {1, 1}}, {-3, {1, 1}},  // below 0: clamped
    };
    for (const auto& [counted, history] : steps) {
        SCOPED_TRACE(counted);
        // The history changes its length only when the configuration is read, so the read below is
        // made for that effect.
        Remote({{"rate_us_prev_level_counted", counted}});
        (void)Logic->GetConfigFromNative(Defaults);
        EXPECT_EQ(Logic->FailureHistory(), history);
    }
    Remote({{"rate_us_prev_level_counted", 100000}});
    EXPECT_EQ(Logic->GetConfigFromNative(Defaults).PrevLevelCounted, RateUsLogicController::MaxPrevLevelCounted);
    EXPECT_THROW(Logic->RegisterEvent(static_cast<RateEventType>(7)), std::out_of_range);
}

TEST_F(RateUsLogicControllerTest, LegacyCountersAreAdoptedOnceAndTheirKeysRemoved) {
    Engine::PreferenceStore prefs;
    prefs.SetString(Constants::RateShowingCount, "8");
    prefs.SetString(Constants::RateActualImpressionIndex, "2");
    prefs.SetString(Constants::RateLastShowIndex, "5");
    prefs.SetString(Constants::RateLevelFail, R"({"Array":[1,0,2]})");
    prefs.SetString(Constants::RateTimeAfterShowingRate, "0");
    prefs.SetString(Constants::RateAlreadyRated, "1");
    prefs.SetString(Constants::RatePreferredLanguageCode, "de");
    Store->FailWrites = true;
    // The migration runs here with writes failing. The old keys must outlast it, or the counters
    // would be lost.
    Start();
    EXPECT_TRUE(prefs.HasKey(Constants::RateShowingCount));  // a failed write keeps the keys
    Store->FailWrites = false;
    // Drops the values adopted in memory, so the second controller has to take them from the keys
    // again.
    Store->Reload();
    MakeLogic();
    // The old key held 8, one more than the wins adopted.
    EXPECT_EQ(Logic->SuccessCounter(), 7);
    EXPECT_EQ(Logic->ActualImpressionIndex(), 2);
    EXPECT_EQ(Logic->LastShowSuccess(), 5);
    EXPECT_TRUE(Logic->AlreadyRated());
    EXPECT_EQ(Logic->FailureHistory(), (std::vector<std::int32_t>{1, 0, 2}));
    EXPECT_EQ(Store->Data().PreferredLanguageCode, "de");
    for (const char* key :
         {Constants::RateShowingCount, Constants::RateActualImpressionIndex, Constants::RateLastShowIndex,
          Constants::RateLevelFail, Constants::RateTimeAfterShowingRate, Constants::RatePreferredLanguageCode}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
    }
    // The rated key is the one that stays after the adoption.
    EXPECT_TRUE(prefs.HasKey(Constants::RateAlreadyRated));
    prefs.SetString(Constants::RateShowingCount, "99");
    MakeLogic();  // the record exists now: nothing is adopted again
    EXPECT_EQ(Logic->SuccessCounter(), 7);
}

TEST_F(RateUsLogicControllerTest, AFreshInstallAndAnOlderPromptsCounters) {
    Engine::PreferenceStore().SetString(Constants::RateLevelFail, "not json");
    Start();
    // A missing count gives 0, not the -1 that taking one off would give.
    EXPECT_EQ(Logic->SuccessCounter(), 0);
    EXPECT_EQ(Logic->ActualImpressionIndex(), 0);
    EXPECT_TRUE(Logic->FailureHistory().empty());
    EXPECT_EQ(Store->Data().TimeAfterShowingRate, 0);
    EXPECT_FALSE(Logic->AlreadyRated());
    EXPECT_TRUE(Store->Data().PreferredLanguageCode.empty());

    // No failure history is given, so the list stays empty until the configuration is next read.
    RateUsMigrationData older{12, 3, 10, std::nullopt, 0, false};
    Logic->MigrateFromCustomRate(&older);
    EXPECT_TRUE(Logic->FailureHistory().empty());
    (void)Logic->GetConfigFromNative(Defaults);  // the next read makes a history of zeros
    EXPECT_EQ(Logic->FailureHistory(),
              std::vector<std::int32_t>(static_cast<std::size_t>(Defaults.PrevLevelCounted) + 2, 0));
    EXPECT_EQ(Logic->SuccessCounter(), 12);
    Logic->MigrateFromCustomRate(nullptr);  // nothing
    EXPECT_EQ(Logic->SuccessCounter(), 12);
}

TEST(RateUsDataTest, RecordEncodingAndItsErrors) {
    RateUsData data;
    data.SuccessCounter = 4;
    data.IsAlreadyRated = true;
    data.RateLevelFail = {1, 2};
    data.TimeAfterShowingRate =
        Native::DateTimeBinary::ToBinary(Engine::DateTime(2024, 1, 2, 3, 4, 5, 0, Engine::DateTimeKind::Utc));
    data.PreferredLanguageCode = "fr";
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(RateUsSerializerFacade::TrySerialize(data, bytes, error));
    // Version, 18-byte header, 17-byte description, marker, 21 fixed bytes,
    // list (2 + 8) and string (2 + 2).
    EXPECT_EQ(bytes.size(), 1u + 18 + 17 + 1 + 21 + 10 + 4);
    // The version byte comes first and the container id follows with its low byte first.
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1] | (bytes[2] << 8), 1);  // container id
    RateUsData back;
    ASSERT_TRUE(RateUsSerializerFacade::TryDeserialize(bytes, back, error));
    EXPECT_EQ(back.SuccessCounter, 4);
    EXPECT_TRUE(back.IsAlreadyRated);
    EXPECT_EQ(back.RateLevelFail, data.RateLevelFail);
    EXPECT_EQ(back.TimeAfterShowingRate, data.TimeAfterShowingRate);
    EXPECT_EQ(back.PreferredLanguageCode, "fr");

    auto damaged = bytes;
    // A version other than the supported one is refused, and the error names the version found.
    damaged[0] = 2;
    EXPECT_FALSE(RateUsSerializerFacade::TryDeserialize(damaged, back, error));
    EXPECT_EQ(error, "[Serializer] Required version not equal to supported. required 2");
}

}  // namespace
}  // namespace Quillfern::RateUs
