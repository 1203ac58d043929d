// The hub's events about the game itself: life cycle, stage, segment and
// milestone events, and the quit time stamps.

#include <string>

#include "game/session/core/game_counters.h"
#include "game/session/events/analytics_names.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/ports/player_profile.h"
#include "game/session/ports/value_store.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Events {

using Session::AnalyticsEvent;
using Session::GameMode;

namespace {

// Compared for equality, so these are exact counts. The loop over them doesn't stop at a match,
// which means a number listed twice would send its event twice.
const std::int32_t SolvedMilestones[] = {1,   2,   3,   5,   10,  20,  30,  50,  75,  100, 150, 200, 250, 300,
                                         350, 400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
// These are divisors, not one-time marks: one count can match several. At 50 finished deals the
// events for 5, 10 and 50 go out, and at 300 all six do.
const std::int32_t EveryGameMilestones[] = {5, 10, 30, 50, 75, 100};
const std::int32_t MinuteMilestones[] = {100, 200, 300, 400, 500};

std::string Category(Session::DrawMode mode) {
    return Session::DrawModeName(mode);
}

}  // namespace

// Adds the four parameters shared by the start, continue, quit and finish events. The level and
// placement come from the snapshot, but the two counters are read at this moment, so raising a
// counter before or after sending changes the number reported.
void EventManagerHarrowdeck::AddGameHead(AnalyticsEvent& event, const AnalyticsGameInfo& game) const {
    event.Add(EventParams::Placement, game.Placement)
        .Add(EventParams::ContentId, game.LevelNumber)
        .Add(EventParams::GameNumberOpen, StartCount())
        .Add(EventParams::GameNumberComplete, FinishCount());
}

// SendGameQuit writes under this key, SendGameContinue reads it and SendGameFinish deletes it, so
// all three must build it here. Mode and level form the whole identity: two games with the same
// pair share one stamp. Changing the format would leave already stored stamps unreachable.
std::string EventManagerHarrowdeck::GetQuitTimestampKey(GameMode mode, std::int32_t levelNumber) {
    return "quit_timestamp_" + GetModeStr(mode) + "_" + std::to_string(levelNumber);
}

void EventManagerHarrowdeck::SendGameStart(const AnalyticsGameInfo& game) {
    AnalyticsEvent event{EventNames::GameStart, {}};
    AddGameHead(event, game);
    event.Add(EventParams::Category, Category(game.Draw))
        .Add(EventParams::ContentType, FormatScoringModeForAnalytics(game.ScoreMode, game.Mode));
    AddSegment(event, game.Mode);
    event.Add(EventParams::Mode, GetModeStr(game.Mode));
    AddHighScoreBlock(event, game.Mode);
    AddCoinsBlock(event);
    Send(event);
}

void EventManagerHarrowdeck::SendGameContinue(const AnalyticsGameInfo& game) {
    // Read from the store because the quit may have happened in an earlier run of the program.
    // With a stamp of 1000 and a clock now at 1600, the event reports 600 seconds.
    const std::int64_t quitTime =
        _services.DataProvider != nullptr
            ? _services.DataProvider->GetLong(GetQuitTimestampKey(game.Mode, game.LevelNumber), 0)
            : 0;
    AnalyticsEvent event{EventNames::GameContinue, {}};
    AddGameHead(event, game);
    event.Add(EventParams::Category, Category(game.Draw))
        .Add(EventParams::ContentType, FormatScoringModeForAnalytics(game.ScoreMode, game.Mode))
        .Add(EventParams::Time1s, static_cast<std::int64_t>(_clock.UnixSeconds() - quitTime))
        .Add(EventParams::Mode, GetModeStr(game.Mode));
    AddSegment(event, game.Mode);
    event.Add(EventParams::Score, game.Score);
    AddHighScoreBlock(event, game.Mode);
    AddCoinsBlock(event);
    Send(event);
}

// Sends the state of the game so far and then stores the time of leaving, from which the next
// SendGameContinue for this mode and level works out the pause.
void EventManagerHarrowdeck::SendGameQuit(const AnalyticsGameInfo& game) {
    AnalyticsEvent event{EventNames::GameQuit, {}};
    AddGameHead(event, game);
    event.Add(EventParams::Category, Category(game.Draw))
        .Add(EventParams::ContentType, FormatScoringModeForAnalytics(game.ScoreMode, game.Mode))
        .Add(EventParams::Time1s, game.TimeInSeconds)
        .Add(EventParams::Mode, GetModeStr(game.Mode))
        .Add(EventParams::Hint, game.HintsUsed)
        .Add(EventParams::BoosterUndo, game.UndoUsed);
    AddSegment(event, game.Mode);
    event.Add(EventParams::Moves, game.MovesCount)
        .Add(EventParams::BoosterJoker, game.JokersCount)
        .Add(EventParams::BoosterAce, game.AcesBoosters)
        .Add(EventParams::BoosterFaceUp, game.FaceUpBoosters)
        .Add(EventParams::Score, game.Score);
    AddHighScoreBlock(event, game.Mode);
    AddCoinsBlock(event);
    Send(event);
    // The stamp is wall-clock time in seconds, the same clock the continue event subtracts it
    // from. Without a store the event has still been sent and only the stamp is skipped.
    if (_services.DataProvider != nullptr) {
        _services.DataProvider->SetLong(GetQuitTimestampKey(game.Mode, game.LevelNumber), _clock.UnixSeconds());
    }
}

void EventManagerHarrowdeck::SendGameFinish(const AnalyticsGameInfo& game) {
    AnalyticsEvent event{EventNames::GameFinish, {}};
    AddGameHead(event, game);
    event.Add(EventParams::Time1s, game.TimeInSeconds)
        .Add(EventParams::Hint, game.HintsUsed)
        .Add(EventParams::BoosterUndo, game.UndoUsed)
        .Add(EventParams::SolveShow, game.SolveShown)
        .Add(EventParams::SolvePressed, game.SolvePressed)
        .Add(EventParams::NoMoreMovesShow, game.NoMoreMovesShown)
        .Add(EventParams::BoosterJoker, game.JokersCount)
        .Add(EventParams::BoosterAce, game.AcesBoosters)
        .Add(EventParams::BoosterFaceUp, game.FaceUpBoosters)
        .Add(EventParams::Moves, game.MovesCount)
        .Add(EventParams::Score, game.Score)
        .Add(EventParams::Category, Category(game.Draw))
        .Add(EventParams::ContentType, FormatScoringModeForAnalytics(game.ScoreMode, game.Mode))
        .Add(EventParams::Status, GetGameResultStatus(game.Result))
        .Add(EventParams::Mode, GetModeStr(game.Mode));
    AddSegment(event, game.Mode);
    // The settings are optional; without them the three style ids are sent as 0, so the keys are
    // present either way.
    const auto* settings = _services.PlayerSettings;
    event.Add(EventParams::CardFaceId, settings != nullptr ? settings->CardFaceNumber() : 0)
        .Add(EventParams::CardBackId, settings != nullptr ? settings->CardBackNumber() : 0)
        .Add(EventParams::BackgroundId, settings != nullptr ? settings->BackgroundNumber() : 0);
    // Other modes get none of the keys in this block.
    if (game.Mode == GameMode::HighScore) {
        event.Add(EventParams::Progress, CurrentStage()).Add(EventParams::TryNum, TryCountValue());
        const auto* hs = _services.HighScore;
        // Covers every result but a win, including NoResult, not just a loss.
        if (game.Result != Session::GameResult::Won)
            event.Add(EventParams::NewHighscore, hs != nullptr ? hs->TotalScore() : 0);
        // Turns the answer for one period into 1 or 0, with 0 also when there is no high score
        // provider. It captures the pointer by value and is used only within this block.
        const auto beaten = [hs](Session::HighScorePeriod p) -> std::int32_t {
            return hs != nullptr && hs->IsHighScoreBeatenAnalytics(p) ? 1 : 0;
        };
        event.Add(EventParams::BestScore, beaten(Session::HighScorePeriod::AllTime))
            .Add(EventParams::BestScoreDaily, beaten(Session::HighScorePeriod::Day))
            .Add(EventParams::BestScoreWeekly, beaten(Session::HighScorePeriod::Week))
            .Add(EventParams::BestScoreMonthly, beaten(Session::HighScorePeriod::Month));
    }
    AddCoinsBlock(event);
    Send(event);
    // A finished game can't be continued, so its stamp is removed; otherwise a later game with the
    // same mode and level could pick up the old time.
    if (_services.DataProvider != nullptr) {
        _services.DataProvider->Delete(GetQuitTimestampKey(game.Mode, game.LevelNumber));
    }
}

// Leaves out the shared head, so the event carries the message type and level but no placement or
// counters.
void EventManagerHarrowdeck::SendGameMessage(const AnalyticsGameInfo& game, const std::string& type) {
    AnalyticsEvent event{EventNames::GameMessage, {}};
    event.Add(EventParams::Type, type).Add(EventParams::ContentId, game.LevelNumber);
    Send(event);
}

void EventManagerHarrowdeck::SendStageFinish(std::int32_t contentId, const std::string& sublevelId) {
    AnalyticsEvent event{EventNames::StageFinish, {}};
    event.Add(EventParams::ContentId, contentId)
        .Add(EventParams::GameNumberOpen, StartCount())
        .Add(EventParams::GameNumberComplete, FinishCount())
        .Add(EventParams::SublevelId, sublevelId)
        .Add(EventParams::ContentType, std::string("deck"));
    // Two checks are needed: the callback may not be set, and when it is set it may return no
    // game. In both cases the event still goes out, without the high score block.
    if (_services.CurrentGame) {
        if (const auto game = _services.CurrentGame()) AddHighScoreBlock(event, game->Mode);
    }
    Send(event);
}

void EventManagerHarrowdeck::SendGSegmentGet(std::int32_t oldSegment, std::int32_t newSegment,
                                             std::int32_t recalculations, Session::DrawMode drawMode) {
    AnalyticsEvent event{EventNames::SegmentGet, {}};
    // Shifts both segments from counting from 0 to counting from 1. Old segment 0 and new segment
    // 2 are sent as the text 1 and the number 3; a negative old segment means there was none and
    // gives empty text.
    event.Add(EventParams::NewSeg, newSegment + 1)
        .Add(EventParams::OldSeg, oldSegment >= 0 ? std::to_string(oldSegment + 1) : std::string())
        .Add(EventParams::RecalcCount, recalculations)
        .Add(EventParams::Category, Category(drawMode));
    Send(event);
}

void EventManagerHarrowdeck::OnSessionStart() {
    if (SessionCounter() == 1) Send(AnalyticsEvent{EventNames::StartSession1, {}});
}

// Keeps no record of what was sent, so a second call at the same count sends the milestone again.
// Call it once per finished deal, after the count has gone up.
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
    // Zero is divisible by every entry, so without this check a player with no finished deals
    // would trigger all the events.
    if (finished < 1) return;
    for (const std::int32_t n : EveryGameMilestones) {
        if (finished % n == 0) Send(AnalyticsEvent{"every" + std::to_string(n) + "game", {}});
    }
}

void EventManagerHarrowdeck::SendTime(std::int32_t timeM) {
    // The time screen decides whether time events are wanted at all; the null check comes first so
    // that it is never asked when absent.
    if (_services.TimeGameScreen == nullptr || !_services.TimeGameScreen->NeedSendTimeEvent()) return;
    for (const std::int32_t minutes : MinuteMilestones) {
        // Needs the exact minute: a caller that steps from 99 to 101 sends nothing for 100, and
        // one that calls twice within minute 100 sends time100 twice.
        if (timeM == minutes) Send(AnalyticsEvent{"time" + std::to_string(minutes), {}});
    }
}

void EventManagerHarrowdeck::SendDCWinScreen() {
    AnalyticsEvent event{EventNames::DcWinScreen, {}};
    // The id is asked for at sending time, so it reflects the daily level current at this call.
    event.Add(EventParams::LevelId, _services.DailyLevelId ? _services.DailyLevelId() : std::string());
    Send(event);
}

}  // namespace Harrowdeck::Events
