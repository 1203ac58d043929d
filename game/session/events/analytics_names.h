/*
 * Gives the event code its fixed texts as compile-time constants, so a send method names a
 * constant instead of repeating a literal. In the game events a text from the first struct becomes
 * the event's name, and texts from the second become the keys under which values are added. The
 * last two structs hold values rather than keys. Nothing here has state, and the static constexpr
 * members can be used without an object. The texts go out as they stand, so editing one changes
 * what the receiving side sees, while renaming a C++ member changes nothing there.
 */
#pragma once
// The analytics vocabulary of the game: event names and parameter keys,
// error sources and the placements from which games are started.

namespace Harrowdeck::Events {

// The names of the events the hub sends.
struct EventNames {
    // The texts share no common prefix: many start with g_, but sub_screen_action,
    // got_game_currency and day1session do not. Code that picks out events by prefix would miss
    // those. The milestone events have no constant here, as SendSolvedAnyDeal, SendEveryGame and
    // SendTime build their names from a number, such as solved10 or every5game.
    static constexpr const char* Screen = "g_screen";
    static constexpr const char* ScreenAction = "g_screen_action";
    static constexpr const char* AlertDisplay = "g_alert_display";
    static constexpr const char* AlertAction = "g_alert_action";
    static constexpr const char* SettingsDisplay = "g_settings_display";
    static constexpr const char* SettingsAction = "g_settings_action";
    static constexpr const char* SubScreenAction = "sub_screen_action";
    static constexpr const char* SubScreenResult = "sub_screen_result";
    static constexpr const char* WinScreenShown = "g_win_screen_shown";
    static constexpr const char* WinScreenAction = "g_win_screen_action";
    static constexpr const char* TutorialDisplay = "g_tutorial_display";
    static constexpr const char* TutorialAction = "g_tutorial_action";
    static constexpr const char* TutorialFinish = "g_tutorial_finish";
    static constexpr const char* HintUse = "g_hint_use";
    static constexpr const char* HintAdd = "g_hint_add";
    static constexpr const char* GotGameCurrency = "got_game_currency";
    static constexpr const char* GotGameCurrencyRewarded = "got_game_currency_rewarded";
    static constexpr const char* SpentGameCurrency = "spent_game_currency";
    static constexpr const char* InappScreenResult = "inapp_screen_result";
    static constexpr const char* GameStart = "g_game_start";
    // Pairs with g_game_quit: the quit stores a time stamp, and this event reports the seconds
    // that have passed since it.
    static constexpr const char* GameContinue = "g_game_continue";
    static constexpr const char* GameQuit = "g_game_quit";
    static constexpr const char* GameFinish = "g_game_finish";
    static constexpr const char* GameMessage = "g_game_message";
    // Reports a step inside a game, told apart by sublevel_id, so one game can send it several
    // times.
    static constexpr const char* StageFinish = "g_stage_finish";
    static constexpr const char* SegmentGet = "g_segment_get";
    static constexpr const char* DcWinScreen = "dc_win_screen";
    static constexpr const char* HandledException = "game_handled_exception";
    // Sent without parameters, and only while the session counter is exactly 1.
    static constexpr const char* StartSession1 = "start_session_1";
    static constexpr const char* SessionNearest2days = "session_nearest2days";
    static constexpr const char* Day1session = "day1session";
    static constexpr const char* Day2session = "day2session";
    static constexpr const char* Days5Session1Each = "days5_session1_each";
};

// The parameter keys of the hub's events.
struct EventParams {
    static constexpr const char* SessionId = "session_id";
    static constexpr const char* Screen = "screen";
    // In the game events this is the place the game was started from, copied from the game object,
    // not the screen open at the time of sending.
    static constexpr const char* Placement = "placement";
    static constexpr const char* Number = "number";
    static constexpr const char* Type = "type";
    static constexpr const char* Action = "action";
    // Carries the level number in the game events, which is -1 in a game description that was
    // never filled in. For g_stage_finish it is whatever id the caller passes.
    static constexpr const char* ContentId = "content_id";
    static constexpr const char* GameNumberOpen = "game_number_open";
    static constexpr const char* GameNumberComplete = "game_number_complete";
    static constexpr const char* Mode = "mode";
    static constexpr const char* Segment = "segment";
    // The meaning depends on the event: played seconds in g_game_quit and g_game_finish, but
    // seconds since the last quit in g_game_continue. The two must not be summed together.
    static constexpr const char* Time1s = "time_1s";
    // A count of used hints in the quit and finish events. The same text also serves as a value,
    // in HintTypes and BoosterTypes.
    static constexpr const char* Hint = "hint";
    static constexpr const char* SolveShow = "solve_show";
    static constexpr const char* SolvePressed = "solve_pressed";
    static constexpr const char* NoMoreMovesShow = "no_more_moves_show";
    static constexpr const char* Score = "score";
    static constexpr const char* Status = "status";
    static constexpr const char* Reason = "reason";
    static constexpr const char* BoosterJoker = "booster_joker";
    static constexpr const char* ModeId = "mode_id";
    static constexpr const char* Response = "response";
    // Added to g_game_finish only in high score mode, together with try_num; in other modes both
    // keys are absent rather than zero.
    static constexpr const char* Progress = "progress";
    static constexpr const char* TryNum = "try_num";
    // In g_game_finish this holds a total score, not a flag, and it is left out when the game was
    // won.
    static constexpr const char* NewHighscore = "new_highscore";
    static constexpr const char* CardBackId = "card_back_id";
    static constexpr const char* CardFaceId = "card_face_id";
    static constexpr const char* BackgroundId = "background_id";
    // For dc_win_screen the value is text, and it is empty when no source for the daily level id
    // is set.
    static constexpr const char* LevelId = "level_id";
    static constexpr const char* SublevelId = "sublevel_id";
    // Holds the formatted scoring mode in the start, continue, quit and finish events, but the
    // fixed text deck in g_stage_finish.
    static constexpr const char* ContentType = "content_type";
    // The name of the draw mode, also in g_segment_get.
    static constexpr const char* Category = "category";
    static constexpr const char* BoosterUndo = "booster_undo";
    static constexpr const char* Result = "result";
    static constexpr const char* BestScoreScroll = "best_score_scroll";
    static constexpr const char* StatisticScroll = "statistic_scroll";
    static constexpr const char* Source = "source";
    static constexpr const char* Module = "module";
    // In g_game_finish the four best score keys hold 1 or 0, telling whether the record of that
    // period was beaten, not the record itself.
    static constexpr const char* BestScore = "best_score";
    static constexpr const char* BestScoreDaily = "best_score_daily";
    static constexpr const char* BestScoreWeekly = "best_score_weekly";
    static constexpr const char* BestScoreMonthly = "best_score_monthly";
    static constexpr const char* Object = "object";
    static constexpr const char* Message = "message";
    static constexpr const char* Moves = "moves";
    static constexpr const char* BoosterAce = "booster_ace";
    static constexpr const char* BoosterFaceUp = "booster_face_up";
    static constexpr const char* TapColumnNumber = "tap_column_number";
    static constexpr const char* TapCardsCount = "tap_cards_count";
    static constexpr const char* Volume = "volume";
    static constexpr const char* RewardedBooster = "rewarded_booster";
    // Segments count from 0 in the code and from 1 in the event, so segment 0 is sent as 1.
    static constexpr const char* NewSeg = "new_seg";
    // Sent as text, unlike new_seg, so that having no earlier segment can be shown as an empty
    // value.
    static constexpr const char* OldSeg = "old_seg";
    static constexpr const char* RecalcCount = "recalc_count";
    static constexpr const char* Difficulty = "difficulty";
    static constexpr const char* CoinsVolume = "coins_volume";
    static constexpr const char* CoinsGet = "coins_get";
    static constexpr const char* PlayerType = "player_type";
    static constexpr const char* CoinsSpent = "coins_spent";
    static constexpr const char* Restore = "restore";
    static constexpr const char* ErrorCode = "error_code";
    static constexpr const char* ErrorMessage = "error_message";
};

// Values that name where an error or a score notice comes from. The text of NewHighscore equals
// the key EventParams::NewHighscore, so a text search for it finds both uses.
struct ErrorSources {
    static constexpr const char* ErrorSourceConfig = "config";
    static constexpr const char* SerializationError = "serialization";
    static constexpr const char* DeserializationError = "deserialization";
    static constexpr const char* ErrorSavedData = "saved_data";
    static constexpr const char* ErrorDataLoad = "data_load";
    static constexpr const char* NoHighscore = "no_highscore";
    static constexpr const char* NewHighscore = "new_highscore";
    static constexpr const char* ErrorModuleGame = "game";
};

// Texts for the placement parameter. DescribeGame copies the game's stored placement into the
// description, and AddGameHead sends it with the start, continue, quit and finish events, so one
// game keeps its starting place through all of them. Member names and texts differ in places:
// LiveOpsActionSheet is liveops_progressbar and PreparationActionSheet is action_sheet_restart, so
// look up the constant rather than guessing the text.
struct GameStartPlacements {
    static constexpr const char* MainScreenNewGame = "main_screen_new_game";
    static constexpr const char* MainScreenContinue = "main_screen_continue";
    static constexpr const char* DailyChallengeBanner = "daily_challenge_banner";
    static constexpr const char* DailyChallengeCalendar = "daily_challenge_calendar";
    static constexpr const char* Event = "event";
    static constexpr const char* PreparationEvent = "event_preparation";
    static constexpr const char* BrambleEvent = "bramble_run";
    static constexpr const char* StoryBookEvent = "storybook";
    static constexpr const char* WinScreenNew = "winscreen_new";
    static constexpr const char* WinScreenRestart = "winscreen_restart";
    static constexpr const char* NoMoreMovesNew = "nomoremoves_new";
    static constexpr const char* NoMoreMovesRestart = "nomoremoves_restart";
    static constexpr const char* JokerNew = "joker_new";
    static constexpr const char* PopupRestart = "popup_restart";
    static constexpr const char* VegasResetNew = "vegas_reset_new";
    static constexpr const char* NoHighscoreScreen = "no_highscore_screen";
    static constexpr const char* NewHighscoreScreen = "new_highscore_screen";
    static constexpr const char* PreviousStage = "previous_stage";
    static constexpr const char* SettingsSuits = "settings_suits";
    static constexpr const char* TournamentsNew = "tournaments_new";
    // The one placement in capitals; comparisons of these texts are case-sensitive.
    static constexpr const char* Debug = "DEBUG";
    static constexpr const char* LiveOpsActionSheet = "liveops_progressbar";
    static constexpr const char* PreparationActionSheet = "action_sheet_restart";
    static constexpr const char* FirstLaunch = "first_launch";
    // Used by the tutorial when it is skipped back to a new run.
    static constexpr const char* MainScreen = "main_screen";
};

}  // namespace Harrowdeck::Events
