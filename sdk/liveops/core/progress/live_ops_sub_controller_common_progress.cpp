/*
 * Keeps one progress record in memory and writes it whole under a single store key. Initialize
 * comes first: it takes the store, loads or creates the record and handles a change of module
 * version. Queries read the copy in memory, and changes reach the store through
 * SaveCommonProgress, which some methods call themselves and others leave to the caller. For sync,
 * the record is written to a second store or merged with the one found there. A stored record that
 * throws while being read is reported and then treated as absent.
 */
#include "sdk/liveops/core/progress/live_ops_sub_controller_common_progress.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "sdk/liveops/core/settings/live_ops_constants.h"
#include "sdk/liveops/resources/utils/live_ops_time_manager.h"
#include "sdk/native/analytics/quill_fern_analytics.h"

namespace LiveOps {

namespace {

// The stored record, or none when the store holds none.
std::optional<LiveOpsCommonProgress> ReadRecord(Quillfern::DataManagement::IDataProvider& store) {
    // GetValue is given a default record, so its result alone could not tell a missing record from
    // a stored default one.
    if (!store.HasKey(LiveOpsSubControllerCommonProgress::SaveKey)) return std::nullopt;
    return store.GetValue(LiveOpsSubControllerCommonProgress::SaveKey, LiveOpsCommonProgress{});
}

}  // namespace

void LiveOpsSubControllerCommonProgress::Initialize(
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider, const std::string& appVersion,
    const Engine::DateTime& installDate, const LiveOpsUpgradeCallback& onUpgrade) {
    _dataProvider = std::move(dataProvider);
    // The date becomes a number in year to second order, 2024-01-01 07:00:00 giving
    // 20240101070000, so comparing integers compares dates.
    const auto installLong = LiveOpsTimeManager::ToLiveOpsLong(installDate);
    std::optional<LiveOpsCommonProgress> stored;
    try {
        stored = ReadRecord(*_dataProvider);
    } catch (const std::exception& e) {
        Quillfern::Native::QuillFernAnalytics::HandledException(
            "liveops", "[liveops] LiveOpsSubControllerCommonProgress.Initialize",
            Quillfern::Native::HandledExceptionReason::parse_error, LiveOpsConstants::Version, SaveKey, e.what());
    }
    // Covers a first start and an unreadable record alike. The new record already carries the
    // current module version, so returning here skips the upgrade callback.
    if (!stored) {
        _progress = LiveOpsCommonProgress(appVersion, LiveOpsConstants::Version, installLong);
        SaveCommonProgress();
        return;
    }
    _progress = std::move(*stored);
    // The install date only moves back: with 20240101070000 stored, 20240201000000 is ignored and
    // 20231224080000 is taken. It is saved at once because the version check below may return.
    if (installLong < _progress.InstallDateLong) {
        _progress.InstallDateLong = installLong;
        SaveCommonProgress();
    }
    // Tests for equality only, so a record from a newer module version also goes through the
    // upgrade path.
    if (_progress.ModuleVersion == LiveOpsConstants::Version) return;
    // Filled in before the callback, which therefore gets a real version instead of an empty
    // string.
    if (_progress.ModuleVersion.empty()) {
        _progress.ModuleVersion = LiveOpsConstants::FirstModuleVersion;
        _progress.InstallModuleVersion = LiveOpsConstants::FirstModuleVersion;
    }
    // The new version is stored only after the callback returns, so an upgrade that is cut short
    // is reported again on the next start.
    if (onUpgrade) onUpgrade(_progress.ModuleVersion);
    _progress.ModuleVersion = LiveOpsConstants::Version;
    _progress.UpdateModuleDateLong = LiveOpsTimeManager::ToLiveOpsLong(LiveOpsTimeManager::Now());
    SaveCommonProgress();
}

void LiveOpsSubControllerCommonProgress::SetCurrentEventId(int id) {
    if (_progress.CurrentEventId == id) return;
    _progress.CurrentEventId = id;
    SaveCommonProgress();
}

void LiveOpsSubControllerCommonProgress::SaveCommonProgress() {
    // Does nothing before Initialize has set a store. Since the whole record is written, earlier
    // changes that were not saved go along with it.
    if (_dataProvider) _dataProvider->SetValue(SaveKey, _progress);
}

bool LiveOpsSubControllerCommonProgress::IsTutorialCompleted(LiveOpsEventType type) const {
    const auto& list = _progress.FinishedTutorials;
    return std::find(list.begin(), list.end(), type) != list.end();
}

void LiveOpsSubControllerCommonProgress::CompleteTutorial(LiveOpsEventType type) {
    if (!IsTutorialCompleted(type)) _progress.FinishedTutorials.push_back(type);
    SaveCommonProgress();
}

std::vector<LiveOpsFinishedEvent> LiveOpsSubControllerCommonProgress::GetFinishedEvents(LiveOpsEventState state) const {
    // Idle means no filter here, so entries in the Idle state cannot be asked for alone.
    if (state == LiveOpsEventState::Idle) return _progress.FinishedEvents;
    std::vector<LiveOpsFinishedEvent> events;
    std::copy_if(_progress.FinishedEvents.begin(), _progress.FinishedEvents.end(), std::back_inserter(events),
                 [state](const auto& e) { return e.State == state; });
    return events;
}

bool LiveOpsSubControllerCommonProgress::IsEventFinished(int eventId) const {
    const LiveOpsFinishedEvent* finished = nullptr;
    return _progress.IsEventFinished(eventId, finished);
}

bool LiveOpsSubControllerCommonProgress::HasNotMissedFinishedEvent() const {
    return std::any_of(_progress.FinishedEvents.begin(), _progress.FinishedEvents.end(),
                       [](const auto& e) { return e.State != LiveOpsEventState::Missed; });
}

void LiveOpsSubControllerCommonProgress::AddFinishedEvent(int eventId, LiveOpsEventState state,
                                                          std::int64_t finishTimeLong) {
    // The entry takes id, time, state, while the parameters come as id, state, time.
    _progress.FinishedEvents.push_back({eventId, finishTimeLong, state});
}

std::vector<int> LiveOpsSubControllerCommonProgress::GetFinishedEventsIds() const {
    std::vector<int> ids;
    for (const auto& e : _progress.FinishedEvents) ids.push_back(e.Id);
    return ids;
}

bool LiveOpsSubControllerCommonProgress::MigrateToQuillLiveOps(Quillfern::DataManagement::IDataProvider& dataProvider,
                                                               const LiveOpsCommonProgress& earlier) {
    // Must run before Initialize on the same store, because Initialize creates a record under this
    // key and the migration would then be refused.
    if (dataProvider.HasKey(SaveKey)) return false;
    dataProvider.SetValue(SaveKey, earlier);
    // False here still means the record was stored, only without a current event, as with id 0 or
    // -1.
    return earlier.CurrentEventId > 0;
}

void LiveOpsSubControllerCommonProgress::SetProgressForSync(Quillfern::DataManagement::IDataProvider& other) const {
    // Sends the copy in memory, including changes not yet saved to the own store.
    other.SetValue(SaveKey, _progress);
}

bool LiveOpsSubControllerCommonProgress::MergeProgressFromSync(Quillfern::DataManagement::IDataProvider& other,
                                                               int currentEventId, int& otherCurrentEventId,
                                                               bool& finishCurrent) {
    // Both outputs are set before the first return, so the caller's old values do not survive.
    finishCurrent = false;
    otherCurrentEventId = -1;
    std::optional<LiveOpsCommonProgress> theirs;
    try {
        theirs = ReadRecord(other);
    } catch (const std::exception& e) {
        // A damaged copy counts as none.
        Quillfern::Native::QuillFernAnalytics::HandledException(
            "liveops", "[liveops] LiveOpsSubControllerCommonProgress.MergeProgressFromSync",
            Quillfern::Native::HandledExceptionReason::parse_error, LiveOpsConstants::Version, SaveKey, e.what());
    }
    if (!theirs) return false;
    bool changed = false;
    if (theirs->InstallDateLong < _progress.InstallDateLong) {
        _progress.InstallDateLong = theirs->InstallDateLong;
        changed = true;
    }
    for (const auto type : theirs->FinishedTutorials) {
        if (!IsTutorialCompleted(type)) {
            _progress.FinishedTutorials.push_back(type);
            changed = true;
        }
    }
    for (const auto& event : theirs->FinishedEvents) {
        auto& ours = _progress.FinishedEvents;
        const auto it = std::find_if(ours.begin(), ours.end(), [&event](const auto& e) { return e.Id == event.Id; });
        if (it != ours.end()) {
            // Won is the one state that replaces another. The local entry keeps its own finish
            // time: ours Lost at 1 and theirs Won at 2 gives Won at 1.
            if (it->State != LiveOpsEventState::Won && event.State == LiveOpsEventState::Won) {
                it->State = LiveOpsEventState::Won;
                changed = true;
            }
            continue;
        }
        ours.push_back(event);
        changed = true;
        // Set only for an entry that was just added; a current event already in our list does not
        // set it.
        if (event.Id == currentEventId) finishCurrent = true;
    }
    if (changed) SaveCommonProgress();
    // The other current event id is handed back and not merged; the caller decides what to do with
    // it. True means a record was read, even if nothing changed.
    otherCurrentEventId = theirs->CurrentEventId;
    return true;
}

}  // namespace LiveOps
