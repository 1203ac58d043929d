/*
 * Rebuilds the pool of selectable events from a loaded config and picks the one to hand to the
 * controller. WorkWithConfig drives the flow: UpdateSelectables fills _selectables and the
 * download list, the resource manager gets that list, then SelectCachedEvent or TryToSelectEvent
 * runs. Filling and picking share the time and start-event checks, which are not plain queries:
 * they can store progress, finish an event and send analytics. Initialize has to run first, since
 * the controller, event data and common progress are used without null checks.
 */
#include "sdk/liveops/core/selection/live_ops_sub_controller_events_prepare.h"

#include <algorithm>

#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"

namespace LiveOps {

namespace {

// The result points into config.content, so it lasts no longer than that config. With duplicate
// ids the first entry wins.
const LiveOpsEventConfig* FindEntry(const LiveOpsConfig& config, int id) {
    if (!config.content) return nullptr;
    const auto found = std::find_if(config.content->begin(), config.content->end(),
                                    [&](const LiveOpsEventConfig& entry) { return entry.id == id; });
    return found == config.content->end() ? nullptr : &*found;
}

LiveopsEventConditionsMeta ConditionsOf(const LiveOpsEventConfig& config) {
    return LiveopsEventConditionsMeta::FromConditions(config.conditions.value_or(std::map<std::string, std::string>{}));
}

}  // namespace

void LiveOpsSubControllerEventsPrepare::Initialize(std::shared_ptr<ILiveOpsEventsController> controller,
                                                   std::shared_ptr<const LiveOpsEventInitializationData> eventData,
                                                   std::shared_ptr<LiveOpsSubControllerCommonProgress> commonProgress) {
    _controller = std::move(controller);
    _eventData = std::move(eventData);
    _commonProgress = std::move(commonProgress);
}

// The first call rebuilds even when isChanged is false, because _isPrepared starts out false. On
// the unchanged path useCached stays false, so selection goes by conditions and rank.
void LiveOpsSubControllerEventsPrepare::WorkWithConfig(const LiveOpsConfig& config, bool isChanged) {
    bool useCached = false;
    auto& resources = *_eventData->ResourceManager;
    if (isChanged || !_isPrepared) {
        resources.ClearDownloadQueue();
        const auto downloads = UpdateSelectables(config, useCached);
        resources.DownloadDependencies(downloads);
    } else {
        resources.StartDownloadOnNewSession();
    }
    // A rebuild never replaces a current event; TryAddCurrent has at most refreshed its config.
    if (_controller->GetCurrentEvent()) return;
    if (useCached) {
        SelectCachedEvent();
    } else {
        TryToSelectEvent();
    }
}

bool LiveOpsSubControllerEventsPrepare::IsValid(LiveOpsEventConfig& config) {
    std::optional<std::string> error;
    if (config.IsValid(error)) return true;
    LiveOpsAnalytics::LiveOpsValidationError(config.analytics_id.value_or(""), config.id, FailReason::config_error,
                                             error.value_or(""));
    return false;
}

std::vector<LiveOpsEventConfig> LiveOpsSubControllerEventsPrepare::UpdateSelectables(const LiveOpsConfig& config,
                                                                                     bool& useCached) {
    _isPrepared = false;
    // While this is set, GetPriorityEvent and TryToSelectEvent give up at once, so a call that
    // arrives during the rebuild cannot choose from a half-filled pool.
    _isRebuilding = true;
    useCached = false;
    // Clearing the pool alone would not end the checks, because the controller may still hold the
    // current event.
    for (const auto& event : _selectables) event->StopChecking();
    _selectables.clear();
    const auto current = _controller->GetCurrentEvent();
    // The id handled ahead of the loop below, which skips it so that it is not added twice. If the
    // saved event is not taken, the id stays as it is and that entry is tried like a new one, with
    // its conditions.
    int id = current ? current->Id() : -1;
    std::vector<LiveOpsEventConfig> downloads;
    // One extra place, because the current event is added even when the config no longer lists it:
    // three other entries plus the current event can give four downloads.
    downloads.reserve((config.content ? config.content->size() : 0) + 1);
    if (!TryAddCurrent(config, downloads)) {
        const int cached = _commonProgress->CurrentEventId();
        if (TryAddCached(config, cached, downloads)) {
            useCached = true;
            id = cached;
        }
    }
    if (config.content) {
        for (const auto& entry : *config.content) {
            if (entry.id != id) TryAddNew(entry, downloads);
        }
    }
    // Checking starts once the pool is complete and _isRebuilding still holds, so the choice is
    // left to WorkWithConfig after the downloads are queued.
    for (const auto& event : _selectables) event->StartChecking();
    _isPrepared = true;
    _isRebuilding = false;
    return downloads;
}

// Keeps the current event in the pool whatever the new config says. If its entry is gone or
// invalid, the event goes on with the config it already has, and that config is what gets
// downloaded.
bool LiveOpsSubControllerEventsPrepare::TryAddCurrent(const LiveOpsConfig& config,
                                                      std::vector<LiveOpsEventConfig>& downloads) {
    const auto current = _controller->GetCurrentEvent();
    if (!current || current->Id() < 1) return false;
    if (const auto* found = FindEntry(config, current->Id())) {
        auto entry = *found;
        if (IsValid(entry)) current->UpdateConfig(entry);
    }
    _selectables.push_back(current);
    downloads.push_back(current->Config());
    return true;
}

bool LiveOpsSubControllerEventsPrepare::TryAddCached(const LiveOpsConfig& config, int id,
                                                     std::vector<LiveOpsEventConfig>& downloads) {
    if (id < 1) return false;
    const auto* found = FindEntry(config, id);
    if (found == nullptr) return false;
    auto entry = *found;
    if (!IsValid(entry)) return false;
    const auto progress = _controller->GetProgress(id);
    if (!progress) return false;
    // The Finished mark is tested first, so the time check, which finishes an expired event
    // itself, does not do so a second time.
    if (progress->IsCustomValue(LiveOpsEventProgress::Finished) || !IsEventSelectableByTime(entry, progress.get())) {
        return false;
    }
    // No checkers: its conditions count as reached once checking starts.
    _selectables.push_back(std::make_shared<LiveOpsEvent>(
        entry, *progress, std::vector<std::shared_ptr<ILiveOpsConditionChecker>>{}, _eventData));
    downloads.push_back(std::move(entry));
    return true;
}

// The order of the gates matters: testing the finished list before the time keeps an expired event
// from being finished and reported again on later loads.
void LiveOpsSubControllerEventsPrepare::TryAddNew(const LiveOpsEventConfig& found,
                                                  std::vector<LiveOpsEventConfig>& downloads) {
    auto entry = found;
    if (!IsValid(entry)) return;
    if (_commonProgress->IsEventFinished(entry.id)) return;
    const auto stored = _controller->GetProgress(entry.id);
    // A copy that the checks below may change. IsPossibleLaunchStartEvent puts its mark here as
    // well as in the store, and the copy then moves into the event, so both agree.
    auto progress = stored ? *stored : LiveOpsEventProgress::GetStartProgress(entry);
    if (!IsEventSelectableByTime(entry, &progress)) return;
    if (entry.start_event && !IsPossibleLaunchStartEvent(&entry, &progress)) return;
    _selectables.push_back(std::make_shared<LiveOpsEvent>(entry, std::move(progress),
                                                          GetSelectionCheckers(ConditionsOf(entry)), _eventData));
    downloads.push_back(std::move(entry));
}

std::vector<std::shared_ptr<ILiveOpsConditionChecker>> LiveOpsSubControllerEventsPrepare::GetSelectionCheckers(
    const LiveopsEventConditionsMeta& conditions) const {
    std::vector<std::shared_ptr<ILiveOpsConditionChecker>> checkers;
    const auto& sender = _eventData->AppStateSender;
    // Without a sender the list stays empty, and an event with no checkers counts as ready once
    // checking starts.
    if (!sender) return checkers;
    for (auto& checker : CreateConditionCheckers(conditions, *sender, sender->InstallDate())) {
        checkers.push_back(std::move(checker));
    }
    return checkers;
}

// A started event is timed from its stored start, others from the config's start date. An event
// that is neither started nor dated has no end and passes at once.
bool LiveOpsSubControllerEventsPrepare::IsEventSelectableByTime(const LiveOpsEventConfig& config,
                                                                const LiveOpsEventProgress* progress) {
    Engine::DateTime start;
    const bool started = progress != nullptr && progress->State >= LiveOpsEventState::Started;
    if (started) {
        start = LiveOpsTimeManager::FromLiveopsLong(progress->StartTimeLong);
    } else if (!config.GetStartDate(start)) {
        return true;
    }
    const bool bannerSeen = progress != nullptr && progress->IsCustomValue(LiveOpsEventProgress::BannerShown);
    const auto now = LiveOpsTimeManager::Now();
    // The old-user flag is worked out again until it turns true, then kept. OldUserSeconds is 14
    // days, so an install 20 days back sets it and one 3 days back does not.
    if (!_commonProgress->IsOldUser()) {
        const auto& sender = _eventData->AppStateSender;
        _commonProgress->SetIsOldUser(sender && sender->InstallDate().AddSeconds(OldUserSeconds) < now);
        _commonProgress->SaveCommonProgress();
    }
    // With a duration of 864000 and a duration_min of 172800, an old player gets 864000 seconds, a
    // new one 691200, and a started event with its banner seen 1036800. The last second of the
    // window still counts as in time.
    const int window = started && bannerSeen
                           ? config.duration + FinishScreenSeconds
                           : config.duration - (_commonProgress->IsOldUser() ? 0 : config.duration_min);
    if (start.AddSeconds(window) >= now) return true;

    // The outcome goes into a copy, so the caller's progress keeps its state. A state beyond
    // Started is passed on unchanged.
    auto over = progress ? *progress : LiveOpsEventProgress::GetStartProgress(config);
    if (!progress || over.State < LiveOpsEventState::Started) {
        over.State = LiveOpsEventState::Missed;
    } else if (over.State == LiveOpsEventState::Started) {
        over.State = LiveOpsEventState::Lost;
        const std::string analyticsId = config.analytics_id.value_or("");
        LiveOpsAnalytics::LiveOpsFinish(analyticsId, config.id, static_cast<LiveOpsEventType>(config.seasonal_type),
                                        FinishReason::timeout, over.EventStage, over.Segment);
        LiveOpsAnalytics::LiveOpsState(analyticsId, config.id, AnalyticsEventState::state_completed, 0, "time");
    }
    LiveOpsAnalytics::LiveOpsState(config.analytics_id.value_or(""), config.id, AnalyticsEventState::state_finished, -1,
                                   bannerSeen ? "hidden" : "skipped");
    _controller->SetEventFinished(config.id, over, config.start_event);
    return false;
}

// Refusals differ: another current event or an exceeded limit leaves the event unfinished, so a
// later rebuild can try it again, while an old user or an earlier finish other than a miss ends it
// for good.
bool LiveOpsSubControllerEventsPrepare::IsPossibleLaunchStartEvent(const LiveOpsEventConfig* config,
                                                                   LiveOpsEventProgress* progress) {
    if (config == nullptr) return false;
    if (const auto current = _controller->GetCurrentEvent(); current && current->Id() != config->id) return false;
    // Once marked, the event skips the limits below, so a player who passes them later keeps it.
    if (progress && progress->IsCustomValue(LiveOpsEventProgress::StartEvent)) return true;
    if (_commonProgress->HasNotMissedFinishedEvent() || _commonProgress->IsOldUser()) {
        LiveOpsAnalytics::LiveOpsState(config->analytics_id.value_or(""), config->id,
                                       AnalyticsEventState::state_finished, -1, "skipped");
        auto missed = LiveOpsEventProgress::GetStartProgress(*config);
        missed.State = LiveOpsEventState::Missed;
        _controller->SetEventFinished(config->id, missed, true);
        return false;
    }
    const auto conditions = ConditionsOf(*config);
    const auto& sender = _eventData->AppStateSender;
    if (sender) {
        const int days = conditions.max_days_after_install;
        // Whole dates are compared: with a limit of 3, an install on the 1st allows the 4th and
        // refuses the 5th. A limit below 1 is off; the session limit works alike, 3 allowing the
        // third session.
        if (days >= 1 && LiveOpsTimeManager::Now().Date() > sender->InstallDate().Date().AddDays(days)) return false;
        const int sessions = conditions.max_sessions_after_install;
        if (sessions >= 1 && sender->SessionNumber() > sessions) return false;
    }
    if (progress) {
        progress->SetCustomValue(LiveOpsEventProgress::StartEvent, std::nullopt);
        _controller->SetEventProgress(config->id, *progress);
    }
    return true;
}

int LiveOpsSubControllerEventsPrepare::Rank(const LiveOpsEventConfig& config) {
    int rank = -1;
    if (config.conditions) {
        for (const auto& [key, value] : *config.conditions) {
            const LiveOpsCondition condition(key, value);
            if (condition.IsReal()) rank = std::max(rank, static_cast<int>(condition.ConditionType()));
        }
    }
    return rank < 0 ? static_cast<int>(LiveOpsConditionType::after_completing_tutorial) : rank;
}

std::shared_ptr<LiveOpsEvent> LiveOpsSubControllerEventsPrepare::GetPriorityEvent() {
    if (_isRebuilding) return nullptr;
    std::shared_ptr<LiveOpsEvent> best;
    int bestRank = 0;
    // Walking backwards by index lets the current element be erased without shifting those still
    // to visit.
    for (std::size_t i = _selectables.size(); i-- > 0;) {
        // A copied pointer, so the event outlives its removal from the pool within this pass.
        const auto event = _selectables[i];
        if (_commonProgress->IsEventFinished(event->Id()) ||
            !IsEventSelectableByTime(event->Config(), &event->Progress())) {
            _selectables.erase(_selectables.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (event->IsStartEvent()) {
            if (IsPossibleLaunchStartEvent(&event->Config(), &event->MutableProgress())) {
                // This ends the walk even if a later entry was already the best: in A, start
                // event, B with B ready, the result is the start event or null, not B.
                return event->StartConditions->IsReached() ? event : nullptr;
            }
            _selectables.erase(_selectables.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!event->StartConditions->IsReached()) continue;
        const int rank = Rank(event->Config());
        // Only a strictly higher rank replaces the best, so a tie keeps the event visited first,
        // the one later in the list.
        if (!best || rank > bestRank) {
            best = event;
            bestRank = rank;
        } else if (rank == bestRank && rank == static_cast<int>(LiveOpsConditionType::start_date)) {
            Engine::DateTime bestDate, date;
            const bool bestDated = best->Config().GetStartDate(bestDate);
            // A dated event beats one whose date cannot be read; equal dates keep the later entry.
            if (event->Config().GetStartDate(date) && (!bestDated || date < bestDate)) best = event;
        }
    }
    return best;
}

void LiveOpsSubControllerEventsPrepare::TryToSelectEvent() {
    if (_isRebuilding || _controller->GetCurrentEvent()) return;
    if (auto event = GetPriorityEvent()) _controller->SetNewCurrentEvent(event);
}

std::shared_ptr<LiveOpsEvent> LiveOpsSubControllerEventsPrepare::GetSelectableById(int eventId) const {
    const auto found = std::find_if(_selectables.begin(), _selectables.end(),
                                    [&](const auto& event) { return event->Id() == eventId; });
    return found == _selectables.end() ? nullptr : *found;
}

// Drops the pool's reference only; the controller may still hold the event. An unknown id changes
// nothing.
void LiveOpsSubControllerEventsPrepare::RemoveSelectableById(int eventId) {
    const auto found = std::find_if(_selectables.begin(), _selectables.end(),
                                    [&](const auto& event) { return event->Id() == eventId; });
    if (found != _selectables.end()) _selectables.erase(found);
}

// Takes the saved event without asking whether its conditions are reached. If the pool does not
// hold it, nothing is selected.
void LiveOpsSubControllerEventsPrepare::SelectCachedEvent() {
    if (auto event = GetSelectableById(_commonProgress->CurrentEventId())) _controller->SetNewCurrentEvent(event);
}

}  // namespace LiveOps
