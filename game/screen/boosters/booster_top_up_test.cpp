/*
 * Tests BoosterTopUp against the real reward manager, count providers, config wrapper and input
 * locker, with a recording screen, a flag-only clock and instant ads around them. A test chooses
 * the outcome through the ads settings, starts a top-up, checks that the game is held, lets time
 * run and then checks counts, events and the restored screen. Further tests cover a missing game
 * screen, the label amounts and a top-up destroyed in mid-flow.
 */
#include "game/screen/boosters/booster_top_up.h"

#include <gtest/gtest.h>

#include "game/boosters/booster_count_providers.h"
#include "game/boosters/testing/player_stores.h"
#include "game/rules/model/input_locker.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/screen/boosters/testing/recording_screen.h"
#include "game/session/stages/config_wrapper.h"
#include "game/shop/rewarded/game_rewarded_contents.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "hd_source_dir.h"
#include "sdk/ads/popup/rewarded_buttons.h"
#include "sdk/ads/popup/testing/popup_fixture.h"

namespace Harrowdeck::Boosters {
namespace {

using Quillfern::Ads::RewardedAdButton;

// Records only whether the clock is paused; no time is counted.
struct Clock final : Core::ISecondsCounter {
    bool paused = false;
    void Start() override { paused = false; }
    void Pause() override { paused = true; }
    void UnPause() override { paused = false; }
};

// The game's reward flow over the packaged settings and the stand-in's instant ads,
// its offer popup in a test screen, and the three stocks it credits.
class TopUpTest : public Quillfern::Ads::Testing::PopupFixture {
protected:
    // Builds the flow from the outside in: the popup fixture first, as the manager needs its ads,
    // texts and windows, then the reward contents, and the top-up last because it points to the
    // rest.
    void SetUp() override {
        PopupFixture::SetUp();
        std::string error;
        auto settings = Shop::HarrowdeckRewardedManager::LoadSettings(
            std::string(HD_SOURCE_DIR) + "/data/configs/rewarded_settings.json", error);
        // Stops the setup if the packaged settings do not load, as each flow below depends on
        // them.
        ASSERT_EQ(error, "");
        auto* windows = screen->manager.get();
        rewarded.Init(*ads, look->Texts.get(), std::move(settings), nullptr, nullptr,
                      std::make_shared<Shop::RewardedUiAdapter>([windows] { return windows; }));
        Shop::RegisterGameRewardedContents({look->Texts.get(), nullptr, &stores.hub,
                                            [] {
                                                return Shop::RewardedGameInfo{Core::GameMode::Random, 5};
                                            },
                                            nullptr, nullptr});
        BoosterTopUpServices s;
        // hasScreen is read on each call, so a test can take the screen away after SetUp.
        s.GameScreen = [this] { return hasScreen ? &gameScreen : nullptr; };
        s.Clock = [this] { return &clock; };
        s.Locker = &locker;
        s.Rewarded = &rewarded;
        s.Config = &wrapper;
        s.Analytics = &stores.hub;
        s.HideBanner = [this] { ++bannerHides; };
        s.ShowBottomBanner = [this] { ++bannerShows; };
        s.Jokers = &jokers;
        s.Hints = &hints;
        s.Undoes = &undoes;
        topUp.emplace(std::move(s));
    }
    void TearDown() override {
        // The top-up goes before the fixture that its flows run on.
        topUp.reset();
        PopupFixture::TearDown();
    }
    // These top-ups play the video at once (no offer popup); the stand-in answers at once.
    void Answer(bool watch) {
        // Checked before any time passes, so clock and lock must already have been taken inside
        // the GetMore call. The outcome itself was set earlier through "rewarded_watched"; the
        // parameter does not influence it.
        EXPECT_TRUE(clock.paused);
        EXPECT_TRUE(locker.IsGamePlayInputLocked());
        Run(0.6);
        (void)watch;
    }

    // Order matters here: members are built from top to bottom, and the wrapper and the three
    // providers take references to stores and config. The top-up stands below the objects it
    // points to, so it is also destroyed before them.
    Boosters::Testing::PlayerStores stores;
    Session::Testing::MemoryRemoteConfig config;
    Session::ConfigWrapper wrapper{config, &stores.hub};
    Shop::HarrowdeckRewardedManager rewarded;
    JokersCountProvider jokers{*stores.profile, stores.hub};
    HintCountProvider hints{*stores.profile, stores.hub};
    UndoCountProvider undoes{*stores.profile, stores.hub};
    Testing::RecordingScreen gameScreen;
    Clock clock;
    Core::InputLocker locker;
    // Optional, so that it can be created at the end of SetUp and destroyed in the middle of a
    // flow.
    std::optional<BoosterTopUp> topUp;
    bool hasScreen = true;
    int bannerHides = 0, bannerShows = 0;
};

TEST_F(TopUpTest, OnlyAWatchedVideoCreditsAndEveryOutcomeRestoresTheScreen) {
    struct Case {
        const char* name;
        const char* remote;  // "hints_reward" and "undo_reward", or null
        bool watch;
        int jokers, hints, undoes;
        const char* volume;
    };
    const Case cases[] = {
        {"joker, watched", nullptr, true, 1, 0, 0, "1"},
        {"hint, watched, remote 5", "5", true, 0, 5, 0, "5"},
        // Without a valid remote value the amount the flow reported (1 in the packaged settings).
        {"undo, watched, no remote", nullptr, true, 0, 0, 1, "1"},
        {"hint, closed early", "5", false, 0, 0, 0, nullptr},
        {"undo, watched, remote 0 rejected", "0", true, 0, 0, 1, "1"},
    };
    // The cases share one fixture, so counts, recorded events and config are cleared for each;
    // otherwise the reward of one case would show up in the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        jokers.SetJokersBoosterCount(0);
        hints.SetHintsCount(0);
        undoes.SetUndoCount(0);
        stores.sink.Events.clear();
        config.Values.clear();
        // One value goes under both keys, so the same column serves hint and undo cases. The joker
        // case leaves them unset, as its amount never comes from the config.
        if (c.remote) config.Values["hints_reward"] = config.Values["undo_reward"] = c.remote;
        // Set before the flow starts, because the ad answers from this setting.
        ChangeAds([&](nlohmann::json& a) { a["rewarded_watched"] = c.watch; });
        const std::string name = c.name;
        int completions = 0;
        const auto done = [&] { ++completions; };
        // The start of the case's name selects the call, so a new case must begin with "joker" or
        // "hint"; any other name runs the undo top-up.
        if (name.rfind("joker", 0) == 0) {
            topUp->GetMoreJokers(done);
        } else if (name.rfind("hint", 0) == 0) {
            topUp->GetMoreHints(done);
        } else {
            topUp->GetMoreUndoes(done);
        }
        EXPECT_FALSE(gameScreen.UiVisible);
        Answer(c.watch);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(jokers.JokersBoosterCount(), c.jokers);
        EXPECT_EQ(hints.HintsCount(), c.hints);
        EXPECT_EQ(undoes.UndoCount(), c.undoes);
        const auto adds = stores.Sent("g_hint_add");
        // A null volume means that no event may be sent at all. The case closed early has a valid
        // remote 5, so its missing event and unchanged count come from the unwatched video and not
        // from a rejected amount.
        ASSERT_EQ(adds.size(), c.volume ? 1u : 0u);
        if (c.volume) {
            EXPECT_EQ(Boosters::Testing::PlayerStores::Param<std::string>(adds[0], "volume"), c.volume);
            EXPECT_EQ(Boosters::Testing::PlayerStores::Param<std::string>(adds[0], "reason"), "ad");
        }
        if (c.remote && std::string(c.remote) == "0") {
            EXPECT_FALSE(stores.Sent("game_handled_exception").empty()) << "the rejected remote value is reported";
        }
        EXPECT_FALSE(clock.paused);
        EXPECT_FALSE(locker.IsLocked());
        EXPECT_TRUE(gameScreen.UiVisible);
    }
    // These counters are not cleared between cases: five flows show the bottom banner exactly once
    // each. Hides have only a lower bound, since both the popup and the video state hide the
    // banner.
    EXPECT_EQ(bannerShows, 5);
    EXPECT_GE(bannerHides, 5);
}

TEST_F(TopUpTest, WithoutAGameScreenTheCompletionRunsAtOnceWithNoVideoAndNoPause) {
    hasScreen = false;
    int completions = 0;
    topUp->GetMoreHints([&] { ++completions; });
    // Checked before time runs, which proves that the completion was called inside GetMoreHints.
    // The Run that follows gives a wrongly started flow the chance to show a popup.
    EXPECT_EQ(completions, 1);
    Run(0.5);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(clock.paused);
    EXPECT_FALSE(locker.IsLocked());
}

// An absent value and "-1" both give 3, while "7" passes through. No flow is started; only the
// label amounts are read.
TEST_F(TopUpTest, TheTopUpLabelsFallBackToThreeForAMissingOrNonPositiveRemoteValue) {
    for (const auto& [value, want] : std::vector<std::pair<const char*, int>>{{nullptr, 3}, {"7", 7}, {"-1", 3}}) {
        SCOPED_TRACE(value ? value : "absent");
        config.Values.clear();
        if (value) config.Values["hints_reward"] = config.Values["undo_reward"] = value;
        EXPECT_EQ(topUp->HintsReward(), want);
        EXPECT_EQ(topUp->UndoReward(), want);
    }
}

}  // namespace
}  // namespace Harrowdeck::Boosters

namespace Harrowdeck::Boosters {
namespace {

TEST_F(TopUpTest, AFlowThatOutlivesItsTopUpStillReleasesItsLockAndCreditsNothing) {
    // The video counts as watched, so the joker count can stay 0 only because the top-up is gone.
    ChangeAds([](nlohmann::json& a) { a["rewarded_watched"] = true; });
    topUp->GetMoreJokers();
    // Shows that the lock was really taken; without this the final unlocked check would pass even
    // if nothing had been locked.
    EXPECT_TRUE(locker.IsGamePlayInputLocked());
    // Destroyed between the start and the first passing of time, so the states that arrive during
    // Run find an expired handle.
    topUp.reset();
    Run(0.6);
    EXPECT_FALSE(locker.IsLocked());
    EXPECT_EQ(jokers.JokersBoosterCount(), 0);
}

}  // namespace
}  // namespace Harrowdeck::Boosters
