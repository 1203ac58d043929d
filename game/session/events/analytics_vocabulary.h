/*
 * Fixes the values that callers hand over for parameters such as action, type and sub-level,
 * grouped by the kind of call they belong to. The groups are plain constants without state, apart
 * from one small function that turns a tutorial step number into a screen text. Several groups
 * contain the same text, or nearly the same text for a related thing, so the group has to be
 * chosen by the parameter being filled. The compiler can't catch a mix-up, because the constants
 * all have the same type.
 */
#pragma once
// The words the screens, boosters and shop pass to the analytics hub as
// actions, types and placements, so that every caller sends the same text.

#include <cstdint>
#include <string>

namespace Harrowdeck::Events {

// Actions of popups and buttons.
struct PopupActions {
    // This text differs from the placements daily_challenge_banner and daily_challenge_calendar,
    // which tell where a game was started; this one tells what was pressed.
    static constexpr const char* DailyChallenge = "daily_challenge";
    static constexpr const char* StartNewGame = "start_new_game";
    static constexpr const char* RestartThisGame = "restart_this_game";
    static constexpr const char* Cancel = "cancel";
    static constexpr const char* PlayWithJoker = "play_with_joker";
    static constexpr const char* Restart = "restart";
    static constexpr const char* Close = "close";
    static constexpr const char* NewGame = "new_game";
    static constexpr const char* Continue = "continue";
    static constexpr const char* Claim = "claim";
    // Not the same text as BrambleToMain below, which is main_screen, so the two can't stand in
    // for each other.
    static constexpr const char* Main = "main";
    // Followed by the style's id.
    static constexpr const char* StylePrefix = "style_";
    static constexpr const char* ToResults = "to_results";
    static constexpr const char* BuyItem = "buy_item";
    static constexpr const char* TryNow = "try_now";
    static constexpr const char* TryLater = "try_later";
    static constexpr const char* BrambleToMain = "main_screen";
    static constexpr const char* BrambleToEvent = "event";
    // Joker, Undo and Hint have the same texts as in HintTypes and BoosterTypes, but here they are
    // values of an action.
    static constexpr const char* Joker = "joker";
    static constexpr const char* Undo = "undo";
    static constexpr const char* Hint = "hint";
    static constexpr const char* Rewarded = "rewarded";
    static constexpr const char* DoubleCoinsPopupName = "double_coins_popup";
    static constexpr const char* CoinBalance = "coin_balance";
};

// The `action` of "g_settings_action" and of the settings screens' screen actions.
struct SettingsActions {
    // Switches have one text per state, so the new state is part of the action and needs no extra
    // parameter. The caller has to pick the text after deciding which state the switch ends in.
    static constexpr const char* SoundEffectsOn = "sound_effects_on";
    static constexpr const char* SoundEffectsOff = "sound_effects_off";
    static constexpr const char* OptAbout = "opt_about";
    static constexpr const char* OptionalSettings = "optional_settings";
    // The entries with simpleMenu_ and settingsMenu_ mix upper and lower case, unlike the rest of
    // the group. The case is part of the value and has to be kept.
    static constexpr const char* Terms = "simpleMenu_terms";
    static constexpr const char* Policy = "simpleMenu_policy";
    static constexpr const char* AboutLicense = "about_license";
    static constexpr const char* Settings = "simpleMenu_settings";
    static constexpr const char* Site = "simpleMenu_site";
    static constexpr const char* More = "simpleMenu_more";
    static constexpr const char* PrivacyRights = "settingsMenu_privacyRights";
    static constexpr const char* PrivacyPreferences = "settingsMenu_privacyPreferenses";
    static constexpr const char* Facebook = "simpleMenu_Facebook";
    static constexpr const char* PrankOn = "prank_on";
    static constexpr const char* PrankOff = "prank_off";
    static constexpr const char* Help = "simpleMenu_help";
    // Has separate on and off texts, while DrawMode further down is one text that doesn't tell
    // which mode was chosen.
    static constexpr const char* Draw3On = "draw3_on";
    static constexpr const char* Draw3Off = "draw3_off";
    static constexpr const char* VegasOn = "vegas_on";
    static constexpr const char* VegasOff = "vegas_off";
    static constexpr const char* VibrationOn = "vibration_on";
    static constexpr const char* VibrationOff = "vibration_off";
    static constexpr const char* AutolockOn = "autolock_on";
    static constexpr const char* AutolockOff = "autolock_off";
    static constexpr const char* LeftHandOn = "lefthand_on";
    static constexpr const char* LeftHandOff = "lefthand_off";
    static constexpr const char* AutoFoundationOn = "autofoundation_on";
    static constexpr const char* AutoFoundationOff = "autofoundation_off";
    static constexpr const char* Tutorial = "simpleMenu_tutorial";
    // The number in the text is the count of suits; there are entries for 1, 2 and 4, and none for
    // 3.
    static constexpr const char* Suits1Selected = "suits_1_selected";
    static constexpr const char* Suits2Selected = "suits_2_selected";
    static constexpr const char* Suits4Selected = "suits_4_selected";
    static constexpr const char* BigFontOn = "big_font_on";
    static constexpr const char* BigFontOff = "big_font_off";
    static constexpr const char* Done = "done";
    static constexpr const char* Back = "back";
    static constexpr const char* MyTickets = "my_tickets";
    static constexpr const char* Awards = "awards";
    static constexpr const char* Statistics = "statistics";
    static constexpr const char* DrawMode = "draw_mode";
    // The same text as GameStartPlacements::SettingsSuits, here as an action and there as the
    // place a game starts from.
    static constexpr const char* SettingsSuits = "settings_suits";
    static constexpr const char* ScoringMode = "scoring_mode";
    static constexpr const char* AnimatedScoringOn = "animated_scoring_on";
    static constexpr const char* AnimatedScoringOff = "animated_scoring_off";
};

// Continue and NewGame repeat texts of PopupActions, so only the event name tells a win screen
// press from a popup press.
struct WinScreenActions {
    static constexpr const char* Continue = "continue";
    static constexpr const char* SeeAll = "see_all";
    static constexpr const char* NewGame = "new_game";
    static constexpr const char* MainScreen = "main_screen";
};

// The screens of the booster tutorial's steps.
struct TutorialBoosterScreen {
    // 0 the joker step, 1 the aces step, 2 the face-up step; any other
    // number gives the empty text.
    [[nodiscard]] static std::string GetScreenByNumber(std::int32_t number) {
        // The literals are turned into std::string on return, so the caller owns its copy. Step 1,
        // for example, gives tutorial_step_aces.
        switch (number) {
            case 0:
                return "tutorial_step_joker";
            case 1:
                return "tutorial_step_aces";
            case 2:
                return "tutorial_step_faceup";
            default:
                // The braces build an empty std::string, so negative numbers and numbers above 2
                // give a valid value instead of an error. A new step needs its own case above, or
                // it ends up here.
                return {};
        }
    }
};

// The `type` of the hint-use and hint-gain events.
struct HintTypes {
    static constexpr const char* Hint = "hint";
    static constexpr const char* Undo = "undo";
    static constexpr const char* Joker = "joker";
    // Singular here, but aces in BoosterTypes.
    static constexpr const char* Ace = "ace";
    // Written with an underscore here, but as faceup in BoosterTypes and in the tutorial screen
    // text. Passing a constant from the wrong group would split the data for one booster over two
    // values.
    static constexpr const char* FaceUp = "face_up";
};

// The booster names of the booster buttons and the booster tutorial.
struct BoosterTypes {
    static constexpr const char* Joker = "joker";
    static constexpr const char* Hint = "hint";
    static constexpr const char* Undo = "undo";
    static constexpr const char* Ace = "aces";
    static constexpr const char* FaceUps = "faceup";
};

// Tells the tutorials apart by one word each; the step screens of the booster tutorial come from
// TutorialBoosterScreen.
struct TutorialType {
    static constexpr const char* Main = "main";
    static constexpr const char* Variables = "variables";
    static constexpr const char* Boosters = "boosters";
};

// Two outcomes only, with no text for a cancelled or pending request.
struct ResponseTypes {
    static constexpr const char* Success = "success";
    static constexpr const char* Failed = "failed";
};

// Has a third value besides win and lose, so a game without a result need not be counted as a
// loss.
struct WinStatus {
    static constexpr const char* Win = "win";
    static constexpr const char* Lose = "lose";
    static constexpr const char* NoResults = "no_results";
};

// Both variables_ texts end in a suffix that tells them apart, so matching on the common beginning
// would merge them.
struct AnalyticsScoreMode {
    static constexpr const char* Highscore = "highscore";
    static constexpr const char* VariablesLesspnt = "variables_lesspnt";
    static constexpr const char* VariablesMorepnt = "variables_morepnt";
};

// The sub-level ids of "g_stage_finish" that the card mover passes.
struct SublevelId {
    // SendStageFinish takes the sub-level as a plain string and sends it unchecked, so using these
    // constants is what keeps the values uniform.
    static constexpr const char* SevenHome = "seven_home";
    static constexpr const char* KingHome = "king_home";
    static constexpr const char* Waste = "waste";
    static constexpr const char* AnyCardHome = "any_card_home";
};

}  // namespace Harrowdeck::Events
