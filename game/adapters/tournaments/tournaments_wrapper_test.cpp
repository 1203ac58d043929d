// The wrapper over the real module root and the stand-in SDK.
#include "game/adapters/tournaments/tournaments_wrapper.h"
#include "game/adapters/tournaments/tournaments_progress_collection.h"
#include "game/adapters/tournaments/tournaments_ui_parts.h"
#include "game/save/records/record_json.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdk/core/exceptions.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/testing/tournaments_host_fixture.h"
#include "sdk/tournaments/integration/tournaments_initialization_data.h"
#include "sdk/tournaments/integration/tournaments_settings.h"
#include "sdk/tournaments/ui/leaderboards/i_leaderboards_screen_host.h"

namespace Harrowdeck::Adapters::Tournaments {
namespace {

// Supplies a host record made of the fixture's services. A test sets the remote config with
// StartServices before it calls Init, and may change the record first, as the failed-start test
// does by removing one service.
class TournamentsWrapperTest : public Quillfern::Tournaments::Testing::TournamentsHostFixture {
protected:
    // Awards, Audio, IsTablet, HighScoreTotal, PlayRequested and CurrentWindows keep their
    // defaults; Init has to succeed without them.
    TournamentsHost Host() {
        TournamentsHost host;
        host.DataProvider = Prefs;
        host.LocalStorage = Storage;
        host.RequestsProvider = Requests;
        host.AbController = Ab;
        host.ResourcesProvider = Resources;
        host.AppController = App;
        host.ConfigController = Config;
        host.Zendesk = Desk;
        host.AppVersion = [] { return std::string("2.0.0"); };
        // Reads the member at each call, so a test can change CanShow even after Init.
        host.CanShowPopUp = [this] { return CanShow; };
        return host;
    }
    bool CanShow = true;
};

TEST_F(TournamentsWrapperTest, TheSwitchDecidesAndAnUninitialisedWrapperDoesNothing) {
    // Captured by reference below: flipping it shows that the wrapper asks the switch each time
    // and remembers no answer.
    bool enabled = false;
    TournamentsWrapper wrapper([&] { return enabled; });
    EXPECT_FALSE(wrapper.AreTournamentEnabled());
    enabled = true;
    EXPECT_TRUE(wrapper.AreTournamentEnabled());
    // The switch being on starts nothing by itself; only Init does.
    EXPECT_FALSE(wrapper.IsInited());
    EXPECT_EQ(wrapper.TournamentsController(), nullptr);
    EXPECT_FALSE(wrapper.HasActiveAndVisibleTournament());
    EXPECT_FALSE(wrapper.NeedShowPopup());
    // The adapters are still null here, so these three calls must stop at the _isInited test
    // instead of reaching through them.
    wrapper.ShowPendingPopUp();
    wrapper.LevelCompleted(10);
    wrapper.SetWindowsManager(nullptr);
    EXPECT_EQ(wrapper.AppStateSender(), nullptr);
}

TEST_F(TournamentsWrapperTest, InitStartsTheModuleOnceWithTheGamesAdapters) {
    // The module's own switch keeps it off, so nothing is sent.
    StartServices(nlohmann::json{{"config_app_version", "2.0.0"}, {"tournaments_enabled", 0}});
    // An empty switch counts as enabled, so the tests that don't study the switch leave it out.
    TournamentsWrapper wrapper({});
    auto root = std::make_shared<Quillfern::Tournaments::TournamentsController>();
    wrapper.Init(root, std::make_shared<Quillfern::Tournaments::TournamentsSettings>(), Host(), nullptr);
    // IsInited tells of the wrapper and IsEnabled of the module. A module turned off by its config
    // still leaves an initialised wrapper with working adapters.
    ASSERT_TRUE(wrapper.IsInited());
    EXPECT_EQ(wrapper.TournamentsController(), root);
    EXPECT_FALSE(root->IsEnabled());

    // A different root makes the ignored second Init visible: the wrapper must still return the
    // first one.
    auto other = std::make_shared<Quillfern::Tournaments::TournamentsController>();
    wrapper.Init(other, std::make_shared<Quillfern::Tournaments::TournamentsSettings>(), Host(), nullptr);
    EXPECT_EQ(wrapper.TournamentsController(), root);

    std::vector<int> scores;
    // The token has to outlive the LevelCompleted call, or the subscription would end before the
    // score arrives.
    auto token = wrapper.AppStateSender()->OnLevelCompleted().Subscribe([&](int s) { scores.push_back(s); });
    // No games manager was given, so the score is reported by hand. The 420 must reach the
    // subscriber once and unchanged.
    wrapper.LevelCompleted(420);
    EXPECT_EQ(scores, std::vector<int>{420});
    EXPECT_EQ(wrapper.AppStateSender()->ScoreGroup(), 0);

    // Without a current tournament a popup request is dropped.
    wrapper.ShowPendingPopUp();
    EXPECT_FALSE(wrapper.NeedShowPopup());
}

TEST_F(TournamentsWrapperTest, AnEnabledModuleGetsTheHostRecord) {
    StartServices(nlohmann::json{{"config_app_version", "2.0.0"}, {"tournaments_enabled", 1}});
    TournamentsWrapper wrapper({});
    auto root = std::make_shared<Quillfern::Tournaments::TournamentsController>();
    wrapper.Init(root, std::make_shared<Quillfern::Tournaments::TournamentsSettings>(), Host(), nullptr);
    // Data() is dereferenced next, so a module that did not start has to end the test here.
    ASSERT_TRUE(root->IsEnabled());
    const auto& data = *root->Data();
    // Compares the pointers: the module must listen to the very sender that LevelCompleted writes
    // to, or scores would go unheard.
    EXPECT_EQ(data.AppStateSender, wrapper.AppStateSender());
    EXPECT_NE(data.UiAdapter, nullptr);
    EXPECT_NE(data.SoundsAdapter, nullptr);
    EXPECT_NE(data.AwardsManager, nullptr);
    EXPECT_EQ(data.LocalStorage, Storage);
    ASSERT_TRUE(data.AppVersion);
    EXPECT_EQ(data.AppVersion(), "2.0.0");
    // A claim with the game's awards manager gone is dropped.
    data.AwardsManager->ClaimAward({3001, Quillfern::Tournaments::TournamentsAwardType::Event, true, std::nullopt});
    // Every game mode's win screen gets the progress card.
    ASSERT_TRUE(data.WidgetSetup.has_value());
    EXPECT_EQ(data.WidgetSetup->Mode, Quillfern::Ui::Widgets::WidgetProviderMode::ForceProgress);
    // Init's loop from Random to StoryBook gives the eight values 0 to 7. A mode added within that
    // range changes this list.
    EXPECT_EQ(data.WidgetSetup->GameModeForProgressWidget, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // The game's windows side runs the module's popups; with no tournament nothing shows.
    const auto parts = wrapper.UiParts();
    // UiParts locks a weak pointer. It succeeds because the root, which owns the parts, is still
    // in scope.
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(parts->Ui(), nullptr);
    ASSERT_NE(parts->BannerHost(), nullptr);
    EXPECT_FALSE(root->TryShowPendingPopUp(nullptr));
    // Mode 3 is in the progress list, yet without a tournament there is no card to give.
    EXPECT_FALSE(root->GetWinScreenWidget(3).has_value());
    EXPECT_FALSE(root->OpenTournamentsScreenFromDeeplink("tournaments"));
}

TEST_F(TournamentsWrapperTest, OldProgressIsStoredPerTournamentUnderAListedKey) {
    using Quillfern::Tournaments::TournamentsEventProgress;
    TournamentsEventProgress progress;
    // The fields are filled with recognisable values so that the round trip below can be checked
    // field by field.
    progress.SeenPlayerRanks = std::vector<std::int32_t>{4, 9};
    progress.PendingScore = 1200;
    progress.VisitedLeaderboards = true;
    progress.CustomValues = std::vector<Quillfern::Tournaments::SimpleKeyValue>{{"k", "v"}};

    StartServices(nlohmann::json{{"config_app_version", "2.0.0"}});
    TournamentsProgressCollection store(Prefs);
    store.SetProgress("t1", progress);
    // The repeated write checks the index for duplicates: three writes for two tournaments must
    // leave two entries.
    store.SetProgress("t1", progress);
    store.SetProgress("t2", TournamentsEventProgress{});
    // The literal key fixes the name used in the store. Changing it would hide progress already
    // saved under the old name.
    EXPECT_TRUE(Prefs->HasKey("TournamentsEventProgressTournamentsProgress_t1"));
    const auto index = Prefs->GetValue("TournamentsProgressIdsKey", Core::Data::QuillSerializedStringList{});
    EXPECT_EQ(index.Values, (std::vector<std::string>{"TournamentsEventProgressTournamentsProgress_t1",
                                                      "TournamentsEventProgressTournamentsProgress_t2"}));

    // A new collection reads the index and the record back.
    TournamentsProgressCollection again(Prefs);
    const auto read = again.GetProgress<TournamentsEventProgress>("t1");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->SeenPlayerRanks, progress.SeenPlayerRanks);
    // This list was not set before saving, so it must come back empty.
    EXPECT_EQ(read->SeenPlayerScores, std::vector<std::int32_t>{});
    EXPECT_EQ(read->PendingScore, 1200);
    EXPECT_TRUE(read->VisitedLeaderboards);
    ASSERT_TRUE(read->CustomValues.has_value());
    ASSERT_EQ(read->CustomValues->size(), 1u);
    EXPECT_EQ(read->CustomValues->front().Value, "v");
    // An id that was not stored gives no value, rather than a default record.
    EXPECT_FALSE(again.GetProgress<TournamentsEventProgress>("t3").has_value());

    // The result says whether there was something to remove: true the first time, false on the
    // repeat. Both the record and its index entry must go, which leaves only t2 listed.
    EXPECT_TRUE(again.DeleteProgress<TournamentsEventProgress>("t1"));
    EXPECT_FALSE(again.DeleteProgress<TournamentsEventProgress>("t1"));
    EXPECT_FALSE(Prefs->HasKey("TournamentsEventProgressTournamentsProgress_t1"));
    EXPECT_EQ(Prefs->GetValue("TournamentsProgressIdsKey", Core::Data::QuillSerializedStringList{}).Values,
              std::vector<std::string>{"TournamentsEventProgressTournamentsProgress_t2"});

    // A damaged record or index reads as none, not as a failure.
    Prefs->SetValue(std::string("TournamentsEventProgressTournamentsProgress_t2"), std::string("{not json"));
    Prefs->SetValue(std::string("TournamentsProgressIdsKey"), std::string("[[["));
    TournamentsProgressCollection damaged(Prefs);
    EXPECT_FALSE(damaged.GetProgress<TournamentsEventProgress>("t2").has_value());
    // Deleting answers false too, although text was put under the t2 key above.
    EXPECT_FALSE(damaged.DeleteProgress<TournamentsEventProgress>("t2"));
}

TEST_F(TournamentsWrapperTest, TheModuleReadsOldProgressThroughTheGamesStore) {
    StartServices(nlohmann::json{{"config_app_version", "2.0.0"}, {"tournaments_enabled", 1}});
    Quillfern::Tournaments::TournamentsEventProgress progress;
    progress.InitialGamesToCalibrate = 3;
    // Saved by a temporary collection before the wrapper exists. The getter builds its own
    // collection over the same Prefs, so the store is all that links the two.
    TournamentsProgressCollection(Prefs).SetProgress("t-old", progress);
    TournamentsWrapper wrapper({});
    auto root = std::make_shared<Quillfern::Tournaments::TournamentsController>();
    wrapper.Init(root, std::make_shared<Quillfern::Tournaments::TournamentsSettings>(), Host(), nullptr);
    ASSERT_TRUE(root->IsEnabled());
    // The reference points into the module's data and holds as long as root keeps that data.
    const auto& getter = root->Data()->LegacyProgressGetter;
    ASSERT_TRUE(getter);
    const auto old = getter("t-old");
    ASSERT_NE(old, nullptr);
    // The 3 set above identifies the record as the stored one.
    EXPECT_EQ(old->InitialGamesToCalibrate, 3);
    // The getter turns a missing record into null, so a caller can tell a tournament without old
    // progress from one with an empty record.
    EXPECT_EQ(getter("t-new"), nullptr);
}

TEST_F(TournamentsWrapperTest, TheLeaderboardsHostPassesTheSettingsSwipeFlag) {
    StartServices(nlohmann::json{{"config_app_version", "2.0.0"}, {"tournaments_enabled", 1}});
    // Both values are tried, so a host that ignored the setting and gave a constant would fail one
    // round.
    for (const bool swipe : {false, true}) {
        SCOPED_TRACE(swipe ? "swipe on" : "swipe off");
        // Each round needs a new wrapper, because a second Init on the same one would be ignored
        // and the first flag would stay.
        TournamentsWrapper wrapper({});
        auto settings = std::make_shared<Quillfern::Tournaments::TournamentsSettings>();
        settings->SetUseSwipeForLeaderboards(swipe);
        // The controller is a temporary here. The wrapper's own shared pointer keeps it alive, and
        // with it the parts that UiParts looks up below.
        wrapper.Init(std::make_shared<Quillfern::Tournaments::TournamentsController>(), settings, Host(), nullptr);
        const auto parts = wrapper.UiParts();
        ASSERT_NE(parts, nullptr);
        ASSERT_NE(parts->LeaderboardsHost(), nullptr);
        EXPECT_EQ(parts->LeaderboardsHost()->UseSwipeForLeaderboards(), swipe);
    }
}

TEST_F(TournamentsWrapperTest, AStartThatFailsLeavesTheWrapperUninitialisedAndALaterOneStartsIt) {
    StartServices(nlohmann::json{{"config_app_version", "2.0.0"}, {"tournaments_enabled", 1}});
    TournamentsWrapper wrapper({});
    auto refused = std::make_shared<Quillfern::Tournaments::TournamentsController>();
    auto incomplete = Host();
    // One missing required service is enough for the host record's constructor to throw, which
    // happens before Init hands anything to the controller.
    incomplete.Zendesk = nullptr;
    EXPECT_THROW(wrapper.Init(refused, std::make_shared<Quillfern::Tournaments::TournamentsSettings>(),
                              std::move(incomplete), nullptr),
                 Quillfern::Core::ArgumentNullException);
    // The failed call must leave no trace: flag, controller and sender are as they were before it.
    EXPECT_FALSE(wrapper.IsInited());
    EXPECT_EQ(wrapper.TournamentsController(), nullptr);
    EXPECT_EQ(wrapper.AppStateSender(), nullptr);
    EXPECT_FALSE(refused->IsEnabled());

    auto root = std::make_shared<Quillfern::Tournaments::TournamentsController>();
    // Same wrapper, complete record: the flag is still false, so the guard lets this call through
    // and the new root takes the place the refused one never had.
    wrapper.Init(root, std::make_shared<Quillfern::Tournaments::TournamentsSettings>(), Host(), nullptr);
    EXPECT_TRUE(wrapper.IsInited());
    EXPECT_EQ(wrapper.TournamentsController(), root);
    EXPECT_TRUE(root->IsEnabled());
}

}  // namespace
}  // namespace Harrowdeck::Adapters::Tournaments
