/*
 * Runs NativeRemoteConfig over a QuillConfig filled by the SDK fixture, then puts ConfigWrapper
 * and AdaptiveDifficultyProvider on top of it. A test must call Start first, because config is
 * null until then.
 */
#include "game/session/ports/native_remote_config.h"

#include <gtest/gtest.h>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/adaptive_difficulty_provider.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/testing/memory_stores.h"
#include "sdk/core/main_thread_dispatcher.h"
#include "sdk/native/bridge/wrapper_context.h"
#include "sdk/native/config/quill_config.h"
#include "sdk/native/testing/manual_delay.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Harrowdeck::Session {
namespace {

class NativeRemoteConfigTest : public Quillfern::Native::Testing::NativeSdkFixture {
protected:
    void TearDown() override {
        NativeSdkFixture::TearDown();
        config.reset();
        Quillfern::Native::WrapperContext::Reset();
    }
    void Start(nlohmann::json values) {
        Quillfern::Native::WrapperContext::Reset();
        // The version in the values matches the one given to Install and Create below.
        values["config_app_version"] = "2.0.0";
        Settings.Config = std::move(values);
        Install("2.0.0");
        config = Quillfern::Native::QuillConfig::Create("2.0.0");
        config->Initialize();
        // The wait comes before the drain: background work has to finish queuing the announcement
        // before the queue is emptied on this thread.
        Sdk->WaitIdle();
        Quillfern::Core::MainThreadDispatcher::DrainQueue();  // the config is announced there
    }
    Quillfern::Native::Testing::ManualDelay delay;
    std::shared_ptr<Quillfern::Native::QuillConfig> config;
};

TEST_F(NativeRemoteConfigTest, ScoringKeysComeFromTheStandInsConfig) {
    Start({{"adaptivediff_enabled", 1},
           {"adaptivediff_switch_balance", "-2;-1;0;1;2"},
           {"winrate_stage1", "45;50"},
           {"draw3_mult", "x"}});
    NativeRemoteConfig remote(*config);
    EXPECT_EQ(remote.GetConfigValue("winrate_stage1", ""), "45;50");
    // The config holds the number 1, which comes back as the text "1"; the string above it comes
    // back without quotes.
    EXPECT_EQ(remote.GetConfigValue("adaptivediff_enabled", "0"), "1");
    EXPECT_EQ(remote.GetConfigValue("missing", "dflt"), "dflt");

    Testing::RecordingAnalyticsSink sink;
    Testing::FixedClock clock;
    Events::EventManagerHarrowdeck hub(sink, clock);
    // The wrapper gets the hub so that a rejected value is reported as an event that the sink
    // records.
    ConfigWrapper wrapper(remote, &hub);
    Testing::MemoryValueStore store;
    Testing::PlayerSettingsData settings;
    AdaptiveDifficultyProvider adaptive(wrapper, store, settings, [] { return std::optional<DrawMode>(); });
    adaptive.Init();
    EXPECT_TRUE(adaptive.Enabled());
    // The configured "x" is not a number, so the default 15 is returned and the handled exception
    // is the last event sent. The lambda is the range check for values that do parse.
    EXPECT_EQ(wrapper.GetValue(
                  "draw3_mult", 15, [](std::int32_t v) { return v > 0; }, "draw3Multiplier <= 0"),
              15);
    EXPECT_EQ(sink.Events.back().Name, "game_handled_exception");
}

}  // namespace
}  // namespace Harrowdeck::Session
