/*
 * Checks version parsing and ordering on plain strings, then runs AppVersion::Init against a
 * preferences store prepared as different earlier installs would have left it. Each prepared store
 * is started twice, since the installed version must survive an update of the running one.
 */
#include "game/app/utils/app_version.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "game/save/testing/preferences_sandbox.h"
#include "sdk/persistence/stores/json_provider.h"
#include "sdk/persistence/stores/prefs_data_provider.h"

namespace Harrowdeck::App {
namespace {

TEST(VersionNumberTest, ParsesOneToFourNumericPartsAndComparesMissingPartsAsZero) {
    EXPECT_EQ(VersionNumber::Parse("2.9.0")->ToString(), "2.9.0");
    EXPECT_EQ(VersionNumber::Parse("4")->Major(), 4);
    EXPECT_EQ(*VersionNumber::Parse("2.9"), *VersionNumber::Parse("2.9.0.0"));
    EXPECT_LT(*VersionNumber::Parse("2.10"), *VersionNumber::Parse("3.0"));
    EXPECT_GT(*VersionNumber::Parse("2.10"), *VersionNumber::Parse("2.9.9"));
    // Each text breaks one rule: an empty part at the start, middle or end, a character that is
    // neither digit nor dot, a fifth part, or a negative part.
    for (const char* bad : {"", "2.", ".2", "2..9", "v2.9", "2.9.0.1.5", "2.-1", "abc", "2.9 "}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(VersionNumber::Parse(bad).has_value());
    }
}

class AppVersionTest : public ::testing::Test {
protected:
    // Declared before the provider, so the sandbox is in place when the provider is built and
    // outlives it.
    Core::Data::Testing::PreferencesSandbox prefs;
    Quillfern::DataManagement::PlayerPrefsDataProvider provider{
        std::make_shared<Quillfern::Json::StandardJsonProvider>()};
    std::vector<std::string> reports;
    AppVersion::Report report = [this](const std::string& key, const std::string& what) {
        reports.push_back(key + ": " + what);
    };
};

TEST_F(AppVersionTest, TheInstalledVersionIsRecordedOnceAndADamagedOneReadsAsTheOldVersion) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // "installed_version" before the start
        bool hadSessions;                   // "number_session" present
        const char* installed;
        bool reported;
    };
    for (const Case& c :
         {Case{"fresh install", std::nullopt, false, "4.1.0", false},
          Case{"update from a build without versions", std::nullopt, true, "2.9.0", false},
          Case{"recorded earlier", "3.2.1", true, "3.2.1", false}, Case{"damaged", "3.x", false, "2.9.0", true}}) {
        SCOPED_TRACE(c.name);
        // The rows share one store, so a key left by the previous row would hide the fresh install
        // case.
        provider.DeleteAll();
        reports.clear();
        if (c.stored) provider.SetValue<std::string>(AppVersion::InstalledVersionKey, *c.stored);
        if (c.hadSessions) provider.SetValue<int>(AppVersion::NumberSessionKey, 12);
        AppVersion version;
        version.Init(provider, "4.1.0", report);
        EXPECT_EQ(version.InstalledVersion().ToString(), c.installed);
        EXPECT_EQ(version.CurrentVersion().ToString(), "4.1.0");
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u);
        // A second start keeps what the first recorded.
        AppVersion again;
        // The running version is now 4.2.0, yet the fresh install still reads 4.1.0, because the
        // key exists and is not written again. The damaged row falls back to 2.9.0 a second time.
        again.Init(provider, "4.2.0", report);
        EXPECT_EQ(again.InstalledVersion().ToString(), c.installed);
    }
    // No report is passed: a bad running version throws instead of being reported.
    EXPECT_THROW(AppVersion().Init(provider, "dev build"), std::invalid_argument);
}

}  // namespace
}  // namespace Harrowdeck::App
