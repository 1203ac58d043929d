#pragma once
// The analytics vocabulary of the game: error sources and the placements
// from which games are started.

namespace Harrowdeck::Events {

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
    static constexpr const char* Debug = "DEBUG";
    static constexpr const char* LiveOpsActionSheet = "liveops_progressbar";
    static constexpr const char* PreparationActionSheet = "action_sheet_restart";
    static constexpr const char* FirstLaunch = "first_launch";
    // Used by the tutorial when it is skipped back to a new run.
    static constexpr const char* MainScreen = "main_screen";
};

}  // namespace Harrowdeck::Events
