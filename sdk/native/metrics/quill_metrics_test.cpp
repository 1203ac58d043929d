/*
 * Checks the exact JSON text of metric records and the calls that reach the native modules. The
 * JSON test needs no fixture; the others install the native SDK, call the public classes and
 * compare the recorded lines or the returned answers.
 */
#include "sdk/native/metrics/quill_metrics.h"

#include <gtest/gtest.h>

#include "sdk/core/exceptions.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Native {
namespace {

class QuillMetricsTest : public Testing::NativeSdkFixture {};

TEST(MetricJsonTest, RecordsHaveTheirExactForm) {
    struct Case {
        Metric metric;
        const char* json;
    };
    // The cases cover each value type and each lifetime: true becomes 1 with type Int, the quote
    // in a"b is escaped, and 0.5 stays unquoted as a Float.
    const Case cases[] = {
        {Metric::Create("p_lev_start", 0, MetricType::Lifetime),
         R"({"key": "p_lev_start","value": 0,"ttl": "lifetime","type": "Int"})"},
        {Metric::Create("flag", true, MetricType::Session),
         R"({"key": "flag","value": 1,"ttl": "session","type": "Int"})"},
        {Metric::Create("name", std::string("a\"b"), MetricType::SessionNs),
         R"({"key": "name","value": "a\"b","ttl": "sessionNs","type": "String"})"},
        {Metric::Create("ratio", 0.5, MetricType::Lifetime),
         R"({"key": "ratio","value": 0.5,"ttl": "lifetime","type": "Float"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(MetricConversions::ConvertMetricToJson(c.metric), c.json);
    }
    EXPECT_EQ(MetricConversions::ConvertMetricsToJson({}), "[]");
    EXPECT_EQ(MetricConversions::ConvertMetricsToJson({cases[0].metric, cases[1].metric}),
              std::string("[") + cases[0].json + "," + cases[1].json + "]");
    // 3 is one past the last enum value and so has no lifetime text.
    EXPECT_THROW(MetricConversions::GetMetricTtl(static_cast<MetricType>(3)), std::invalid_argument);
}

TEST_F(QuillMetricsTest, CallsReachTheMetricsModule) {
    Install();
    QuillMetrics metrics;
    // Nothing has made the platform side yet, so the call throws before it reaches the native
    // module.
    EXPECT_THROW(metrics.ResetMetrics(), Core::QNotInitializedException);
    int raised = 0;
    const auto onInitialized = metrics.Initialized().Subscribe([&](Core::IQInitialize&) { ++raised; });
    metrics.Initialize();
    EXPECT_TRUE(metrics.IsInitialized());
    metrics.RegisterMetrics({Metric::Create("p_lev_start", 0, MetricType::Lifetime)});
    // A negative step checks that the sign survives the conversion to text.
    metrics.IncrementMetric("p_lev_start", -2);
    metrics.SetMetric("p_lev_start", 5);
    metrics.UnregisterMetric("p_lev_start");
    metrics.ResetMetrics();
    metrics.Initialize();  // no guard: raised again
    EXPECT_EQ(raised, 2);

    const auto lines = Sdk->Recorder().ReadLines(NativeSdk::EventRecorder::MetricsFile);
    // One line for each of the five operations between the two Initialize calls; the early
    // ResetMetrics that threw left none.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["json"], R"([{"key": "p_lev_start","value": 0,"ttl": "lifetime","type": "Int"}])");
    // The values are compared as strings because the front sends them as text.
    EXPECT_EQ(lines[1]["value"], "-2");
    EXPECT_EQ(lines[2]["value"], "5");
    EXPECT_EQ(lines[3]["call"], "UnregisterMetric");
    EXPECT_EQ(lines[4]["call"], "ResetMetrics");
}

// The two native answers are set to differ, so a mix-up of the two calls would show.
TEST_F(QuillMetricsTest, InAppUpdateAsksTheUpdateModule) {
    Settings.UpdateReady = true;
    Settings.InstallUpdateAnswer = false;
    Install();
    EXPECT_TRUE(InAppUpdate::IsUpdateReadyToInstall());
    EXPECT_FALSE(InAppUpdate::TryToInstallUpdate());
    // The mock gives false even though the native side reports a ready update.
    InAppUpdateMock mock;
    EXPECT_FALSE(mock.IsUpdateReadyToInstall("_"));
    EXPECT_FALSE(mock.TryToInstallUpdate("_"));
}

}  // namespace
}  // namespace Quillfern::Native
