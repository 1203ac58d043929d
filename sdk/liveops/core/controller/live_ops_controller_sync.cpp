// The controller's progress sync with the host's sync stores, and the
// one-time migration of an older host's progress.
#include "sdk/liveops/core/controller/live_ops_controller.h"

namespace LiveOps {

namespace {

// Tries the id as a postcard first; the map sync runs only when that returns false.
void SyncLevelProgress(ILiveOpsProgressCollection& sync, ILiveOpsProgressCollection& main, int id, bool inProgress) {
    if (!LiveOpsController::SyncStageBasedProgress<LiveOpsPostcardLevelsProgress>(sync, main, id, inProgress))
        LiveOpsController::SyncStageBasedProgress<MapProgress>(sync, main, id, inProgress);
}

}  // namespace

// Writes the common progress first, so it is synced even when no event is current. Then come the
// current event's progress and one kind of level progress, with the postcard taking precedence
// over the map.
void LiveOpsController::GetSyncData(Quillfern::DataManagement::IDataProvider& syncDataProvider,
                                    ILiveOpsProgressCollection& syncProgressCollection) {
    if (!CommonProgress || !_initializationData || !_initializationData->ProgressCollection) return;
    CommonProgress->SetProgressForSync(syncDataProvider);
    const int id = CommonProgress->CurrentEventId();
    if (id == -1) return;
    auto& local = *_initializationData->ProgressCollection;
    const auto progress = local.GetProgress<LiveOpsEventProgress>(id);
    if (!progress) return;
    // The id is put into the record before it is copied, so the synced record names its event, "7"
    // for id 7.
    progress->EventId = std::to_string(id);
    syncProgressCollection.SetProgress(id, *progress);
    if (const auto postcard = local.GetProgress<LiveOpsPostcardLevelsProgress>(id))
        syncProgressCollection.SetProgress(id, *postcard);
    else if (const auto map = local.GetProgress<MapProgress>(id))
        syncProgressCollection.SetProgress(id, *map);
}

// Merges the common progress, then gives the synced event to the first holder found: the running
// event, a selectable one, or else the local collection.
void LiveOpsController::MergeSyncData(Quillfern::DataManagement::IDataProvider& syncDataProvider,
                                      ILiveOpsProgressCollection& syncProgressCollection) {
    if (!CommonProgress || !_initializationData || !_initializationData->ProgressCollection) return;
    int syncedId = -1;
    bool finishCurrent = false;
    if (!CommonProgress->MergeProgressFromSync(syncDataProvider, CurrentEventId(), syncedId, finishCurrent)) return;
    // Done before the id check below, so the current id is cleared even when there is no synced
    // event to merge.
    if (finishCurrent) CommonProgress->SetCurrentEventId(-1);
    if (syncedId < 1) return;
    const auto synced = syncProgressCollection.GetProgress<LiveOpsEventProgress>(syncedId);
    if (!synced) return;
    const bool inProgress = _settings->SyncLevelsInProgress;
    // The running event does its own merge. The return applies even when no merge is needed, so
    // the stored copy is not changed behind the event's back.
    if (_currentEvent && _currentEvent->Id() == syncedId) {
        if (_currentEvent->IsNeedToMerge(synced.get()))
            _currentEvent->Merge(syncProgressCollection, synced.get(), inProgress);
        return;
    }
    if (const auto selectable = EventsPrepare ? EventsPrepare->GetSelectableById(syncedId) : nullptr) {
        selectable->Merge(syncProgressCollection, synced.get(), inProgress);
        return;
    }
    auto& local = *_initializationData->ProgressCollection;
    const auto stored = local.GetProgress<LiveOpsEventProgress>(syncedId);
    if (stored) {
        if (!stored->IsNeedToMerge(synced.get())) return;
        // When Merge returns false the stored event record is not written again, yet the level
        // progress is still synced, as it is a separate record.
        if (!stored->Merge(synced.get())) {
            SyncLevelProgress(syncProgressCollection, local, syncedId, inProgress);
            return;
        }
        local.SetProgress(syncedId, *stored);
    } else {
        // Nothing is stored locally under this id, so the synced record is taken whole.
        local.SetProgress(syncedId, *synced);
    }
    SyncLevelProgress(syncProgressCollection, local, syncedId, inProgress);
}

void LiveOpsController::MigrateToQuillLiveOps(Quillfern::DataManagement::IDataProvider& dataProvider,
                                              ILiveOpsProgressCollection& progressCollection,
                                              const LiveOpsCommonProgress& previousProgress,
                                              const LiveOpsEventProgress* currentEventProgress,
                                              const LiveOpsPostcardLevelsProgress* currentPostcardProgress,
                                              const MapProgress* currentMapProgress) {
    // The common progress decides for all records: if its migration returns false, no event record
    // is written and existing progress is not overwritten.
    if (!LiveOpsSubControllerCommonProgress::MigrateToQuillLiveOps(dataProvider, previousProgress)) return;
    const int id = previousProgress.CurrentEventId;
    // Each record is optional, and a null pointer leaves that kind of progress unwritten.
    if (currentEventProgress) progressCollection.SetProgress(id, *currentEventProgress);
    if (currentPostcardProgress) progressCollection.SetProgress(id, *currentPostcardProgress);
    if (currentMapProgress) progressCollection.SetProgress(id, *currentMapProgress);
}

}  // namespace LiveOps
