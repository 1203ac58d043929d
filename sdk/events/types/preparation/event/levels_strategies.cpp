/*
 * Turns play-button presses and level reports into play requests, analytics and progress of a
 * preparation event. Both playing strategies share BaseRequest for the event's fields and the
 * static LevelStarted and LevelCompleted for progress, so a win moves the event in the same way in
 * either mode. They differ in what the request names and in which analytics they send. The current
 * level index lives in the event, is zero-based and may be -1.
 */
#include "sdk/events/types/preparation/event/levels_strategies.h"

#include "sdk/core/q_time.h"
#include "sdk/events/core/analytics/events_core_analytics.h"
#include "sdk/events/core/timers/date_time_ext.h"
#include "sdk/events/types/preparation/analytics/event_preparation_analytics.h"
#include "sdk/events/types/preparation/event/preparation_event.h"
#include "sdk/events/types/preparation/records/preparation_constants.h"

namespace Quillfern::Event::Preparation {

using Events::Core::EventsCoreAnalytics;
using State = PreparationEventState;

void BaseLevelsStrategy::LevelStarted(PreparationEvent& event) {
    event.Onboarding().LevelStarted();
}

void BaseLevelsStrategy::LevelCompleted(PreparationEvent& event) {
    const auto* segment = event.GetSegmentBalance();
    // The index is signed, so the check below must rule out negatives before the cast to size_t;
    // -1 would otherwise become a huge position.
    const int index = event.CurrentLevelIdx();
    // Without a balance, or on a level the balance does not know, a won game moves nothing.
    if (segment == nullptr || !segment->balance || index < 0 ||
        static_cast<std::size_t>(index) >= segment->balance->size()) {
        return;
    }
    event.Onboarding().LevelFinished();
    event.EventData().SetNeedWidgetAnimation(true);
    const auto count = static_cast<int>(segment->balance->size());
    // Only a level with a reward closes a stage. The report goes out while the event still stands
    // on the won level, and numbers it from 1, so index 4 is sent as 5. If the clock reads earlier
    // than the start time, the duration is 0 instead of a wrapped difference.
    if ((*segment->balance)[static_cast<std::size_t>(index)].HasReward()) {
        const auto now = Events::Core::DateTimeExt::ToUnixTimestamp(Quillfern::Core::QTime::Now());
        const auto start = event.EventData().StartTime();
        EventPreparationAnalytics::StageFinish(event.AnalyticsMeta(), event.ContentSegment(), event.Stage(),
                                               static_cast<std::uint32_t>(index) + 1, now > start ? now - start : 0);
    }
    // With three levels, wins at index 0 and 1 move on to 1 and 2 with progress reset; a win at
    // index 2 falls through to the event's win.
    if (index < count - 1) {
        event.SetCurrentLevel(index + 1, 0.0f);
        return;
    }
    // The win flag is set first, so whatever reacts to the state change already sees a won event.
    // An event that is already Finished keeps that state, but its award is still claimed.
    event.EventData().SetWin(true);
    if (event.State() != State::Finished) event.SetState(State::Completed);
    event.ClaimAward();
}

Events::Core::EventPlayRequest BaseLevelsStrategy::BaseRequest(Events::Core::EventLevelMode mode,
                                                               const Engine::Rect& playButton) const {
    Events::Core::EventPlayRequest request;
    request.EventType = Constants::Common::TypeId;
    request.EventId = _event.EventId();
    request.EventAnalyticsId = _event.AnalyticsId();
    request.Segment = _event.ContentSegment();
    request.LevelMode = mode;
    // Level numbers start at 1, so index 0 gives 1 and an unknown level, index -1, gives 0.
    request.LevelNum = static_cast<std::uint32_t>(_event.CurrentLevelIdx() + 1);
    request.PlayButton = playButton;
    return request;
}

void EventLevelsStrategy::RequestLevel(const Engine::Rect& playButton) {
    auto request = BaseRequest(Events::Core::EventLevelMode::Self, playButton);
    // This mode names the exact level and passes the saved progress, so that a level left halfway
    // can be resumed.
    request.LevelId = Event().CurrentLevelId();
    request.Difficulty = Event().CurrentLevelDifficulty();
    request.Progress = Event().EventData().CurrentLevelProgress();
    Event().Host().RequestLevelStart(request);
}

void EventLevelsStrategy::EventLevelStarted(const Events::Core::EventPlayRequest& request) {
    EventsCoreAnalytics::LevelStart(request, Event().AnalyticsMeta(), Event().ContentSegment(), Event().Stage());
    LevelStarted(Event());
}

void EventLevelsStrategy::EventLevelProgressChanged(float progress) {
    // The index is written back unchanged; only the progress within the current level moves.
    Event().SetCurrentLevel(Event().CurrentLevelIdx(), progress);
}

void EventLevelsStrategy::EventLevelCompleted() {
    LevelCompleted(Event());
}

void EventLevelsStrategy::ClearEventsLevelsProgress(bool /*onlyInProgress*/) {
    // The flag makes no difference: the current level restarts from 0 and the levels already won
    // stay won, since the index is kept.
    Event().SetCurrentLevel(Event().CurrentLevelIdx(), 0.0f);
}

Events::Core::EventPlayRequest AnyLevelStrategy::PlayedRequest(const std::string& levelId,
                                                               std::uint32_t difficulty) const {
    // The rectangle is empty because this request describes a game already being played, for
    // analytics, and no button was pressed for it.
    auto request = BaseRequest(Events::Core::EventLevelMode::Any, {});
    request.LevelId = levelId;
    request.Difficulty = difficulty;
    return request;
}

void AnyLevelStrategy::RequestLevel(const Engine::Rect& playButton) {
    // Level id, difficulty and progress keep the request's defaults, as the event picks no
    // particular level in this mode.
    Event().Host().RequestLevelStart(BaseRequest(Events::Core::EventLevelMode::Any, playButton));
}

void AnyLevelStrategy::AnyLevelStarted(const std::string& levelId, std::uint32_t /*gameMode*/,
                                       std::uint32_t difficulty) {
    // The setting gates the analytics alone; the onboarding step below runs either way.
    if (_needAdditionalAnalytics) {
        EventsCoreAnalytics::LevelStart(PlayedRequest(levelId, difficulty), Event().AnalyticsMeta(),
                                        Event().ContentSegment(), Event().Stage());
    }
    LevelStarted(Event());
}

void AnyLevelStrategy::AnyLevelCompleted(const std::string& levelId, std::uint32_t /*gameMode*/,
                                         std::uint32_t difficulty,
                                         const EventPreparationLevelAdditionalData* additionalData) {
    // Play time and boosters come from additionalData, so without it the finish is not sent. The
    // win still counts, because LevelCompleted runs outside this check.
    if (_needAdditionalAnalytics && additionalData != nullptr) {
        EventsCoreAnalytics::LevelFinish(PlayedRequest(levelId, difficulty), Event().AnalyticsMeta(),
                                         additionalData->TimeSec, Event().ContentSegment(), Event().Stage(),
                                         &additionalData->Boosters);
    }
    LevelCompleted(Event());
}

}  // namespace Quillfern::Event::Preparation
