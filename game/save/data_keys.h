/*
 * Keeps the key texts as compile-time views and declares builders for the keys with a runtime
 * part; nothing here touches a store. A value is found again just under the exact text it was
 * saved with, so the texts, with their spelling and case, have to stay as they are, while the C++
 * names can change freely. The compiler does not notice two constants with equal text, so a new
 * text has to be compared with the existing ones. A std::string_view does not turn into a
 * std::string by itself, so callers of a store with string keys convert it explicitly.
 */
#pragma once
// The names of the game's storage keys. Most were one-value preference keys
// of older versions that the save migrations read once; several are still
// written today.

#include <string>
#include <string_view>

namespace Harrowdeck::Core::Data {

// GetBoosterTutorialKey puts the name, not the number, into the key. A new value needs its own
// case there, or it shares the key of None.
enum class BoosterTutorialType : int { None = 0, Joker = 1, Aces = 2, FaceUp = 3 };

struct DataKeys {
    // Game counters and statistics.
    static constexpr std::string_view KEY_STARTED_LEVELS_COUNT = "game_number_open";
    static constexpr std::string_view KEY_SAVE_WIN_COUNT = "win_count";
    static constexpr std::string_view KEY_TIME_M_COUNT = "time_m";
    static constexpr std::string_view KEY_FINISHED_GAMES_COUNT = "finished_games_count";
    static constexpr std::string_view KEY_NUMBER_SESSION = "number_session";
    static constexpr std::string_view LEVEL_ATTEMPTS_KEY = "level_attempts";
    static constexpr std::string_view ENDLESS_MODE_TRY_COUNT = "endless_mode_try_count";
    // Separate from "finished_games_count" above; the two counters do not stand in for each other.
    static constexpr std::string_view KEY_FINISHED_DEALS_COUNT = "finished_deals_count";
    static constexpr std::string_view NEED_SEND_TIME_EVENT = "need_send_time_event";
    static constexpr std::string_view GAME_FINISHED_KEY = "game_finished";
    // Scoring and modes.
    static constexpr std::string_view CURRENT_SCORE_KEY = "current_score";
    static constexpr std::string_view KEY_MODE = "scoring_mode";
    // Extends the text of KEY_MODE but is a key of its own: writing one leaves the other as it
    // was.
    static constexpr std::string_view KEY_MODE_RELAUNCH = "scoring_mode_relaunch";
    // The text has a double m, unlike "count_cumulative" below. Respelling it would name a
    // different key and lose sight of the saved value.
    static constexpr std::string_view KEY_VEGAS_CUMULATIVE = "vegas_cummulative_relaunch";
    static constexpr std::string_view COUNT_CUMULATIVE = "count_cumulative";
    static constexpr std::string_view DRAW_MODE = "draw_mode";
    // The text says "last_started", so searching saved data for the constant's name finds nothing;
    // DRAW_MODE above is a different key.
    static constexpr std::string_view CURRENT_DRAW_MODE = "last_started_draw_mode";
    static constexpr std::string_view SUITS_MODE = "suits_mode";
    static constexpr std::string_view DRAW_MODE_RELAUNCH = "draw_mode_relaunch";
    static constexpr std::string_view CURRENT_RECYCLE_WASTE_COUNT = "current_recycle_waste_count";
    // Not the same key as "current_score" above.
    static constexpr std::string_view CurrentLevelScore = "current_level_score";
    // High-score mode.
    static constexpr std::string_view CURRENT_STAGE_KEY = "current_stage";
    static constexpr std::string_view HIGHSCORE_KEY = "highscore";
    // Differs from HIGHSCORE_KEY in more than style: this one is "highscore_score_save", that one
    // "highscore". Mixing them up compiles and reads another value.
    static constexpr std::string_view HighScoreKey = "highscore_score_save";
    static constexpr std::string_view HighScoreCurrentDrawMode = "highscore_drawmode";
    // Spelled "suitesmode" in one word, whereas the general key is "suits_mode"; neither can be
    // derived from the other.
    static constexpr std::string_view HighScoreCurrentSuitsMode = "highscore_suitesmode";
    static constexpr std::string_view HIGHSCORE_JOKER_USED_KEY = "highscore_joker_used";
    static constexpr std::string_view HIDE_VARIABLES2_MULTIPLIERS_KEY = "hide_variables2_multipliers";
    // Settings.
    static constexpr std::string_view KEY_VIBRATION = "vibration";
    static constexpr std::string_view KEY_AUTOLOCK = "autolock";
    static constexpr std::string_view KEY_LEFT_HAND_MODE = "left_hand_mode";
    static constexpr std::string_view KEY_QUICKGAME = "quick_game";
    static constexpr std::string_view NO_MORE_MOVES_ACTIVE = "no_more_moves_active";
    static constexpr std::string_view SOUNDS_ENABLED_KEY = "sounds_enabled";
    static constexpr std::string_view ZENDESK_MY_TICKETS_SHOWN = "zendesk_my_tickets_shown";
    static constexpr std::string_view ShowStatsInGame = "show_stats_in_game";
    // Customization.
    static constexpr std::string_view CARD_FACES_STYLE = "card_faces_style";
    static constexpr std::string_view CARD_BACK_STYLE = "card_back_style";
    static constexpr std::string_view BACKGROUND_STYLE = "background_style";
    // Boosters.
    static constexpr std::string_view UNDO_COUNT_KEY = "undo_count";
    static constexpr std::string_view HINTS_COUNT_KEY = "hints_count";
    static constexpr std::string_view ACES_BOOSTER_COUNT_KEY = "aces_booster_count";
    static constexpr std::string_view FACES_UP_BOOSTER_COUNT_KEY = "faces_up_booster_count";
    // The "_key" ending belongs to the stored text, unlike in the other booster counts.
    static constexpr std::string_view JOKERS_COUNT_KEY = "jokers_count_key";
    // One flag covers both hints and undo, and its text ends in "values_set"; the three flags
    // below cover one booster each and end in "value_set".
    static constexpr std::string_view HINTS_AND_UNDO_CONFIG_VALUE_SET = "hints_and_undo_config_values_set";
    static constexpr std::string_view JOKERS_START_CONFIG_VALUE_SET = "jokers_start_config_value_set";
    static constexpr std::string_view ACES_START_CONFIG_VALUE_SET = "aces_start_config_value_set";
    static constexpr std::string_view FACEUPS_START_CONFIG_VALUE_SET = "faceups_start_config_value_set";
    // Tutorials.
    static constexpr std::string_view KEY_LAST_VERSION_TUTORIAL = "last_version_tutorial";
    static constexpr std::string_view IS_TUTORIAL_COMPLETED = "is_tutorial_completed";
    static constexpr std::string_view IS_VARIABLES2_TUTORIAL_COMPLETED = "is_variables2_tutorial_completed";
    // Not a complete key: GetBoosterTutorialKey appends the booster's name directly, so the
    // closing underscore is the separator.
    static constexpr std::string_view BOOSTER_TUTORIAL_COMPLETED_PREFIX = "booster_tutorial_completed_";
    // App, features and migrations.
    static constexpr std::string_view INSTALLED_VERSION = "installed_version";
    static constexpr std::string_view GameDBCopied = "game_db_copied";
    // Capitals are part of this text, and "dailychallenge_migrationstate" would be another key.
    static constexpr std::string_view DailychallengeMigrationstate = "DailyChallenge_MigrationState";
    static constexpr std::string_view SecondsSinceGamescene = "seconds_since_gamescene";
    static constexpr std::string_view ActiveDailyDate = "active_daily_date";
    static constexpr std::string_view FirstLiveOpsSegmentPassed = "first_live_ops_segment_passed";
    static constexpr std::string_view TournamentBannerID = "tournament_banner_id";
    static constexpr std::string_view LiveOpsBannerID = "live_ops_banner_id";
    static constexpr std::string_view AdaptivediffIndex = "adaptivediff_index";
    static constexpr std::string_view AdaptivediffRecalc = "adaptivediff_recalc";

    // The app's version text followed by "_dcFirstDateMigrated": the
    // once-per-version flag of the daily challenge's first-month adjustment.
    // Fixed on first use for the life of the process; `appVersion` counts
    // only on that first call (later callers may pass anything).
    static const std::string& Dcfirstdatemigrated(std::string_view appVersion);
    // Builds the text anew from its argument on each call. For "1.0" and then "1.1" it gives two
    // different keys, where Dcfirstdatemigrated returns the one for "1.0" both times.
    static std::string DcfirstdatemigratedFor(std::string_view appVersion);

    // screenId + "_openings_number".
    static std::string GetScreenOpeningsNumberKey(std::string_view screenId);
    // "booster_tutorial_completed_" + the value's name ("...Joker").
    static std::string GetBoosterTutorialKey(BoosterTutorialType type);
};

}  // namespace Harrowdeck::Core::Data
