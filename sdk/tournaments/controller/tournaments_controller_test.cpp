/*
 * Runs the real root over the host fixture and judges a start by two traces: IsEnabled and the
 * version stored in "persistent_data". Tests either send a remote config, initialise the root and
 * compare both traces, or use ExpectIdle to show that a refused start left nothing behind. The
 * last test covers only the static instance and needs no fixture.
 */
#include "sdk/tournaments/controller/tournaments_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/native/config/quill_initialization_exception.h"
#include "sdk/tournaments/data/common_persistent_data_wrapper.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_paths.h"

namespace Quillfern::Tournaments {
namespace {

class TournamentsControllerTest : public Testing::TournamentsHostFixture {
protected:
    static nlohmann::json RemoteConfig(const nlohmann::json& enabled) {
        nlohmann::json config{{"config_app_version", "2.0.0"}};
        // Null leaves the key out altogether, which is a different case from sending 0.
        if (!enabled.is_null()) config["tournaments_enabled"] = enabled;
        return config;
    }
    // The module version as a fresh reader of "persistent_data" sees it;
    // none when the file does not exist.
    std::optional<std::string> StoredVersion() {
        auto file = CommonPersistentDataWrapper::Create(*Storage);
        // Keeps a missing file apart from a record with a default version; the disabled cases
        // expect no file at all.
        if (!file->IsExistsOnDisk()) return std::nullopt;
        return file->Data().ModuleVersion;
    }
    void StoreVersion(const std::string& version) {
        auto file = CommonPersistentDataWrapper::Create(*Storage);
        file->Data().ModuleVersion = version;
        // A failed ASSERT leaves only this helper; the calling test runs on, already marked as
        // failed.
        ASSERT_TRUE(file->Write().IsSuccess);
    }
    void SendRemoteConfig(const nlohmann::json& config) {
        // The config is dumped to a string first and then wrapped, so the message carries JSON
        // text inside JSON. Pump follows so that the message is handled before the helper returns.
        Sdk->SendMessage("QConfigReceived", nlohmann::json{{"config", config.dump()}}.dump());
        Pump();
    }
    // Every query of a root that has not started.
    static void ExpectIdle(TournamentsController& root) {
        EXPECT_FALSE(root.IsEnabled());
        EXPECT_EQ(root.CurrentTournament(), nullptr);
        EXPECT_FALSE(root.GetWinScreenWidget(0).has_value());
        EXPECT_FALSE(root.TryShowPendingPopUp([] {}));
        EXPECT_FALSE(root.OpenTournamentsScreenFromDeeplink("quill://tournaments"));
        // Returns nothing to compare; the call shows that a root without an event controller
        // accepts it.
        root.IsBannerActive(true);
        EXPECT_EQ(root.Data(), nullptr);
        EXPECT_EQ(root.PersistentData(), nullptr);
    }
};

TEST_F(TournamentsControllerTest, TheRemoteSwitchDecidesWhetherTheModuleStarts) {
    struct Case {
        const char* Name;
        nlohmann::json Remote;  // null: absent
        bool SettingsDefault;
        bool Enabled;
    };
    // A value that is present decides alone: 2 and 0 disable although the default is on, and 1
    // enables although it is off. The default counts only when the key is absent.
    const std::vector<Case> cases{
        {"absent, shipped default enables", nullptr, true, true},
        {"absent, default off", nullptr, false, false},
        {"one overrides a default off", 1, false, true},
        {"two disables", 2, true, false},
        {"zero disables", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rebuilds the fixture by hand for each case; the file written by the first, enabled case
        // would otherwise break the second, which expects none.
        TearDown();
        SetUp();
        StartServices(RemoteConfig(c.Remote));
        auto settings = std::make_shared<TournamentsSettings>();
        settings->IsTournamentsEnabled = c.SettingsDefault;
        // Local to the loop body, so the root is destroyed before the next round tears the fixture
        // down.
        TournamentsController root;
        root.Initialize(MakeData(), settings);
        EXPECT_EQ(root.IsEnabled(), c.Enabled);
        // The literal has to follow Constants::Version, here and in the tests below.
        EXPECT_EQ(StoredVersion(), c.Enabled ? std::optional<std::string>("2.5.2") : std::nullopt);
        if (!c.Enabled) ExpectIdle(root);
    }
}

TEST_F(TournamentsControllerTest, EveryEnabledStartWritesTheModuleVersion) {
    StartServices(RemoteConfig(1));
    // An older version on disk makes the later comparison prove an overwrite, not just a first
    // write.
    StoreVersion("2.4.0");
    TournamentsController root;
    root.Initialize(MakeData(), std::make_shared<TournamentsSettings>());
    ASSERT_TRUE(root.IsEnabled());
    EXPECT_EQ(StoredVersion(), "2.5.2");
    EXPECT_EQ(root.LocalStorage(), Storage);
    EXPECT_EQ(root.PersistentData()->FullPath(), TournamentsPaths::Directory() + "/persistent_data");
}

TEST_F(TournamentsControllerTest, ADamagedPersistentFileDoesNotStopTheStart) {
    StartServices(RemoteConfig(1));
    const std::vector<std::uint8_t> garbage{1, 9, 0, 1, 0, 0xFF};
    // Written past the wrapper, straight to the path it reads, so the root meets bytes that are no
    // valid record. The start must still replace them with a readable file.
    ASSERT_TRUE(Storage->IO().Write(TournamentsPaths::Directory() + "/persistent_data", garbage).IsSuccess);
    TournamentsController root;
    root.Initialize(MakeData(), std::make_shared<TournamentsSettings>());
    EXPECT_TRUE(root.IsEnabled());
    EXPECT_EQ(StoredVersion(), "2.5.2");
}

TEST_F(TournamentsControllerTest, ASecondInitializeAfterAStartChangesNothing) {
    StartServices(RemoteConfig(1));
    TournamentsController root;
    const auto first = MakeData();
    root.Initialize(first, std::make_shared<TournamentsSettings>());
    // No start writes this text, so finding it afterwards proves that the second call never
    // reached SaveCurrentVersion. The second MakeData result likewise differs from first by
    // pointer.
    StoreVersion("marker");
    root.Initialize(MakeData(), std::make_shared<TournamentsSettings>());
    EXPECT_EQ(root.Data(), first);
    EXPECT_EQ(StoredVersion(), "marker");
    // Not even the arguments are looked at.
    EXPECT_NO_THROW(root.Initialize(nullptr, nullptr));
}

TEST_F(TournamentsControllerTest, ADisabledRootStartsOnceTheRemoteSwitchTurnsOn) {
    StartServices(RemoteConfig(0));
    TournamentsController root;
    root.Initialize(MakeData(), std::make_shared<TournamentsSettings>());
    ExpectIdle(root);
    EXPECT_EQ(StoredVersion(), std::nullopt);

    // The same root and running services are kept; only the switch changes from 0 to 1 between the
    // two calls.
    SendRemoteConfig(RemoteConfig(1));
    root.Initialize(MakeData(), std::make_shared<TournamentsSettings>());
    EXPECT_TRUE(root.IsEnabled());
    EXPECT_EQ(StoredVersion(), "2.5.2");
}

TEST_F(TournamentsControllerTest, AConfigThatHasNotArrivedLeavesBeforeAnythingIsKept) {
    // A config for another app version is not usable.
    Settings.ConfigMatchesAppVersion = false;
    auto config = RemoteConfig(1);
    // Replaces the 2.0.0 set by RemoteConfig while the switch stays 1, so the refusal cannot come
    // from the switch.
    config["config_app_version"] = "1.0.0";
    StartServices(config);
    TournamentsController root;
    // The error leaves through the enable check, before any member is assigned, which is why
    // ExpectIdle can demand a null Data().
    EXPECT_THROW(root.Initialize(MakeData(), std::make_shared<TournamentsSettings>()),
                 Native::QuillInitializationException);
    ExpectIdle(root);
    EXPECT_EQ(StoredVersion(), std::nullopt);
}

TEST_F(TournamentsControllerTest, MissingArgumentsAreProgrammingErrors) {
    StartServices(RemoteConfig(1));
    TournamentsController root;
    // Caught by hand because EXPECT_THROW would not give access to ParamName; ADD_FAILURE covers
    // the case where nothing is thrown.
    try {
        root.Initialize(nullptr, std::make_shared<TournamentsSettings>());
        ADD_FAILURE() << "no error";
    } catch (const Core::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "initializationData");
    }
    try {
        root.Initialize(MakeData(), nullptr);
        ADD_FAILURE() << "no error";
    } catch (const Core::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "settings");
    }
    ExpectIdle(root);
}

TEST(TournamentsControllerInstanceTest, TheLastRootConstructedIsTheInstance) {
    auto first = std::make_unique<TournamentsController>();
    EXPECT_EQ(TournamentsController::Instance(), first.get());
    auto second = std::make_unique<TournamentsController>();
    EXPECT_EQ(TournamentsController::Instance(), second.get());
    first.reset();
    // Destroying the older root must not clear the newer one's registration.
    EXPECT_EQ(TournamentsController::Instance(), second.get());
    second.reset();
    EXPECT_EQ(TournamentsController::Instance(), nullptr);
}

}  // namespace
}  // namespace Quillfern::Tournaments
