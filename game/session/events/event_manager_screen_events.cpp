// The hub's events of screens, win screens, tutorial panels, boosters,
// coins and purchases.

#include <string>

#include "game/session/events/analytics_names.h"
#include "game/session/events/analytics_vocabulary.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/app_services.h"
#include "game/session/ports/player_profile.h"

namespace Harrowdeck::Events {

using Session::AnalyticsEvent;
using Session::GameMode;

namespace {

// Gives the text that SendHintAdd puts in the Reason parameter. The switch has no default, so a
// newly added reason gets its own text only once a case is added here.
std::string ReasonName(GotHintReason reason) {
    switch (reason) {
        case GotHintReason::ad:
            return "ad";
        case GotHintReason::free:
            return "free";
        case GotHintReason::cross_promo:
            return "cross_promo";
        case GotHintReason::no_fill:
            return "no_fill";
        case GotHintReason::inapp:
            return "inapp";
        case GotHintReason::coins:
            return "coins";
        case GotHintReason::config:
            return "config";
    }
    // Reached by a value without a case, which is then sent as its number: a reason holding 42
    // becomes "42", so the parameter is still filled.
    return std::to_string(static_cast<std::int32_t>(reason));
}

// Does for SendGotGameCoins what ReasonName does for hints, with the same number as fallback. The
// value none is sent as the text "none", not left out.
std::string CurrencyTypeName(GotCurrencyType type) {
    switch (type) {
        case GotCurrencyType::none:
            return "none";
        case GotCurrencyType::game_finish:
            return "game_finish";
        case GotCurrencyType::daily_bonus:
            return "daily_bonus";
        case GotCurrencyType::inapp:
            return "inapp";
        case GotCurrencyType::rewarded:
            return "rewarded";
        case GotCurrencyType::config:
            return "config";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace

void EventManagerHarrowdeck::SendScreenDisplay(const std::string& screenId,
                                               const std::optional<std::string>& placement) {
    // Nothing is sent without a placement or when a screen names itself as its placement: "shop"
    // from "menu" goes out, "shop" from "shop" does not. The has_value test has to come first,
    // because reading an empty optional is undefined.
    if (!placement.has_value() || *placement == screenId) return;
    AnalyticsEvent event{EventNames::Screen, {}};
    event.Add(EventParams::Screen, screenId).Add(EventParams::Placement, *placement);
    Send(event);
}

// The screen id travels as Placement here, while SendScreenDisplay sends it as Screen.
void EventManagerHarrowdeck::SendScreenAction(const std::string& screenId, const std::string& action) {
    AnalyticsEvent event{EventNames::ScreenAction, {}};
    event.Add(EventParams::Action, action).Add(EventParams::Placement, screenId);
    // Only the game screen gets the game block. CurrentGame may be unset, so it is tested before
    // the call, and the optional it returns may be empty as well; in both cases the action still
    // goes out, just without the block.
    if (screenId == "game_screen" && _services.CurrentGame) {
        if (const auto game = _services.CurrentGame()) AddGameBlock(event, *game);
    }
    Send(event);
}

// Sends the same event name as SendScreenAction, with the offer id as Type. The game block is not
// added here, even when the screen id is "game_screen".
void EventManagerHarrowdeck::SendScreenActionOffer(const std::string& screenId, const std::string& action,
                                                   const std::string& offerId) {
    AnalyticsEvent event{EventNames::ScreenAction, {}};
    event.Add(EventParams::Action, action).Add(EventParams::Placement, screenId).Add(EventParams::Type, offerId);
    Send(event);
}

// The mode is the caller's own text and goes under ModeId unchanged; it does not pass through
// GetModeStr as the GameMode values do.
void EventManagerHarrowdeck::SendScreenActionCustomization(const std::string& screenId, const std::string& action,
                                                           const std::string& mode) {
    AnalyticsEvent event{EventNames::ScreenAction, {}};
    event.Add(EventParams::Action, action).Add(EventParams::ModeId, mode).Add(EventParams::Placement, screenId);
    Send(event);
}

// Describes the game handed in and does not ask CurrentGame, so the caller decides which game the
// event is about. The action and placement are fixed texts.
void EventManagerHarrowdeck::SendScreenActionWasteTrigger(const AnalyticsGameInfo& game) {
    AnalyticsEvent event{EventNames::ScreenAction, {}};
    event.Add(EventParams::Action, std::string("waste"))
        .Add(EventParams::Placement, std::string("game_screen"))
        .Add(EventParams::ContentId, game.LevelNumber)
        .Add(EventParams::GameNumberOpen, StartCount())
        .Add(EventParams::GameNumberComplete, FinishCount())
        .Add(EventParams::Category, Session::DrawModeName(game.Draw))
        .Add(EventParams::Mode, GetModeStr(game.Mode))
        .Add(EventParams::ContentType, FormatScoringModeForAnalytics(game.ScoreMode, game.Mode));
    // The try number and the current stage are added for high score games only; in other modes
    // both keys are absent from the event.
    if (game.Mode == GameMode::HighScore)
        event.Add(EventParams::TryNum, TryCountValue()).Add(EventParams::Progress, CurrentStage());
    Send(event);
}

void EventManagerHarrowdeck::SendScreenActionWasteTrigger(const Core::GameBase& game) {
    // The pointer form of dynamic_cast gives null for another kind of game where the reference
    // form would throw, so the code below can serve as the fallback.
    if (const auto* harrowdeck = dynamic_cast<const Session::HarrowdeckGame*>(&game)) {
        // The description selects the AnalyticsGameInfo overload above, so this call does not come
        // back to this method.
        SendScreenActionWasteTrigger(DescribeGame(*harrowdeck));
        return;
    }
    // The base game supplies just these three values. All other fields, the level number among
    // them, keep the defaults of AnalyticsGameInfo and are sent that way.
    AnalyticsGameInfo info;
    info.Mode = game.GameMode;
    info.Draw = game.DrawMode;
    info.ScoreMode = game.ScoreMode;
    SendScreenActionWasteTrigger(info);
}

// The screen id goes out as Type and the second argument as Placement. Both are plain strings, so
// swapped arguments would compile and silently exchange the two values.
void EventManagerHarrowdeck::SendAlertDisplay(const std::string& screenId, const std::string& placement) {
    AnalyticsEvent event{EventNames::AlertDisplay, {}};
    event.Add(EventParams::Placement, placement).Add(EventParams::Type, screenId);
    Send(event);
}

// Uses Type for the screen id just as SendAlertDisplay does, so the two events can be matched on
// that parameter.
void EventManagerHarrowdeck::SendAlertAction(const std::string& screenId, const std::string& action) {
    AnalyticsEvent event{EventNames::AlertAction, {}};
    event.Add(EventParams::Action, action).Add(EventParams::Type, screenId);
    Send(event);
}

void EventManagerHarrowdeck::SendSettingsDisplay() {
    Send(AnalyticsEvent{EventNames::SettingsDisplay, {}});
}

void EventManagerHarrowdeck::SendSettingsAction(const std::string& action) {
    AnalyticsEvent event{EventNames::SettingsAction, {}};
    event.Add(EventParams::Action, action);
    Send(event);
}

void EventManagerHarrowdeck::SendSubScreenAction(const std::string& placement, const std::string& action) {
    AnalyticsEvent event{EventNames::SubScreenAction, {}};
    event.Add(EventParams::Placement, placement).Add(EventParams::Action, action);
    Send(event);
}

// Carries the same placement and action pair as SendSubScreenAction and adds the response, so a
// result can be set beside the action it belongs to.
void EventManagerHarrowdeck::SendSubScreenResult(const std::string& placement, const std::string& action,
                                                 const std::string& response) {
    AnalyticsEvent event{EventNames::SubScreenResult, {}};
    event.Add(EventParams::Placement, placement).Add(EventParams::Action, action).Add(EventParams::Response, response);
    Send(event);
}

void EventManagerHarrowdeck::SendWinScreenShown(std::int32_t score, GameMode mode, const std::string& type) {
    AnalyticsEvent event{EventNames::WinScreenShown, {}};
    // The score is sent as text, not as a number: 1250 becomes "1250".
    event.Add(EventParams::Score, std::to_string(score)).Add(EventParams::Mode, GetModeStr(mode));
    // The type is added only for a high score game and only when there is one; any other mode
    // drops it even if the caller passed it.
    if (mode == GameMode::HighScore && !type.empty()) event.Add(EventParams::Type, type);
    Send(event);
}

void EventManagerHarrowdeck::SendWinScreenAction(const std::string& action, GameMode mode, const std::string& type,
                                                 std::int32_t bestScoreScroll, std::int32_t statisticsScroll) {
    AnalyticsEvent event{EventNames::WinScreenAction, {}};
    event.Add(EventParams::Action, action).Add(EventParams::Mode, GetModeStr(mode));
    // The mode decides which scroll value is sent, and the other one is ignored. With
    // bestScoreScroll 2 and statisticsScroll 5, a high score game sends "2" with the type, the
    // tutorial sends neither, and the remaining modes send "5". Unlike SendWinScreenShown, the
    // high score case adds the type even when it is empty.
    switch (mode) {
        case GameMode::HighScore:
            event.Add(EventParams::Type, type).Add(EventParams::BestScoreScroll, std::to_string(bestScoreScroll));
            break;
        case GameMode::Tutorial:
            break;
        default:
            event.Add(EventParams::StatisticScroll, std::to_string(statisticsScroll));
            break;
    }
    Send(event);
}

// Reports a panel of the main tutorial: the type is fixed here, while SendTutorialAction takes it
// from its caller. The session counter and openings number are read at the moment of sending.
void EventManagerHarrowdeck::SendTutorialDisplay(const std::string& placement, const std::string& screen) {
    AnalyticsEvent event{EventNames::TutorialDisplay, {}};
    event.Add(EventParams::SessionId, SessionCounter())
        .Add(EventParams::Type, std::string(TutorialType::Main))
        .Add(EventParams::Placement, placement)
        .Add(EventParams::Screen, screen)
        .Add(EventParams::Number, GetOpeningsNumberForTutorial());
    Send(event);
}

void EventManagerHarrowdeck::SendTutorialAction(const std::string& type, const std::string& screenId,
                                                const std::string& placement, const std::string& action) {
    AnalyticsEvent event{EventNames::TutorialAction, {}};
    event.Add(EventParams::SessionId, SessionCounter())
        .Add(EventParams::Type, type)
        .Add(EventParams::Placement, placement)
        .Add(EventParams::Screen, screenId)
        .Add(EventParams::Action, action)
        .Add(EventParams::Number, GetOpeningsNumberForTutorial());
    Send(event);
}

// Closes what SendTutorialDisplay reports, with the same fixed type but no Screen parameter.
void EventManagerHarrowdeck::SendTutorialFinish(const std::string& placement) {
    AnalyticsEvent event{EventNames::TutorialFinish, {}};
    event.Add(EventParams::Type, std::string(TutorialType::Main))
        .Add(EventParams::SessionId, SessionCounter())
        .Add(EventParams::Placement, placement)
        .Add(EventParams::Number, GetOpeningsNumberForTutorial());
    Send(event);
}

// Shares its event name with SendTutorialDisplay, so Type is what tells the two tutorials apart.
// The session counter and the openings number are not read for this one.
void EventManagerHarrowdeck::SendTutorialVariables2Display(const std::string& placement) {
    AnalyticsEvent event{EventNames::TutorialDisplay, {}};
    event.Add(EventParams::Type, std::string(TutorialType::Variables))
        .Add(EventParams::Placement, placement)
        .Add(EventParams::Screen, std::string())
        .Add(EventParams::Number, std::string());
    Send(event);
}

// The finish event for the Variables type; like SendTutorialFinish it has no Screen parameter.
void EventManagerHarrowdeck::SendTutorialVariables2Finish(const std::string& placement) {
    AnalyticsEvent event{EventNames::TutorialFinish, {}};
    event.Add(EventParams::Type, std::string(TutorialType::Variables))
        .Add(EventParams::Placement, placement)
        .Add(EventParams::Number, std::string());
    Send(event);
}

// Builds the event without sending it, so that SendHintUse can send it as it is and
// SendHintUseFaceUp can add its tap values first.
Session::AnalyticsEvent EventManagerHarrowdeck::HintUseEvent(const std::string& type, const std::string& result) const {
    const auto game = _services.CurrentGame ? _services.CurrentGame() : std::nullopt;
    // Without a current game the defaults of AnalyticsGameInfo stand in, so level, category and
    // content type are present in every hint use event. SendHintAdd leaves them out in that case.
    const AnalyticsGameInfo info = game.value_or(AnalyticsGameInfo{});
    AnalyticsEvent event{EventNames::HintUse, {}};
    event.Add(EventParams::ContentId, info.LevelNumber)
        .Add(EventParams::Category, Session::DrawModeName(info.Draw))
        .Add(EventParams::ContentType, FormatScoringModeForAnalytics(info.ScoreMode, info.Mode))
        .Add(EventParams::Type, type)
        .Add(EventParams::GameNumberOpen, StartCount())
        .Add(EventParams::Result, result);
    // No difficulty means no parameter. Otherwise the enum value is sent plus one, so a difficulty
    // stored as 2 goes out as 3.
    if (info.Difficulty != Session::DifficultGame::None) {
        event.Add(EventParams::Difficulty, static_cast<std::int32_t>(info.Difficulty) + 1);
    }
    return event;
}

void EventManagerHarrowdeck::SendHintUse(const std::string& type, std::int32_t result) {
    Send(HintUseEvent(type, std::to_string(result)));
}

void EventManagerHarrowdeck::SendHintUseFaceUp(std::int32_t columnId, std::int32_t cardsCount) {
    // The result is fixed to "1" for this hint type, where SendHintUse takes it from its caller.
    auto event = HintUseEvent(HintTypes::FaceUp, "1");
    // Column ids are sent less 3, so id 3 goes out as 0 and id 9 as 6. The card count is sent
    // unchanged.
    event.Add(EventParams::TapColumnNumber, columnId - 3).Add(EventParams::TapCardsCount, cardsCount);
    Send(event);
}

void EventManagerHarrowdeck::SendHintAdd(const std::string& type, std::int32_t count, GotHintReason reason,
                                         bool isGameScreen) {
    // A count of zero or less adds no hint, so no event is sent.
    if (count < 1) return;
    AnalyticsEvent event{EventNames::HintAdd, {}};
    event.Add(EventParams::Type, type)
        .Add(EventParams::Volume, std::to_string(count))
        .Add(EventParams::GameNumberOpen, StartCount())
        .Add(EventParams::Reason, ReasonName(reason));
    // Level, category and content type are added only if the caller says the hint came on the game
    // screen and a current game exists. The start count above is sent either way.
    if (isGameScreen && _services.CurrentGame) {
        if (const auto game = _services.CurrentGame()) {
            event.Add(EventParams::ContentId, game->LevelNumber)
                .Add(EventParams::Category, Session::DrawModeName(game->Draw))
                .Add(EventParams::ContentType, FormatScoringModeForAnalytics(game->ScoreMode, game->Mode));
        }
    }
    Send(event);
}

void EventManagerHarrowdeck::SendGotGameCoins(std::int64_t currencyAmount, GotCurrencyType gotCurrencyType) {
    // Drops zero and negative amounts, so CoinsGet is at least 1 in every event sent.
    if (currencyAmount < 1) return;
    AnalyticsEvent event{EventNames::GotGameCurrency, {}};
    // Nothing tells paid players apart yet, so every player is not_paid.
    event.Add(EventParams::CoinsGet, currencyAmount)
        .Add(EventParams::CoinsVolume,
             static_cast<std::int64_t>(_services.Coins != nullptr ? _services.Coins->Coins() : 0))
        .Add(EventParams::PlayerType, std::string("not_paid"))
        .Add(EventParams::Type, CurrencyTypeName(gotCurrencyType));
    // CoinsVolume holds the balance that Coins() reported during this call, or 0 without a coins
    // service. The caller's order therefore matters: with 100 coins and a gain of 20, reporting
    // after the balance has changed sends 120, reporting before sends 100.
    Send(event);
}

// Uses an event name of its own for rewarded coins, so it needs neither the type nor the player
// type that SendGotGameCoins adds.
void EventManagerHarrowdeck::SendGotRewardCoins(std::int64_t currencyAmount) {
    if (currencyAmount < 1) return;
    AnalyticsEvent event{EventNames::GotGameCurrencyRewarded, {}};
    event.Add(EventParams::CoinsGet, currencyAmount)
        .Add(EventParams::CoinsVolume,
             static_cast<std::int64_t>(_services.Coins != nullptr ? _services.Coins->Coins() : 0));
    Send(event);
}

void EventManagerHarrowdeck::SendSpendGameCoins(std::int64_t currencyAmount, const std::string& spendCurrencyType) {
    // Spending is given as a positive amount: 50 coins spent is 50, and -50 would be dropped here
    // without an event.
    if (currencyAmount < 1) return;
    AnalyticsEvent event{EventNames::SpentGameCurrency, {}};
    event.Add(EventParams::CoinsSpent, currencyAmount)
        .Add(EventParams::CoinsVolume,
             static_cast<std::int64_t>(_services.Coins != nullptr ? _services.Coins->Coins() : 0))
        .Add(EventParams::Type, spendCurrencyType);
    Send(event);
}

void EventManagerHarrowdeck::SendInappResult(const std::string& id, bool result, std::int32_t restore,
                                             const std::string& errorCode, const std::string& errorMessage) {
    // The error code and message are added whether the purchase succeeded or failed, so on success
    // they carry whatever the caller passed. Restore is sent as the number's text.
    AnalyticsEvent event{EventNames::InappScreenResult, {}};
    event.Add(EventParams::Type, id)
        .Add(EventParams::Response, std::string(result ? ResponseTypes::Success : ResponseTypes::Failed))
        .Add(EventParams::Restore, std::to_string(restore))
        .Add(EventParams::ErrorCode, errorCode)
        .Add(EventParams::ErrorMessage, errorMessage);
    Send(event);
}

}  // namespace Harrowdeck::Events
