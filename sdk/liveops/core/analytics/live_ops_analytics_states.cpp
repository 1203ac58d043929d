// The stored table of each event's last reported state.
#include <algorithm>
#include <exception>

#include "sdk/liveops/core/analytics/live_ops_analytics.h"
#include "sdk/liveops/core/analytics/live_ops_analytics_records.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace LiveOps {

using AnalyticsRecords::CallerName;
using AnalyticsRecords::EventRecord;

namespace {

// Holds everything the analytics remembers between calls. Initialize and ConfigUpdated fill it,
// and Reset replaces it as a whole.
struct Statics {
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> DataProvider;
    LiveOpsAnalytics::CurrentEventUid CurrentEvent;
    LiveOpsStateData Table;
    bool IsLoaded = false;
};
// The local static is built on first use, so a call made during static initialization elsewhere
// still finds a constructed object.
Statics& State() {
    static Statics statics;
    return statics;
}

// IsLoaded is set before the read and also for a null provider, so ConfigUpdated won't load a
// second time. With a null provider the table starts empty and SaveEventStates writes nothing.
void Load(const std::shared_ptr<Quillfern::DataManagement::IDataProvider>& dataProvider) {
    auto& s = State();
    s.DataProvider = dataProvider;
    s.Table = {};
    s.IsLoaded = true;
    if (!dataProvider) return;
    try {
        s.Table = dataProvider->GetValue(LiveOpsAnalytics::SaveKey, LiveOpsStateData{});
    } catch (const std::exception&) {
        // An unreadable table counts as none: every event is new again.
        s.Table = {};
    }
}

// Returns a pointer into the Events vector, or null for an unknown uid. The pointer is valid only
// until the next push_back or until the table is replaced.
LiveOpsStateEventData* Find(int uid) {
    auto& events = State().Table.Events;
    const auto it = std::find_if(events.begin(), events.end(), [uid](const auto& e) { return e.Uid == uid; });
    return it == events.end() ? nullptr : &*it;
}

// Only sends the record and leaves the table alone; callers update and save the row themselves.
void SendState(const std::string& analyticsId, int uid, AnalyticsEventState state, int segmentId,
               const std::string& message) {
    // The state has to be one of the declared enumerators. For another value EnumName gives an
    // empty view, and substr(6) then throws std::out_of_range.
    EventRecord("liveops_state", analyticsId, uid)
        .AddParam("state", std::string(EnumName(state).substr(6)))  // without "state_"
        .AddParam("segment_id", segmentId)
        .AddOptionalParam("message", !message.empty(), message)
        .Send(false, CallerName);
}

// Computes the end as start plus duration in seconds: 2020-01-01T00:00:00Z with 3600 gives
// 20200101010000. An event without a start date gets 0, which the rest of the code treats as an
// unknown end.
std::int64_t FinishDateOf(const LiveOpsEventConfig& event) {
    Engine::DateTime start;
    if (!event.GetStartDate(start)) return 0;
    return LiveOpsTimeManager::ToLiveOpsLong(start.AddSeconds(event.duration));
}

// A missing callback and a callback that returns no id both mean that no event is current.
bool IsCurrent(int uid) {
    const auto& current = State().CurrentEvent;
    if (!current) return false;
    const auto id = current();
    return id && *id == uid;
}

}  // namespace

// Reads the table anew even if one is loaded already; unsaved rows in memory are replaced.
void LiveOpsAnalytics::Initialize(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
                                  CurrentEventUid currentEventUid) {
    State().CurrentEvent = std::move(currentEventUid);
    Load(dataProvider);
}

// Forgets the provider, the callback and the table without saving. IsLoaded drops to false too, so
// the next ConfigUpdated loads from the provider it is given.
void LiveOpsAnalytics::Reset() {
    State() = {};
}

// This is the live table, not a copy: later calls change what the reference shows.
const LiveOpsStateData& LiveOpsAnalytics::EventStates() {
    return State().Table;
}

void LiveOpsAnalytics::SaveEventStates() {
    const auto& s = State();
    if (s.DataProvider) s.DataProvider->SetValue(SaveKey, s.Table);
}

// The row keeps the highest state reached, while the record carries the state passed in. After
// active (20) with segment 1, a call with wait (10) and segment 2 leaves the row active with
// segment 2 and sends "wait".
void LiveOpsAnalytics::LiveOpsState(const std::string& analyticsId, int uid, AnalyticsEventState state, int segmentId,
                                    const std::string& message) {
    LiveOpsStateEventData* entry = Find(uid);
    if (!entry) {
        State().Table.Events.push_back(
            {.Uid = uid, .State = state, .SegmentId = segmentId, .AnalyticsId = analyticsId});
        // Taken after push_back, which may move the rows and leave older pointers dangling.
        entry = &State().Table.Events.back();
        SaveEventStates();
    } else if (entry->State < state || entry->SegmentId != segmentId) {
        // A changed segment alone also leads here, so the maximum keeps a lower state from
        // overwriting a higher one.
        entry->State = std::max(entry->State, state);
        entry->SegmentId = segmentId;
        SaveEventStates();
    }
    SendState(analyticsId, uid, state, entry->SegmentId, message);
}

void LiveOpsAnalytics::LiveOpsStarted(const std::string& analyticsId, int uid, LiveOpsEventType type, int segmentId,
                                      std::int64_t finishDate) {
    // The record goes out before the row is looked up, so an event without a row is still
    // reported. No row is created for it here.
    EventRecord("liveops_start", analyticsId, uid)
        .AddParam("type", std::string(type == LiveOpsEventType::postcard ? "postcard" : "map"))
        .AddParam("segment_id", segmentId)
        .Send(false, CallerName);
    LiveOpsStateEventData* entry = Find(uid);
    if (!entry) return;
    bool changed = false;
    // The end is filled in only while it is unknown (below 1). A later start with another date
    // doesn't move it.
    if (entry->FinishDate < 1) {
        entry->FinishDate = finishDate;
        changed = true;
    }
    if (entry->SegmentId != segmentId) {
        entry->SegmentId = segmentId;
        changed = true;
    }
    if (changed) SaveEventStates();
}

// Works in two passes over the table: first it marks listed events and adds new ones, then it
// reports rows the list no longer has. The provider passed in is used only if nothing is loaded
// yet.
void LiveOpsAnalytics::ConfigUpdated(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
                                     const LiveOpsConfig& config, bool isFromCache) {
    if (!State().IsLoaded) Load(dataProvider);
    auto& events = State().Table.Events;
    // Marks from the previous config have to go first, or an event that has left the list would
    // still count as listed.
    for (auto& entry : events) entry.IsUpdated = false;

    bool changed = false;
    for (const auto& event : config.content.value_or(std::vector<LiveOpsEventConfig>{})) {
        // A known event only gets its mark; the stored end, start flag and analytics id stay as
        // they were first saved. An id listed twice finds the row added a moment earlier, so it is
        // reported once.
        if (auto* entry = Find(event.id)) {
            entry->IsUpdated = true;
            continue;
        }
        const std::string analyticsId = event.analytics_id.value_or("");
        // The row starts with segment -1 although the record below says 0. An event that leaves
        // the list before any other call sets its segment is therefore reported with -1.
        events.push_back({.Uid = event.id,
                          .State = AnalyticsEventState::state_new,
                          .SegmentId = -1,
                          .FinishDate = FinishDateOf(event),
                          .IsStartEvent = event.start_event,
                          .AnalyticsId = analyticsId,
                          .IsUpdated = true});
        SendState(analyticsId, event.id, AnalyticsEventState::state_new, 0, "");
        changed = true;
    }

    // Only a list from the service shows that an event is gone; a cached one may be old, so it can
    // add rows but not retire them.
    if (!isFromCache) {
        const auto now = LiveOpsTimeManager::Now();
        for (auto& entry : events) {
            if (entry.IsUpdated || entry.State == AnalyticsEventState::state_disappeared) continue;
            std::string message = "unpublished";
            // A row without a known end skips this block and keeps its state, so it is sent again
            // as "unpublished" at each later service list.
            if (entry.FinishDate >= 1) {
                const bool hasEnded = LiveOpsTimeManager::FromLiveopsLong(entry.FinishDate) < now;
                // An ended event is walked through the steps it hasn't reported: active gives
                // completed, finished, disappeared. The current event skips the first two, as do
                // rows still in new or wait.
                if (hasEnded && !IsCurrent(entry.Uid)) {
                    if (entry.State == AnalyticsEventState::state_active) {
                        SendState(entry.AnalyticsId, entry.Uid, AnalyticsEventState::state_completed, entry.SegmentId,
                                  std::string(EnumName(AMessageCompleted::time)));
                        entry.State = AnalyticsEventState::state_completed;
                    }
                    // Also true for the row just raised above, so an active event sends both
                    // records in one pass.
                    if (entry.State == AnalyticsEventState::state_completed) {
                        SendState(entry.AnalyticsId, entry.Uid, AnalyticsEventState::state_finished, entry.SegmentId,
                                  std::string(EnumName(AMessageFinished::hidden)));
                    }
                }
                // Reached for ends in the future as well; those keep the message "unpublished".
                // From here on the row is skipped by the check at the top of the loop.
                entry.State = AnalyticsEventState::state_disappeared;
                if (hasEnded) message = "completed";
            }
            SendState(entry.AnalyticsId, entry.Uid, entry.State, entry.SegmentId, message);
            changed = true;
        }
    }
    // One write covers both passes. Changed IsUpdated marks alone don't cause a save.
    if (changed) SaveEventStates();
}

}  // namespace LiveOps
