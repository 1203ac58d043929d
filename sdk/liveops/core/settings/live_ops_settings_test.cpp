/*
 * Checks which source wins for a setting: JSON keys over the defaults, and the host's app id over
 * the stored one only when it is positive.
 */
#include "sdk/liveops/core/settings/live_ops_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace LiveOps {
namespace {

TEST(LiveOpsSettingsTest, AssetValuesOverrideDefaultsAndTheEnvironmentReadsRelease) {
    const auto s = LiveOpsSettings::FromJson(nlohmann::json::parse(
        R"({"RequestTimeoutConfigs":12,"ConfigUrl":"http://h/api/v1/event","TargetUrl":2,"AppVersion":"1.2.3"})"));
    // Only four keys were given, so the timeout for content, the app id and the CDN address must
    // still show their defaults.
    EXPECT_EQ(s.RequestTimeoutConfigs, 12);
    EXPECT_EQ(s.RequestTimeoutContent, 180);
    EXPECT_EQ(s.AppId, 100100);
    EXPECT_EQ(s.ConfigUrl, "http://h/api/v1/event");
    EXPECT_EQ(s.CdnUrl, std::string(LiveOpsSettings::DefaultHost) + "/api/coord");
    EXPECT_EQ(s.AppVersion(), "1.2.3");
    // The number 2 is kept as Local, yet TargetUrl() goes on answering ApiRelease.
    EXPECT_EQ(s.StoredTargetUrl(), LiveOpsConfigUrl::Local);
    EXPECT_EQ(s.TargetUrl(), LiveOpsConfigUrl::ApiRelease);
    EXPECT_THROW(LiveOpsSettings::FromJson(nlohmann::json::parse(R"({"AppId":"x"})")), nlohmann::json::exception);
}

TEST(LiveOpsSettingsTest, HostAppIdReplacesTheSettingOnlyAboveZero) {
    LiveOpsSettings s;
    s.SetAppIdFromHost(0);
    EXPECT_EQ(s.AppId, 100100);
    s.SetAppIdFromHost(-3);
    EXPECT_EQ(s.AppId, 100100);
    s.SetAppIdFromHost(42);
    EXPECT_EQ(s.AppId, 42);
}

}  // namespace
}  // namespace LiveOps
