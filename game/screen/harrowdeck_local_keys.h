/*
 * Gives the code compile-time names for localization keys, so that screens don't repeat the
 * strings. A caller takes a constant, or asks for the key set of a high-score period and picks the
 * member for the place where it is shown, then looks the text up by that key. There is no state
 * and no lookup here: what comes back is a key, not text for the player.
 */
#pragma once
// HarrowdeckLocalKeys: the localization keys of the game screen, and the
// per-period high-score keys (game screen, win-screen title, game-screen
// animation).

#include <array>

#include "game/session/stages/high_score_period.h"

namespace Harrowdeck::GameScreen {

// All members are static, so no instance is needed. The pointers refer to string literals and stay
// valid for the whole run; compare keys by content, since equal texts need not share an address.
struct HarrowdeckLocalKeys {
    static constexpr const char* MainScreenTitle = "main_screen_title";
    static constexpr const char* TutorialVariablesStage = "tutorial_variables_stage";
    static constexpr const char* TutorialVariablesTime = "tutorial_variables_time";
    static constexpr const char* TutorialVariablesMoves = "tutorial_variables_moves";
    static constexpr const char* TutorialVariablesScore = "tutorial_variables_score";
    static constexpr const char* GameScreenDealDaily = "game_screen_deal_daily";
    static constexpr const char* GameScreenDealEvent = "game_screen_deal_event";
    static constexpr const char* GameScore = "game_score";
    static constexpr const char* GameIQ = "game_iq";
    static constexpr const char* GameMoves = "game_moves";
    static constexpr const char* GameTime = "game_time";
    // The hint layer test writes this key out as a literal, so a change here has to be made there
    // too.
    static constexpr const char* HintOpenCard = "hint_open_new_card";
    // A key can't be worked out from its constant's name: this one, HintAces and HintKings are
    // worded quite differently from their keys. Search for both when tracing a text.
    static constexpr const char* HintTurnBack = "hint_flip_stock";
    static constexpr const char* HintMove = "hint_move_x_of_y";
    static constexpr const char* HintAces = "hint_foundation_error";
    static constexpr const char* HintCardDescending = "hint_tableau_order";
    static constexpr const char* HintAlternatedSuits = "hint_red_and_black_suits";
    static constexpr const char* HintKings = "hint_empty_columns";
    static constexpr const char* HintFoundationAscending = "hint_foundation_piles_order";
    static constexpr const char* HintNoMoves = "hint_no_moves";
    static constexpr const char* HintJokerNotMovableToFoundations = "hint_joker_not_movable_to_foundations";
    static constexpr const char* HintJokerNotMovableByStack = "hint_joker_not_movable_by_stack";
    static constexpr const char* HintPutFreeCardOnJoker = "hint_put_free_card_on_joker";
    static constexpr const char* HintCantUndoMovesBeforeJoker = "hint_cant_undo_moves_before_joker";
    static constexpr const char* UndoDescription = "undo_description";
    static constexpr const char* HintOnlyOnePassWastePile = "hint_only_one_pass_waste_pile";
    static constexpr const char* NoMoreMovesJokerButton = "no_more_moves_joker_button";
    // Word breaks differ as well: "noads_tryagain_button" and "game_newgame" run words together
    // where other keys use underscores.
    static constexpr const char* NoAdsTryAgainButton = "noads_tryagain_button";
    static constexpr const char* GameNewGame = "game_newgame";
    static constexpr const char* DCSectionTitle = "dc_section_title";
    static constexpr const char* NoMovesPopupEventLevel = "no_moves_popup_event_level";
    // The prefix differs from NoMovesPopupEventLevel above, so the two keys are not variants that
    // could be built from one another.
    static constexpr const char* BrambleNoMovesPopupEventLevel = "ftc_game_over_popup_button_to_event";
    static constexpr const char* SecondChancePopupButtonFinish = "second_chance_popup_button_finish";
    static constexpr const char* DailyDeal = "daily_deal";
    static constexpr const char* SecondChancePopupCaption = "second_chance_popup_caption";
    static constexpr const char* DealNumber = "deal_number";
    static constexpr const char* GameScreenBoosterAcesUndoTooltip = "game_screen_booster_aces_undo_tooltip";
    static constexpr const char* GameScreenBoosterFaceUpUndoTooltip = "game_screen_booster_face_up_undo_tooltip";
    static constexpr const char* GameScreenBoosterAcesInactiveTooltip = "game_screen_booster_aces_inactive_tooltip";
    static constexpr const char* GameScreenBoosterFaceUpUsedTooltip = "game_screen_booster_face_up_used_tooltip";
    static constexpr const char* GameScreenBoosterFaceUpNoCardsTooltip = "game_screen_booster_face_up_no_cards_tooltip";
    static constexpr const char* GameScreenBoosterJokerInactiveTooltip = "game_screen_booster_joker_inactive_tooltip";
    static constexpr const char* GameScreenBoosterJokerDescr = "game_screen_booster_joker_descr";
    static constexpr const char* GameScreenBoosterAcesDescr = "game_screen_booster_aces_descr";
    static constexpr const char* GameScreenBoosterFaceUpDescr = "game_screen_booster_face_up_descr";
    static constexpr const char* GameScreenBoosterFaceUpTooltip = "game_screen_booster_face_up_tooltip";
    static constexpr const char* SettingsAppearanceCardback = "settings_appearance_cardback";
    static constexpr const char* SettingsAppearanceCardface = "settings_appearance_cardface";
    static constexpr const char* WinScreenRewardProgressCounter = "win_screen_reward_progress_counter";
    static constexpr const char* GameScreenRewardProgressToastCounter = "game_screen_reward_progress_toast_counter";
    static constexpr const char* GameResultLabelNewBestScore = "game_result_label_newbestscore";

    // Filled by position in TargetHighscoreKeys. The three members share one type, so reordering
    // them would compile and quietly swap the texts.
    struct TargetHighscoreKey {
        const char* GameScreen;
        const char* WinScreenTitle;
        const char* GameScreenAnimation;
    };
    // The keys of a high-score period; AllTime's for a value outside the four periods.
    [[nodiscard]] static TargetHighscoreKey TargetHighscoreKeys(Session::HighScorePeriod period) {
        // Returns the set by value; copying it copies three pointers and no text.
        switch (period) {
            // Day's keys end in "today", unlike week and month, so the suffix can't be made from
            // the period's name.
            case Session::HighScorePeriod::Day:
                return {"game_screen_best_score_today", "win_screen_title_best_score_today",
                        "game_screen_animation_best_score_today"};
            case Session::HighScorePeriod::Week:
                return {"game_screen_best_score_week", "win_screen_title_best_score_week",
                        "game_screen_animation_best_score_week"};
            case Session::HighScorePeriod::Month:
                return {"game_screen_best_score_month", "win_screen_title_best_score_month",
                        "game_screen_animation_best_score_month"};
            // AllTime has no case of its own and lands here, which also gives every value a
            // return. A period added to the enum would take the all-time texts without any
            // complaint from this switch until it gets a case.
            default:
                return {"game_screen_best_score_all_time", "win_screen_title_best_score_all_time",
                        "game_screen_animation_best_score_all_time"};
        }
    }
};

}  // namespace Harrowdeck::GameScreen
