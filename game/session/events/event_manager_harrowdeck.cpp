/*
 * Builds the parameter blocks that analytics events share and hands finished events and common
 * parameters to the sink. Counter values come through small readers over the services set by Bind,
 * which check for a missing service and fall back to a fixed number, so a counter parameter is
 * still written before binding. The block builders append to an event passed in by reference, so
 * the order of calls is the order of its parameters.
 */
#include "game/session/events/event_manager_harrowdeck.h"

#include <string>

#include "game/session/core/game_counters.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/analytics_names.h"
#include "game/session/events/analytics_vocabulary.h"
#include "game/session/ports/app_services.h"
#include "game/session/stages/adaptive_difficulty_provider.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Events {

using Session::AnalyticsEvent;
using Session::GameMode;

// Both references are kept, not copied, so the sink and the clock must outlive the hub. The
// service pointers stay null until Bind is called.
EventManagerHarrowdeck::EventManagerHarrowdeck(Session::IAnalyticsSink& sink, const Session::ILocalClock& clock)
    : _sink(sink), _clock(clock) {}

bool EventManagerHarrowdeck::AbNewloopOn() const {
    return _services.AbTests != nullptr && _services.AbTests->NewLoopOn();
}

void EventManagerHarrowdeck::Send(const AnalyticsEvent& event) {
    _sink.Send(event);
}

void EventManagerHarrowdeck::SetCommonParam(Session::IAnalyticsSink& sink, const std::string& key,
                                            const std::string& value) {
    sink.SetCommonParam(key, value);
}

void EventManagerHarrowdeck::SetGameId(std::int32_t contentId) {
    // A number of 0 or below returns early, so the last valid id stays in the sink: after 17, a
    // call with 0 leaves "17".
    if (contentId <= 0) return;
    _sink.SetCommonParam("game_id", std::to_string(contentId));
}

void EventManagerHarrowdeck::SetModeGlobal(GameMode mode) {
    _sink.SetCommonParam("mode_global", GetModeStr(mode));
}

std::string EventManagerHarrowdeck::GetModeStr(GameMode mode) {
    return std::string(Session::ModeString(mode));
}

void EventManagerHarrowdeck::SendGameHandledException(const std::string& source, ExceptionReason reason,
                                                      const std::string& paramName, const std::string& errorMessage) {
    AnalyticsEvent event{EventNames::HandledException, {}};
    event.Add(EventParams::Module, std::string(ErrorSources::ErrorModuleGame))
        .Add(EventParams::Source, source)
        .Add(EventParams::Reason, ToString(reason))
        .Add(EventParams::Object, paramName)
        .Add(EventParams::Message, errorMessage);
    Send(event);
}

// Unpacks the exception into the four-argument overload, so both ways of reporting give the same
// event.
void EventManagerHarrowdeck::SendGameHandledException(const GameHandledException& exception) {
    SendGameHandledException(exception.ErrorSource, exception.Reason, exception.Object, exception.what());
}

// --- shared blocks -----------------------------------------------------------

std::int32_t EventManagerHarrowdeck::StartCount() const {
    return _services.StartCount != nullptr ? _services.StartCount->StartCount() : 0;
}

std::int32_t EventManagerHarrowdeck::FinishCount() const {
    return _services.FinishedCount != nullptr ? _services.FinishedCount->FinishCount() : 0;
}

std::int32_t EventManagerHarrowdeck::TryCountValue() const {
    return _services.TryCount != nullptr ? _services.TryCount->TryCount() : 0;
}

std::int32_t EventManagerHarrowdeck::CurrentStage() const {
    return _services.HighScore != nullptr ? _services.HighScore->CurrentStage() : 0;
}

std::int32_t EventManagerHarrowdeck::SessionCounter() const {
    return _services.PlayerAnalytics != nullptr ? _services.PlayerAnalytics->Data().Session : 0;
}

std::int32_t EventManagerHarrowdeck::Openings(const std::string& screenId) const {
    // The fallback is 1 because the callers below treat 1 as a screen that was not opened and
    // subtract it.
    return _services.ScreenOpenedCount != nullptr ? _services.ScreenOpenedCount->GetOpeningsNumberForScreen(screenId)
                                                  : 1;
}

void EventManagerHarrowdeck::AddHighScoreBlock(AnalyticsEvent& event, GameMode mode) const {
    // Other modes get neither parameter; a high-score game without the services still gets both,
    // as 0.
    if (mode != GameMode::HighScore) return;
    event.Add(EventParams::Progress, CurrentStage()).Add(EventParams::TryNum, TryCountValue());
}

void EventManagerHarrowdeck::AddCoinsBlock(AnalyticsEvent& event) const {
    if (_services.Coins != nullptr && _services.Coins->CoinsEnabled()) {
        event.Add(EventParams::CoinsVolume, static_cast<std::int64_t>(_services.Coins->Coins()));
    }
}

void EventManagerHarrowdeck::AddSegment(AnalyticsEvent& event, GameMode mode) const {
    const auto* adaptive = _services.AdaptiveDifficulty;
    if (mode == GameMode::HighScore && adaptive != nullptr && adaptive->Enabled()) {
        // The index counts from 0 and the segment from 1, so index 0 is sent as 1.
        event.Add(EventParams::Segment, std::optional<std::int32_t>(adaptive->CurrentBalanceIndex() + 1));
    }
}

void EventManagerHarrowdeck::AddGameBlock(AnalyticsEvent& event, const AnalyticsGameInfo& game) const {
    event.Add(EventParams::ContentId, game.LevelNumber)
        .Add(EventParams::GameNumberOpen, StartCount())
        .Add(EventParams::GameNumberComplete, FinishCount())
        .Add(EventParams::Category, Session::DrawModeName(game.Draw))
        .Add(EventParams::ContentType, FormatScoringModeForAnalytics(game.ScoreMode, game.Mode))
        .Add(EventParams::Mode, GetModeStr(game.Mode));
    // Comes last, so progress and try_num follow mode.
    AddHighScoreBlock(event, game.Mode);
}

std::string EventManagerHarrowdeck::FormatScoringModeForAnalytics(Session::ETypeScore score, GameMode mode) {
    using Session::ETypeScore;
    switch (score) {
        case ETypeScore::HighScore:
            // The score type alone does not decide the text: HighScore gives the variables_lesspnt
            // text in the high-score mode and highscore in, say, a daily challenge.
            return mode == GameMode::HighScore ? AnalyticsScoreMode::VariablesLesspnt : AnalyticsScoreMode::Highscore;
        case ETypeScore::SpiderHighScore:
            return AnalyticsScoreMode::Highscore;
        case ETypeScore::Standard:
            return "standard";
        case ETypeScore::Vegas:
            return "vegas";
        case ETypeScore::Prank:
            return "prank";
        case ETypeScore::Spider:
            return "spider";
    }
    // Reached for a value that no case names; it is sent as its number instead of being dropped.
    return std::to_string(static_cast<std::int32_t>(score));
}

std::string EventManagerHarrowdeck::GetGameResultStatus(Session::GameResult result) {
    switch (result) {
        case Session::GameResult::Won:
            return WinStatus::Win;
        case Session::GameResult::Lost:
            return WinStatus::Lose;
        default:
            return WinStatus::NoResults;
    }
}

std::int32_t EventManagerHarrowdeck::GetOpeningsNumberForTutorial() const {
    // One opening makes the count 2, which gives 1; with no provider it is 1 - 1 = 0.
    return Openings("tutorial") - 1;
}

std::int32_t EventManagerHarrowdeck::OpenedWinScreensCount() const {
    std::int32_t sum = 0;
    for (const char* id : {"win_screen", "no_highscore", "new_highscore", "daily_win_screen", "live_ops_win_screen",
                           "endless_mode_win_screen_nhs"}) {
        sum += Openings(id);
    }
    // Takes off the starting 1 of each of the six ids, so the number must change with the list.
    // Two openings of win_screen and none elsewhere give 3 + 5 - 6 = 2.
    return sum - 6;
}

}  // namespace Harrowdeck::Events
