/*
 * Checks three things in the integration layer: which missing service the initialization data
 * reports, when the remote switch enables the module, and how words and numbers map to enum
 * values. The first two suites run on the host fixture, where SetUp comes first and StartServices
 * then builds the services from a config JSON; the helper suite needs no fixture. Rows and values
 * of the looped tests run under SCOPED_TRACE, so a failure names the case it came from.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/native/config/quill_initialization_exception.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_helper.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"

namespace Quillfern::Tournaments {
namespace {

class InitializationDataTest : public Testing::TournamentsHostFixture {
protected:
    void SetUp() override {
        TournamentsHostFixture::SetUp();
        // Starting the services here gives the tests below a full set of non-null pointers; the
        // first row of the missing-service table, which drops nothing and expects "", depends on
        // that.
        StartServices({{"config_app_version", "2.0.0"}});
    }
    // Passes the pointer through, or a null one when its name is in the set. T is spelled out for
    // Host, which stands in for several interfaces and must be converted to the one wanted; for
    // the other services it is deduced.
    template <typename T>
    static std::shared_ptr<T> Unless(const std::set<std::string>& dropped, const char* name, std::shared_ptr<T> p) {
        return dropped.contains(name) ? nullptr : p;
    }
    // The parameter that the construction names with these services
    // missing, or "" when it passes.
    std::string Missing(const std::set<std::string>& d) {
        // Only the null-argument error becomes a result. An exception of another type leaves this
        // function and fails the test.
        try {
            // The short names are local to this test and need not match the parameter names that
            // come back: dropping "desk" yields "zendesk".
            TournamentsInitializationData data(
                Unless<ITournamentsAppStateSender>(d, "sender", Host), Unless<ITournamentsUiAdapter>(d, "ui", Host),
                Unless<ITournamentsSoundsAdapter>(d, "sounds", Host), Unless(d, "prefs", Prefs),
                Unless(d, "storage", Storage), Unless(d, "requests", Requests), false, Unless(d, "ab", Ab),
                Unless(d, "resources", Resources), Unless<ITournamentsAwards>(d, "awards", Host), Unless(d, "app", App),
                Unless(d, "config", Config), Unless(d, "desk", Desk));
            return "";
        } catch (const Core::ArgumentNullException& e) {
            return e.ParamName();
        }
    }
};

TEST_F(InitializationDataTest, TheFirstMissingServiceInCheckOrderIsNamed) {
    struct Case {
        std::set<std::string> Dropped;
        std::string Expected;
    };
    // Rows that drop several services fix the order of the checks, which is not the order of the
    // arguments. Dropping "sounds" and "ab" reports abController, so that check comes before the
    // one for sounds although it is a later argument. A reordered check in the constructor shows
    // up here as a different name.
    const std::vector<Case> cases{
        {{}, ""},
        {{"desk"}, "zendesk"},
        {{"desk", "config"}, "configController"},
        {{"sender", "storage", "desk", "ui"}, "appStateSender"},
        {{"ui", "ab"}, "uiAdapter"},
        {{"sounds", "ab"}, "abController"},
        {{"sounds", "prefs"}, "soundsAdapter"},
        {{"storage", "requests", "resources"}, "localStorage"},
        {{"resources", "awards"}, "resourcesProvider"},
        {{"awards", "app"}, "awardsManager"},
        {{"app"}, "appController"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(Missing(c.Dropped), c.Expected);
    }
}

TEST_F(InitializationDataTest, OptionalServicesAreKeptAsGiven) {
    // The call in Missing ends at Desk, so the arguments after it have defaults; here they are
    // given explicitly. Null controllers and an empty optional must be accepted without the
    // null-argument error that the required services raise.
    TournamentsInitializationData data(Host, Host, Host, Prefs, Storage, Requests, true, Ab, Resources, Host, App,
                                       Config, Desk, nullptr, nullptr, std::nullopt, true, "round");
    EXPECT_TRUE(data.EnabledAutorotation);
    EXPECT_TRUE(data.IsNeedRoundBanner);
    EXPECT_EQ(data.BannerType, "round");
    EXPECT_FALSE(data.WidgetSetup.has_value());
    EXPECT_EQ(data.PlayerAvatarController, nullptr);
    EXPECT_FALSE(data.LegacyProgressGetter);
}

// The enable switch on the stand-in's remote config.
class EnableCheckTest : public Testing::TournamentsHostFixture {};

// A present value that converts to int wins over the settings default, so 2 disables the module
// even with the default on. "yes" does not convert, so the default decides, just as for an absent
// key.
TEST_F(EnableCheckTest, OnlyExactlyOneEnables) {
    struct Case {
        const char* Name;
        nlohmann::json Value;  // null: the key is absent
        bool SettingsDefault;
        bool Expected;
    };
    const std::vector<Case> cases{
        {"absent, shipped default", nullptr, true, true},
        {"absent, default off", nullptr, false, false},
        {"one with default off", 1, false, true},
        {"zero", 0, true, false},
        {"two", 2, true, false},
        {"minus one", -1, true, false},
        {"unconvertible falls back", "yes", true, true},
        {"unconvertible, default off", "yes", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        nlohmann::json config{{"config_app_version", "2.0.0"}};
        // A null value leaves the key out altogether instead of storing a JSON null, which would
        // be a different case.
        if (!c.Value.is_null()) config["tournaments_enabled"] = c.Value;
        // The test framework has already run SetUp once, so each row tears that down and builds a
        // new fixture; the services of one row then never see the config of another. The last
        // row's fixture is torn down by the framework.
        TearDown();
        SetUp();
        StartServices(config);
        TournamentsSettings settings;
        settings.IsTournamentsEnabled = c.SettingsDefault;
        EXPECT_EQ(settings.GetTournamentsEnabled(*Config), c.Expected);
    }
}

TEST_F(EnableCheckTest, AskingBeforeTheConfigArrivedRaisesTheNotReadyError) {
    // Set before StartServices so that the services start with it. The switch itself is present
    // and 1, so the error comes from the unusable config and not from a missing value.
    Settings.ConfigMatchesAppVersion = false;
    StartServices({{"config_app_version", "1.0.0"}, {"tournaments_enabled", 1}});
    TournamentsSettings settings;
    EXPECT_THROW((void)settings.GetTournamentsEnabled(*Config), Native::QuillInitializationException);
}

TEST(TournamentsHelperTest, WordsParseExactly) {
    struct Case {
        std::string Word;
        LeaderboardType Board;
        TrophyType Trophy;
    };
    // Each word goes through both parsers, so a trophy word must also be None as a leaderboard
    // type, and the other way round. Matching is case-sensitive: "gold" parses, "Gold" does not.
    const std::vector<Case> cases{
        {"total_score", LeaderboardType::total_score, TrophyType::None},
        {"max_score", LeaderboardType::max_score, TrophyType::None},
        {"Total_score", LeaderboardType::None, TrophyType::None},
        {"MAX_SCORE", LeaderboardType::None, TrophyType::None},
        {"gold", LeaderboardType::None, TrophyType::Gold},
        {"silver", LeaderboardType::None, TrophyType::Silver},
        {"bronze", LeaderboardType::None, TrophyType::Bronze},
        {"copper", LeaderboardType::None, TrophyType::Copper},
        {"Gold", LeaderboardType::None, TrophyType::None},
        {"", LeaderboardType::None, TrophyType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Word);
        EXPECT_EQ(TournamentsHelper::ParseLeaderboardType(c.Word), c.Board);
        // Valid means exactly that parsing gives something other than None, so the two functions
        // have to change together.
        EXPECT_EQ(TournamentsHelper::IsLeaderboardTypeValid(c.Word), c.Board != LeaderboardType::None);
        EXPECT_EQ(TournamentsHelper::ParseTrophyType(c.Word), c.Trophy);
        EXPECT_EQ(TournamentsHelper::IsTrophyTypeValid(c.Word), c.Trophy != TrophyType::None);
    }
}

TEST(TournamentsHelperTest, OnlyNamedGiveTypesFromOneUpAreValid) {
    // The values lie on both sides of the valid range 1 to 3: 0 is None itself and 4 is the first
    // number past the end.
    for (int value : {-1, 0, 4, 100}) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(TournamentsHelper::IsAvatarGiveTypeValid(value));
        EXPECT_EQ(TournamentsHelper::ParseAvatarGiveType(value), TournamentsAvatarGiveType::None);
    }
    for (int value : {1, 2, 3}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(TournamentsHelper::IsAvatarGiveTypeValid(value));
        // The number survives the round trip, so the enum's numeric values are part of the
        // contract and can't be renumbered freely.
        EXPECT_EQ(static_cast<int>(TournamentsHelper::ParseAvatarGiveType(value)), value);
    }
}

// The id is passed through unchanged, while type, sync flag and the absent parameters do not
// depend on anything the caller gives.
TEST(TournamentsHelperTest, AMedalIsClaimedAsASyncedEventAward) {
    const auto claim = TournamentsHelper::GetClaimAwardModel(4021);
    EXPECT_EQ(claim.AwardId, 4021u);
    EXPECT_EQ(claim.AwardType, TournamentsAwardType::Event);
    EXPECT_TRUE(claim.SyncRequired);
    EXPECT_FALSE(claim.Parameters.has_value());
}

}  // namespace
}  // namespace Quillfern::Tournaments
