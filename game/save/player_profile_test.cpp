/*
 * Checks the player profile and its wrappers over in-memory files and sandboxed preferences. The
 * tests follow a record through its life: defaults on a new install, changes in memory, saving,
 * reloading through a second profile, and filling from the old per-key preferences. Most of the
 * expected values come from the wrappers' setters, load-time checks and migration rules.
 */
#include "game/save/player_profile.h"

#include <gtest/gtest.h>

#include <string>

#include "game/save/recording_reporter.h"
#include "game/save/records/record_codecs.h"
#include "game/save/testing/memory_save_files.h"
#include "game/save/testing/preferences_sandbox.h"

namespace Harrowdeck::Core::Data {
namespace {

class PlayerProfileTest : public ::testing::Test {
protected:
    PlayerProfileTest() : provider(files, "/save", reporter.Lazy()) {}

    // The files and the reporter are declared before the provider because members are built in
    // this order and the provider's constructor uses both.
    Testing::MemorySaveFiles files;
    Testing::PreferencesSandbox prefs;
    RecordingReporter reporter;
    DataProviderWrapper provider;
};

TEST_F(PlayerProfileTest, AFreshInstallGetsTheDefaultRecords) {
    PlayerProfile profile(provider);
    EXPECT_TRUE(profile.Settings.Sound());
    EXPECT_FALSE(profile.Settings.Vibration());
    EXPECT_EQ(profile.Settings.CurrentDrawMode(), DrawMode::Draw1);
    EXPECT_EQ(profile.Settings.SuitsMode(), SuitsMode::Suits1);
    EXPECT_EQ(profile.Settings.ScoringMode(), ETypeScore::Standard);
    EXPECT_TRUE(profile.Settings.IsScoreVisualiser());
    EXPECT_EQ(profile.Customization.CardStyle(), CardStyle::CardFace1);
    EXPECT_EQ(profile.Customization.CardBackStyle(), CardBackStyle::CardBack17);
    EXPECT_EQ(profile.Customization.BackgroundStyle(), BackgroundStyle::Background1);
    EXPECT_EQ(profile.Shop.CoinsCount(), 0);
    EXPECT_EQ(profile.Shop.SpecialOfferBoughtDay(), -1);
    EXPECT_TRUE(files.Files.empty());  // nothing is written until a save
}

TEST_F(PlayerProfileTest, SaveAllWritesTheSixRecordsUnderTheirKeys) {
    {
        PlayerProfile profile(provider);
        profile.Settings.SetLeftHand(true);
        profile.Analytics.SetWinCount(12);
        profile.Boosters.SetHintsCount(3);
        profile.Customization.SetCardBackStyle(static_cast<CardBackStyle>(40));
        profile.Difficulty.SetIsTryWinScreenOpenPopup(3);
        profile.Shop.SetCoinsCount(250);
        // Gaining focus must not save, so the changes above are still in memory only; the loss of
        // focus two lines down writes all six records.
        profile.OnApplicationFocusChanged(true);
        EXPECT_TRUE(files.Files.empty());
        profile.OnApplicationFocusChanged(false);
    }
    for (const char* key : {"player_settings", "player_analytics", "boosters_data", "customization_data",
                            "Difficulty_data", "Shop_data"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(files.IsExists(std::string("/save/") + key));
    }
    // A second profile loads from storage, which proves that the values went through the files and
    // not just through memory.
    PlayerProfile again(provider);
    EXPECT_TRUE(again.Settings.LeftHand());
    EXPECT_EQ(again.Analytics.WinCount(), 12);
    EXPECT_EQ(again.Boosters.HintsCount(), 3);
    EXPECT_EQ(static_cast<int>(again.Customization.CardBackStyle()), 40);
    // No line above sets this flag directly: `SetCardBackStyle` raises it, and it is saved with
    // the style.
    EXPECT_TRUE(again.Customization.Data().CardBackStyleChanged);
    EXPECT_EQ(again.Difficulty.IsTryWinScreenOpenPopup(), 3);
    EXPECT_EQ(again.Shop.CoinsCount(), 250);
}

// The raw records are stored through the provider, past the wrappers, so the negative values reach
// the profile's constructor, where `Validate` corrects them.
TEST_F(PlayerProfileTest, StoredCountersAreClampedWhenLoaded) {
    PlayerBoostersData boosters;
    boosters.HintsCount = -3;
    provider.SetValue("boosters_data", boosters);
    PlayerShopData shop;
    shop.CoinsCount = -5;
    shop.SpecialOfferBoughtDay = -7;
    provider.SetValue("Shop_data", shop);
    AnalyticsData analytics;
    analytics.Session = -2;
    analytics.DaysPlayedInARow = -4;
    provider.SetValue("player_analytics", analytics);

    PlayerProfile profile(provider);
    EXPECT_EQ(profile.Boosters.HintsCount(), 0);
    EXPECT_EQ(profile.Shop.CoinsCount(), 0);
    // The lower limit here is -1, not 0: the stored -7 becomes -1, while the coin count goes from
    // -5 to 0.
    EXPECT_EQ(profile.Shop.SpecialOfferBoughtDay(), -1);
    EXPECT_EQ(profile.Analytics.Session(), 0);
    // This counter is not clamped: -4 is loaded as it was stored.
    EXPECT_EQ(profile.Analytics.DaysPlayedInARow(), -4);
}

TEST_F(PlayerProfileTest, SettersRaiseTheirEventsOnlyOnChange) {
    PlayerProfile profile(provider);
    int tickets = 0;
    int drawModes = 0;
    const auto onZendeskTicketsShownChange = profile.Settings.OnZendeskTicketsShownChange.Subscribe([&] { ++tickets; });
    const auto onDrawModeChange = profile.Settings.OnDrawModeChange.Subscribe([&] { ++drawModes; });
    profile.Settings.SetZendeskTicketsShown(true);
    profile.Settings.SetZendeskTicketsShown(true);
    // Clearing is ignored: once shown, the flag stays true, and only the first of the three calls
    // raises the event.
    profile.Settings.SetZendeskTicketsShown(false);
    EXPECT_TRUE(profile.Settings.ZendeskTicketsShown());
    EXPECT_EQ(tickets, 1);
    // Draw1 is already the default, so storing it again is no change and raises nothing.
    profile.Settings.SetCurrentDrawMode(DrawMode::Draw1);
    EXPECT_EQ(drawModes, 0);
    profile.Settings.SetCurrentDrawMode(DrawMode::Draw3);
    EXPECT_EQ(drawModes, 1);

    profile.Customization.SetCardStyle(CardStyle::CardFace1);  // unchanged value
    // Unlike the events above, this flag records that a style was set at all, so setting the
    // current style still raises it.
    EXPECT_TRUE(profile.Customization.Data().CardStyleChanged);
}

TEST_F(PlayerProfileTest, MigrationReadsTheOldPerKeyPreferences) {
    struct Case {
        std::map<std::string, std::string> prefs;
        bool autoFD;
        bool needSendTimeEvent;
    };
    // A missing `quick_game` counts as 1, which turns AutoFD on; the 2 in the second case turns it
    // off. A missing `need_send_time_event` falls back to whether the session is 0: true in the
    // first case, false for session 4. A stored value wins over the session: 0 gives false at
    // session 0, and 7 gives true at session 3.
    const Case cases[] = {
        {{}, true, true},  // nothing stored: session 0
        {{{"quick_game", "2"}, {"number_session", "4"}}, false, false},
        {{{"quick_game", "1"}, {"need_send_time_event", "0"}}, true, false},
        {{{"number_session", "3"}, {"need_send_time_event", "7"}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefs.size());
        // Without this, the records saved by the previous case would make the migration return
        // early and the new preferences would not be read.
        files.Files.clear();
        prefs.Set(c.prefs);
        PlayerProfile profile(provider);
        profile.MigrateToSerializer();
        EXPECT_EQ(profile.Settings.AutoFD(), c.autoFD);
        EXPECT_EQ(profile.Analytics.NeedSendTimeEvent(), c.needSendTimeEvent);
        EXPECT_TRUE(files.IsExists("/save/player_settings"));
    }
}

TEST_F(PlayerProfileTest, MigrationMapsEveryOldKey) {
    // Values are mostly chosen to differ from the defaults and from each other, so a key read into
    // the wrong field shows up. `card_back_style` and the start flags for aces and face-ups are
    // left out on purpose, to check what a missing key gives.
    prefs.Set({{"zendesk_my_tickets_shown", "True"},
               {"autolock", "True"},
               {"vibration", "True"},
               {"sounds_enabled", "False"},
               {"left_hand_mode", "True"},
               {"no_more_moves_active", "False"},
               {"last_started_draw_mode", "1"},
               {"suits_mode", "4"},
               {"finished_deals_count", "11"},
               {"endless_mode_try_count", "2"},
               {"win_count", "7"},
               {"finished_games_count", "9"},
               {"level_attempts", "3"},
               {"game_number_open", "20"},
               {"number_session", "5"},
               {"time_m", "600"},
               {"days_played_in_a_row", "4"},
               {"last_day_played", "638000000000000000"},
               {"5_days_with_sessions_sent", "True"},
               {"first_day_session_sent", "True"},
               {"undo_count", "6"},
               {"hints_count", "8"},
               {"aces_booster_count", "1"},
               {"jokers_count_key", "2"},
               {"faces_up_booster_count", "3"},
               {"hints_and_undo_config_values_set", "True"},
               {"jokers_start_config_value_set", "True"},
               {"card_faces_style", "30"},
               {"background_style", "70"}});
    PlayerProfile profile(provider);
    profile.MigrateToSerializer();
    const auto& s = profile.Settings.Data();
    EXPECT_TRUE(s.ZendeskTicketsShown && s.AutoLock && s.Vibration && s.LeftHand);
    EXPECT_FALSE(s.Sound);
    EXPECT_FALSE(s.NoMoreMovesActive);
    EXPECT_EQ(s.CurrentDrawMode, 1);
    EXPECT_EQ(s.SuitsMode, 4);
    const auto& a = profile.Analytics.Data();
    EXPECT_EQ(a.FinishedDeals, 11);
    EXPECT_EQ(a.TryCount, 2);
    EXPECT_EQ(a.WinCount, 7);
    EXPECT_EQ(a.FinishCount, 9);
    EXPECT_EQ(a.LevelAttempts, 3);
    EXPECT_EQ(a.StartCount, 20);
    EXPECT_EQ(a.Session, 5);
    EXPECT_EQ(a.GameScreenTime, 600);
    EXPECT_EQ(a.DaysPlayedInARow, 4);
    // This value needs 64 bits; it is far above the largest 32-bit integer.
    EXPECT_EQ(a.LastDayPlayed, 638000000000000000LL);
    EXPECT_TRUE(a.DaysWithSessionSent && a.SecondDaySession);
    const auto& b = profile.Boosters.Data();
    EXPECT_EQ(b.UndoCount, 6);
    EXPECT_EQ(b.HintsCount, 8);
    EXPECT_EQ(b.AcesBoosterCount, 1);
    EXPECT_EQ(b.JokersBoosterCount, 2);
    EXPECT_EQ(b.FacesUpBoosterCount, 3);
    // `hints_and_undo_config_values_set` fills the first two flags, so the three are covered by
    // two old keys.
    EXPECT_TRUE(b.HintsStartValueSet && b.UndoesStartValueSet && b.JokersStartValueSet);
    EXPECT_FALSE(b.AcesStartValueSet || b.FaceUpStartValueSet);
    const auto& c = profile.Customization.Data();
    EXPECT_EQ(c.CardStyle, 30);
    EXPECT_EQ(c.BackgroundStyle, 70);
    // With no old card back stored, the CardBack17 default is taken, and its changed flag stays
    // false below.
    EXPECT_EQ(c.CardBackStyle, 170);
    EXPECT_TRUE(c.CardStyleChanged && c.BackgroundStyleChanged);
    EXPECT_FALSE(c.CardBackStyleChanged);
    // Keys that are absent are normal for the migration and must not be reported as errors.
    EXPECT_TRUE(reporter.Reports.empty());
}

TEST_F(PlayerProfileTest, ScoringModeDefaultFollowsTheNewLoopGroup) {
    PlayerProfile profile(provider);
    profile.PostInitMigrationToSerializer(true);
    EXPECT_EQ(profile.Settings.ScoringMode(), ETypeScore::HighScore);
    // The second call replaces the HighScore left by the first, as this migration does not stop at
    // an existing record.
    profile.PostInitMigrationToSerializer(false);
    EXPECT_EQ(profile.Settings.ScoringMode(), ETypeScore::Standard);
    // A stored mode wins over the group: 1 is read as Vegas although the new loop is on.
    prefs.Set("scoring_mode", "1");
    profile.PostInitMigrationToSerializer(true);
    EXPECT_EQ(profile.Settings.ScoringMode(), ETypeScore::Vegas);
}

TEST_F(PlayerProfileTest, FinishedDealsAreCountedInTheAnalyticsRecord) {
    PlayerProfile profile(provider);
    FinishedDealsProvider finished(profile);
    finished.Increase();
    finished.Increase();
    // The temporary profile reads the count from storage, so this fails if `Increase` changes
    // memory without saving.
    EXPECT_EQ(PlayerProfile(provider).Analytics.FinishedDeals(), 2);
    finished.SetFinishedDealsV300(40);
    EXPECT_EQ(PlayerProfile(provider).Analytics.FinishedDeals(), 40);
}

}  // namespace
}  // namespace Harrowdeck::Core::Data
