/*
 * Checks the crown lookup, the default settings, the service addresses and the exact text of the
 * analytics events. The first three work on plain values, while the analytics tests run on the
 * native SDK fixture, which collects the events sent.
 */
#include <gtest/gtest.h>

#include "sdk/awards/core/settings/awards_analytics.h"
#include "sdk/awards/core/settings/awards_manager_settings.h"
#include "sdk/awards/core/settings/awards_services.h"
#include "sdk/native/testing/native_sdk_fixture.h"

namespace Quillfern::Awards {
namespace {

TEST(CrownAwardSettingsTest, FindsTheFirstCrownOfTheMedalKindCutTo16Bits) {
    // The two Silver crowns differ only in colour, so the colour found tells which of them was
    // picked.
    const CrownAwardSettings crowns({{MedalSubType::Gold, nullptr, {1, 0, 0, 1}},
                                     {MedalSubType::Silver, nullptr, {0, 1, 0, 1}},
                                     {MedalSubType::Silver, nullptr, {0, 0, 1, 1}}});
    struct Case {
        std::uint32_t medal;
        std::optional<Engine::Color> rank;  // none: not found
    };
    // (7 << 16) | 200 is 458952 and must find the same crown as 200. 500 names no kind, and 0 is
    // None, which this list does not hold.
    const Case cases[] = {
        {200, Engine::Color{0, 1, 0, 1}},
        {(7u << 16) | 200u, Engine::Color{0, 1, 0, 1}},
        {100, Engine::Color{1, 0, 0, 1}},
        {500, std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.medal);
        const auto found = crowns.TryGetSettingsByMedalType(c.medal);
        // Stops the test on a mismatch, so that the colour is read below only when both sides have
        // a value.
        ASSERT_EQ(found.has_value(), c.rank.has_value());
        if (found) {
            EXPECT_EQ(found->RankColor, *c.rank);
        }
    }
    // Without any crowns, even a valid medal type finds nothing.
    EXPECT_FALSE(CrownAwardSettings().TryGetSettingsByMedalType(200));
}

TEST(AwardsManagerSettingsTest, ANewAssetShowsProgressAtZeroAndNothingElse) {
    const AwardsManagerSettings settings;
    EXPECT_EQ(settings.GetOptions(), ActiveOptions::None);
    EXPECT_FALSE(settings.EnabledSwipes());
    EXPECT_TRUE(settings.ShowProgressOnZero());
    EXPECT_FALSE(settings.ShowNewAwardsBadges());
    EXPECT_EQ(settings.GetCrownAwardSettings(), nullptr);
}

TEST(AwardsServicesSettingsTest, AddressesAreTheHostsWithTheFixedPaths) {
    // The base has no trailing slash, because OnBase adds "/awards" and "/profile" directly behind
    // it.
    const auto services = AwardsServicesSettings::OnBase("http://example.test:81");
    EXPECT_EQ(services.AwardsServerUrl(), "http://example.test:81/awards/api/v1/");
    EXPECT_EQ(services.UpServerUrl(), "http://example.test:81/profile/api/v2/awards");
    EXPECT_EQ(std::string(AwardsServicesSettings::DefaultAwardsHost) + "/api/v1/",
              AwardsServicesSettings().AwardsServerUrl());
}

class AwardsAnalyticsTest : public Native::Testing::NativeSdkFixture {
protected:
    // The fixture's own set-up runs first, then Install, so the SDK is ready before a test sends
    // its first event.
    void SetUp() override {
        NativeSdkFixture::SetUp();
        Install();
    }
};

// Each event's exact text: its keys in order and the value forms.
TEST_F(AwardsAnalyticsTest, EveryEventGoesOutWithItsKeysInOrder) {
    Analytics::Open();
    Analytics::Action(AwardsActions::dc_calendar);
    // 5243880 bytes are 5 MiB and 1000 bytes; the rest is dropped and "disk_space" must be 5.
    Analytics::DownloadSuccess(12, 3, (5ll << 20) + 1000);
    Analytics::DownloadError(12, AwardsLoadFailReason::config_error, "bad", 4);
    Analytics::ToastShow(ToastType::offline);
    // Object and message are left out here, so their keys must be absent from the text instead of
    // empty.
    Analytics::SendGameHandledException("ModuleData", GameHandledException::read_exception);
    Analytics::SendGameHandledException("com.quillfern.awards", GameHandledException::write_exception, "dir",
                                        "Can't create module directory");
    // Lets pending work finish before the collected events are compared.
    Sdk->WaitIdle();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"g_awards_open", R"({"module_ver":"2.2.0"})"},
        {"g_awards_action", R"({"action":"dc_calendar","module_ver":"2.2.0"})"},
        {"awards_download_success", R"({"uid":12,"time_1s":3,"disk_space":5,"module_ver":"2.2.0"})"},
        {"awards_download_error",
         R"({"uid":12,"reason":"config_error","time_1s":4,"message":"bad","module_ver":"2.2.0"})"},
        {"awards_toast_show", R"({"type":"offline","module_ver":"2.2.0"})"},
        {"game_handled_exception",
         R"({"module":"awards","version":"2.2.0","source":"ModuleData","reason":"read_exception"})"},
        {"game_handled_exception",
         R"({"module":"awards","version":"2.2.0","source":"com.quillfern.awards","reason":"write_exception",)"
         R"("object":"dir","message":"Can't create module directory"})"},
    };
    // Compares the whole list, so a missing, extra or reordered event fails too.
    EXPECT_EQ(Events(), expected);
}

}  // namespace
}  // namespace Quillfern::Awards
