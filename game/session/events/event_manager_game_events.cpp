// The hub's events about the game itself: life cycle, stage, segment and
// milestone events, and the quit time stamps.

#include <string>

#include "game/session/core/game_counters.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/player_profile.h"
#include "game/session/ports/value_store.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Events {

using Session::AnalyticsEvent;
using Session::GameMode;

namespace {

const std::int32_t SolvedMilestones[] = {1,   2,   3,   5,   10,  20,  30,  50,  75,  100, 150, 200, 250, 300,
                                         350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
const std::int32_t EveryGameMilestones[] = {5, 10, 30, 50, 75, 100};
const std::int32_t MinuteMilestones[] = {100, 200, 300, 400, 500};

std::string Category(Session::DrawMode mode) {
    return Session::DrawModeName(mode);
}

}  // namespace

void EventManagerHarrowdeck::AddGameHead(AnalyticsEvent& event, const AnalyticsGameInfo& game) const {
    event.Add("placement", game.Placement)
        .Add("content_id", game.LevelNumber)
        .Add("game_number_open", StartCount())
        .Add("game_number_complete", FinishCount());
}

std::string EventManagerHarrowdeck::GetQuitTimestampKey(GameMode mode, std::int32_t levelNumber) {
    return "quit_timestamp_" + GetModeStr(mode) + "_" + std::to_string(levelNumber);
}

void EventManagerHarrowdeck::SendGameStart(const AnalyticsGameInfo& game) {
    AnalyticsEvent event{"g_game_start", {}};
    AddGameHead(event, game);
    event.Add("category", Category(game.Draw))
        .Add("content_type", FormatScoringModeForAnalytics(game.ScoreMode, game.Mode));
    AddSegment(event, game.Mode);
    event.Add("mode", GetModeStr(game.Mode));
    AddHighScoreBlock(event, game.Mode);
    AddCoinsBlock(event);
    Send(event);
}

void EventManagerHarrowdeck::SendGameContinue(const AnalyticsGameInfo& game) {
    const std::int64_t quitTime =
        _services.DataProvider != nullptr
            ? _services.DataProvider->GetLong(GetQuitTimestampKey(game.Mode, game.LevelNumber), 0)
            : 0;
    AnalyticsEvent event{"g_game_continue", {}};
    AddGameHead(event, game);
    event.Add("category", Category(game.Draw))
        .Add("content_type", FormatScoringModeForAnalytics(game.ScoreMode, game.Mode))
        .Add("time_1s", static_cast<std::int64_t>(_clock.UnixSeconds() - quitTime))
        .Add("mode", GetModeStr(game.Mode));
    AddSegment(event, game.Mode);
    event.Add("score", game.Score);
    AddHighScoreBlock(event, game.Mode);
    AddCoinsBlock(event);
    Send(event);
}

void EventManagerHarrowdeck::SendGameQuit(const AnalyticsGameInfo& game) {
    AnalyticsEvent event{"g_game_quit", {}};
    AddGameHead(event, game);
    event.Add("category", Category(game.Draw))
        .Add("content_type", FormatScoringModeForAnalytics(game.ScoreMode, game.Mode))
        .Add("time_1s", game.TimeInSeconds)
        .Add("mode", GetModeStr(game.Mode))
        .Add("hint", game.HintsUsed)
        .Add("booster_undo", game.UndoUsed);
    AddSegment(event, game.Mode);
    event.Add("moves", game.MovesCount)
        .Add("booster_joker", game.JokersCount)
        .Add("booster_ace", game.AcesBoosters)
        .Add("booster_face_up", game.FaceUpBoosters)
        .Add("score", game.Score);
    AddHighScoreBlock(event, game.Mode);
    AddCoinsBlock(event);
    Send(event);
    if (_services.DataProvider != nullptr) {
        _services.DataProvider->SetLong(GetQuitTimestampKey(game.Mode, game.LevelNumber), _clock.UnixSeconds());
    }
}

void EventManagerHarrowdeck::SendGameFinish(const AnalyticsGameInfo& game) {
    AnalyticsEvent event{"g_game_finish", {}};
    AddGameHead(event, game);
    event.Add("time_1s", game.TimeInSeconds)
        .Add("hint", game.HintsUsed)
        .Add("booster_undo", game.UndoUsed)
        .Add("solve_show", game.SolveShown)
        .Add("solve_pressed", game.SolvePressed)
        .Add("no_more_moves_show", game.NoMoreMovesShown)
        .Add("booster_joker", game.JokersCount)
        .Add("booster_ace", game.AcesBoosters)
        .Add("booster_face_up", game.FaceUpBoosters)
        .Add("moves", game.MovesCount)
        .Add("score", game.Score)
        .Add("category", Category(game.Draw))
        .Add("content_type", FormatScoringModeForAnalytics(game.ScoreMode, game.Mode))
        .Add("status", GetGameResultStatus(game.Result))
        .Add("mode", GetModeStr(game.Mode));
    AddSegment(event, game.Mode);
    const auto* settings = _services.PlayerSettings;
    event.Add("card_face_id", settings != nullptr ? settings->CardFaceNumber() : 0)
        .Add("card_back_id", settings != nullptr ? settings->CardBackNumber() : 0)
        .Add("background_id", settings != nullptr ? settings->BackgroundNumber() : 0);
    if (game.Mode == GameMode::HighScore) {
        event.Add("progress", CurrentStage()).Add("try_num", TryCountValue());
        const auto* hs = _services.HighScore;
        if (game.Result != Session::GameResult::Won) event.Add("new_highscore", hs != nullptr ? hs->TotalScore() : 0);
        const auto beaten = [hs](Session::HighScorePeriod p) -> std::int32_t {
            return hs != nullptr && hs->IsHighScoreBeatenAnalytics(p) ? 1 : 0;
        };
        event.Add("best_score", beaten(Session::HighScorePeriod::AllTime))
            .Add("best_score_daily", beaten(Session::HighScorePeriod::Day))
            .Add("best_score_weekly", beaten(Session::HighScorePeriod::Week))
            .Add("best_score_monthly", beaten(Session::HighScorePeriod::Month));
    }
    AddCoinsBlock(event);
    Send(event);
    if (_services.DataProvider != nullptr) {
        _services.DataProvider->Delete(GetQuitTimestampKey(game.Mode, game.LevelNumber));
    }
}

void EventManagerHarrowdeck::SendGameMessage(const AnalyticsGameInfo& game, const std::string& type) {
    AnalyticsEvent event{"g_game_message", {}};
    event.Add("type", type).Add("content_id", game.LevelNumber);
    Send(event);
}

void EventManagerHarrowdeck::SendStageFinish(std::int32_t contentId, const std::string& sublevelId) {
    AnalyticsEvent event{"g_stage_finish", {}};
    event.Add("content_id", contentId)
        .Add("game_number_open", StartCount())
        .Add("game_number_complete", FinishCount())
        .Add("sublevel_id", sublevelId)
        .Add("content_type", std::string("deck"));
    if (_services.CurrentGame) {
        if (const auto game = _services.CurrentGame()) AddHighScoreBlock(event, game->Mode);
    }
    Send(event);
}

void EventManagerHarrowdeck::SendGSegmentGet(std::int32_t oldSegment, std::int32_t newSegment,
                                             std::int32_t recalculations, Session::DrawMode drawMode) {
    AnalyticsEvent event{"g_segment_get", {}};
    event.Add("new_seg", newSegment + 1)
        .Add("old_seg", oldSegment >= 0 ? std::to_string(oldSegment + 1) : std::string())
        .Add("recalc_count", recalculations)
        .Add("category", Category(drawMode));
    Send(event);
}

void EventManagerHarrowdeck::OnSessionStart() {
    if (SessionCounter() == 1) Send(AnalyticsEvent{"start_session_1", {}});
}

void EventManagerHarrowdeck::SendSolvedAnyDeal() {
    if (_services.FinishedDeals == nullptr) return;
    const std::int32_t finished = _services.FinishedDeals->FinishedDeals();
    for (const std::int32_t milestone : SolvedMilestones) {
        if (finished == milestone) Send(AnalyticsEvent{"solved" + std::to_string(milestone), {}});
    }
}

void EventManagerHarrowdeck::SendEveryGame() {
    if (_services.FinishedDeals == nullptr) return;
    const std::int32_t finished = _services.FinishedDeals->FinishedDeals();
    if (finished < 1) return;
    for (const std::int32_t n : EveryGameMilestones) {
        if (finished % n == 0) Send(AnalyticsEvent{"every" + std::to_string(n) + "game", {}});
    }
}

void EventManagerHarrowdeck::SendTime(std::int32_t timeM) {
    if (_services.TimeGameScreen == nullptr || !_services.TimeGameScreen->NeedSendTimeEvent()) return;
    for (const std::int32_t minutes : MinuteMilestones) {
        if (timeM == minutes) Send(AnalyticsEvent{"time" + std::to_string(minutes), {}});
    }
}

void EventManagerHarrowdeck::SendDCWinScreen() {
    AnalyticsEvent event{"dc_win_screen", {}};
    event.Add("level_id", _services.DailyLevelId ? _services.DailyLevelId() : std::string());
    Send(event);
}

}  // namespace Harrowdeck::Events
