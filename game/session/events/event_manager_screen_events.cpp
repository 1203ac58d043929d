// The hub's events of screens, win screens, tutorial panels, boosters,
// coins and purchases.

#include <string>

#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/app_services.h"
#include "game/session/ports/player_profile.h"

namespace Harrowdeck::Events {

using Session::AnalyticsEvent;
using Session::GameMode;

namespace {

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
    return std::to_string(static_cast<std::int32_t>(reason));
}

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
    if (!placement.has_value() || *placement == screenId) return;
    AnalyticsEvent event{"g_screen", {}};
    event.Add("screen", screenId).Add("placement", *placement);
    Send(event);
}

void EventManagerHarrowdeck::SendScreenAction(const std::string& screenId, const std::string& action) {
    AnalyticsEvent event{"g_screen_action", {}};
    event.Add("action", action).Add("placement", screenId);
    if (screenId == "game_screen" && _services.CurrentGame) {
        if (const auto game = _services.CurrentGame()) AddGameBlock(event, *game);
    }
    Send(event);
}

void EventManagerHarrowdeck::SendScreenActionOffer(const std::string& screenId, const std::string& action,
                                                   const std::string& offerId) {
    AnalyticsEvent event{"g_screen_action", {}};
    event.Add("action", action).Add("placement", screenId).Add("type", offerId);
    Send(event);
}

void EventManagerHarrowdeck::SendScreenActionCustomization(const std::string& screenId, const std::string& action,
                                                           const std::string& mode) {
    AnalyticsEvent event{"g_screen_action", {}};
    event.Add("action", action).Add("mode_id", mode).Add("placement", screenId);
    Send(event);
}

void EventManagerHarrowdeck::SendScreenActionWasteTrigger(const AnalyticsGameInfo& game) {
    AnalyticsEvent event{"g_screen_action", {}};
    event.Add("action", std::string("waste"))
        .Add("placement", std::string("game_screen"))
        .Add("content_id", game.LevelNumber)
        .Add("game_number_open", StartCount())
        .Add("game_number_complete", FinishCount())
        .Add("category", Session::DrawModeName(game.Draw))
        .Add("mode", GetModeStr(game.Mode))
        .Add("content_type", FormatScoringModeForAnalytics(game.ScoreMode, game.Mode));
    if (game.Mode == GameMode::HighScore) event.Add("try_num", TryCountValue()).Add("progress", CurrentStage());
    Send(event);
}

void EventManagerHarrowdeck::SendScreenActionWasteTrigger(const Core::GameBase& game) {
    if (const auto* harrowdeck = dynamic_cast<const Session::HarrowdeckGame*>(&game)) {
        SendScreenActionWasteTrigger(DescribeGame(*harrowdeck));
        return;
    }
    AnalyticsGameInfo info;
    info.Mode = game.GameMode;
    info.Draw = game.DrawMode;
    info.ScoreMode = game.ScoreMode;
    SendScreenActionWasteTrigger(info);
}

void EventManagerHarrowdeck::SendAlertDisplay(const std::string& screenId, const std::string& placement) {
    AnalyticsEvent event{"g_alert_display", {}};
    event.Add("placement", placement).Add("type", screenId);
    Send(event);
}

void EventManagerHarrowdeck::SendAlertAction(const std::string& screenId, const std::string& action) {
    AnalyticsEvent event{"g_alert_action", {}};
    event.Add("action", action).Add("type", screenId);
    Send(event);
}

void EventManagerHarrowdeck::SendSettingsDisplay() {
    Send(AnalyticsEvent{"g_settings_display", {}});
}

void EventManagerHarrowdeck::SendSettingsAction(const std::string& action) {
    AnalyticsEvent event{"g_settings_action", {}};
    event.Add("action", action);
    Send(event);
}

void EventManagerHarrowdeck::SendSubScreenAction(const std::string& placement, const std::string& action) {
    AnalyticsEvent event{"sub_screen_action", {}};
    event.Add("placement", placement).Add("action", action);
    Send(event);
}

void EventManagerHarrowdeck::SendSubScreenResult(const std::string& placement, const std::string& action,
                                                 const std::string& response) {
    AnalyticsEvent event{"sub_screen_result", {}};
    event.Add("placement", placement).Add("action", action).Add("response", response);
    Send(event);
}

void EventManagerHarrowdeck::SendWinScreenShown(std::int32_t score, GameMode mode, const std::string& type) {
    AnalyticsEvent event{"g_win_screen_shown", {}};
    event.Add("score", std::to_string(score)).Add("mode", GetModeStr(mode));
    if (mode == GameMode::HighScore && !type.empty()) event.Add("type", type);
    Send(event);
}

void EventManagerHarrowdeck::SendWinScreenAction(const std::string& action, GameMode mode, const std::string& type,
                                                 std::int32_t bestScoreScroll, std::int32_t statisticsScroll) {
    AnalyticsEvent event{"g_win_screen_action", {}};
    event.Add("action", action).Add("mode", GetModeStr(mode));
    switch (mode) {
        case GameMode::HighScore:
            event.Add("type", type).Add("best_score_scroll", std::to_string(bestScoreScroll));
            break;
        case GameMode::Tutorial:
            break;
        default:
            event.Add("statistic_scroll", std::to_string(statisticsScroll));
            break;
    }
    Send(event);
}

void EventManagerHarrowdeck::SendTutorialDisplay(const std::string& placement, const std::string& screen) {
    AnalyticsEvent event{"g_tutorial_display", {}};
    event.Add("session_id", SessionCounter())
        .Add("type", std::string("main"))
        .Add("placement", placement)
        .Add("screen", screen)
        .Add("number", GetOpeningsNumberForTutorial());
    Send(event);
}

void EventManagerHarrowdeck::SendTutorialAction(const std::string& type, const std::string& screenId,
                                                const std::string& placement, const std::string& action) {
    AnalyticsEvent event{"g_tutorial_action", {}};
    event.Add("session_id", SessionCounter())
        .Add("type", type)
        .Add("placement", placement)
        .Add("screen", screenId)
        .Add("action", action)
        .Add("number", GetOpeningsNumberForTutorial());
    Send(event);
}

void EventManagerHarrowdeck::SendTutorialFinish(const std::string& placement) {
    AnalyticsEvent event{"g_tutorial_finish", {}};
    event.Add("type", std::string("main"))
        .Add("session_id", SessionCounter())
        .Add("placement", placement)
        .Add("number", GetOpeningsNumberForTutorial());
    Send(event);
}

void EventManagerHarrowdeck::SendTutorialVariables2Display(const std::string& placement) {
    AnalyticsEvent event{"g_tutorial_display", {}};
    event.Add("type", std::string("variables"))
        .Add("placement", placement)
        .Add("screen", std::string())
        .Add("number", std::string());
    Send(event);
}

void EventManagerHarrowdeck::SendTutorialVariables2Finish(const std::string& placement) {
    AnalyticsEvent event{"g_tutorial_finish", {}};
    event.Add("type", std::string("variables")).Add("placement", placement).Add("number", std::string());
    Send(event);
}

Session::AnalyticsEvent EventManagerHarrowdeck::HintUseEvent(const std::string& type, const std::string& result) const {
    const auto game = _services.CurrentGame ? _services.CurrentGame() : std::nullopt;
    const AnalyticsGameInfo info = game.value_or(AnalyticsGameInfo{});
    AnalyticsEvent event{"g_hint_use", {}};
    event.Add("content_id", info.LevelNumber)
        .Add("category", Session::DrawModeName(info.Draw))
        .Add("content_type", FormatScoringModeForAnalytics(info.ScoreMode, info.Mode))
        .Add("type", type)
        .Add("game_number_open", StartCount())
        .Add("result", result);
    if (info.Difficulty != Session::DifficultGame::None) {
        event.Add("difficulty", static_cast<std::int32_t>(info.Difficulty) + 1);
    }
    return event;
}

void EventManagerHarrowdeck::SendHintUse(const std::string& type, std::int32_t result) {
    Send(HintUseEvent(type, std::to_string(result)));
}

void EventManagerHarrowdeck::SendHintUseFaceUp(std::int32_t columnId, std::int32_t cardsCount) {
    auto event = HintUseEvent("face_up", "1");
    event.Add("tap_column_number", columnId - 3).Add("tap_cards_count", cardsCount);
    Send(event);
}

void EventManagerHarrowdeck::SendHintAdd(const std::string& type, std::int32_t count, GotHintReason reason,
                                         bool isGameScreen) {
    if (count < 1) return;
    AnalyticsEvent event{"g_hint_add", {}};
    event.Add("type", type)
        .Add("volume", std::to_string(count))
        .Add("game_number_open", StartCount())
        .Add("reason", ReasonName(reason));
    if (isGameScreen && _services.CurrentGame) {
        if (const auto game = _services.CurrentGame()) {
            event.Add("content_id", game->LevelNumber)
                .Add("category", Session::DrawModeName(game->Draw))
                .Add("content_type", FormatScoringModeForAnalytics(game->ScoreMode, game->Mode));
        }
    }
    Send(event);
}

void EventManagerHarrowdeck::SendGotGameCoins(std::int64_t currencyAmount, GotCurrencyType gotCurrencyType) {
    if (currencyAmount < 1) return;
    AnalyticsEvent event{"got_game_currency", {}};
    // Nothing tells paid players apart yet, so every player is not_paid.
    event.Add("coins_get", currencyAmount)
        .Add("coins_volume", static_cast<std::int64_t>(_services.Coins != nullptr ? _services.Coins->Coins() : 0))
        .Add("player_type", std::string("not_paid"))
        .Add("type", CurrencyTypeName(gotCurrencyType));
    Send(event);
}

void EventManagerHarrowdeck::SendGotRewardCoins(std::int64_t currencyAmount) {
    if (currencyAmount < 1) return;
    AnalyticsEvent event{"got_game_currency_rewarded", {}};
    event.Add("coins_get", currencyAmount)
        .Add("coins_volume", static_cast<std::int64_t>(_services.Coins != nullptr ? _services.Coins->Coins() : 0));
    Send(event);
}

void EventManagerHarrowdeck::SendSpendGameCoins(std::int64_t currencyAmount, const std::string& spendCurrencyType) {
    if (currencyAmount < 1) return;
    AnalyticsEvent event{"spent_game_currency", {}};
    event.Add("coins_spent", currencyAmount)
        .Add("coins_volume", static_cast<std::int64_t>(_services.Coins != nullptr ? _services.Coins->Coins() : 0))
        .Add("type", spendCurrencyType);
    Send(event);
}

void EventManagerHarrowdeck::SendInappResult(const std::string& id, bool result, std::int32_t restore,
                                             const std::string& errorCode, const std::string& errorMessage) {
    AnalyticsEvent event{"inapp_screen_result", {}};
    event.Add("type", id)
        .Add("response", std::string(result ? "success" : "failed"))
        .Add("restore", std::to_string(restore))
        .Add("error_code", errorCode)
        .Add("error_message", errorMessage);
    Send(event);
}

}  // namespace Harrowdeck::Events
