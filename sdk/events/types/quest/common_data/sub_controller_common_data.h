#pragma once
// SubControllerCommonData: owns the quest's common data and finished-events
// files and moves each event's meta record between the three lists as the
// event enters the configuration, leaves it, finishes and is terminated:
//   CachedEvents      in the configuration, running or waiting
//   PreRemovedEvents  left the configuration or finished for good; waits for termination
//   FinishedEvents    terminated (its packages may be deleted)
// Events are found by the configuration's event id, first match in list
// order. Every operation that changes a list saves the files it changed.
// Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/events/core/master_config/master_config.h"
#include "sdk/events/types/quest/common_data/bramblerun_data_providers.h"

namespace Quillfern::Events::Bramblerun {

// Module version → oldest stored version whose data it can still use.
struct Versions {
    static const std::map<std::string, std::string>& MinCompatible();
};

class SubControllerCommonData {
public:
    // Migrates old plain files once, opens the two files and applies the
    // version rule: needClearConfig is set unless the stored version is
    // "1.8.0"; "1.8.0" is stored afterwards. `moduleDirectory` is the
    // module's full folder path.
    void Initialize(LocalData::LocalStorage& storage, const std::string& moduleDirectory, bool& needClearConfig);

    // The event's meta in CachedEvents, or null.
    BramblerunEventMetaData* TryGetMetaData(const Core::MasterConfigEvent& config);
    // The event's meta in the cached, pre-removed or finished list, in that
    // order; null when it is in none.
    BramblerunEventMetaData* FindMetaData(std::uint32_t eventId);
    // The cached meta, or a new one appended to CachedEvents (not saved).
    BramblerunEventMetaData& GetMetaData(const Core::MasterConfigEvent& config, bool& isNew);
    // Whether the event has finished; byRemove: it was removed from the
    // configuration; fully: it is in FinishedEvents.
    bool IsFinished(const Core::MasterConfigEvent& config, bool& byRemove, bool& fully);
    static bool IsFinished(const BramblerunEventMetaData& meta, bool& byRemove);

    // CachedEvents → PreRemovedEvents (once), saved.
    void QuillFinishEvent(const BramblerunEventMetaData& meta);
    // PreRemovedEvents → FinishedEvents; gives their current and update packages.
    void TerminateEvents(std::vector<Core::MasterConfigEventPackage>& trashPackages);
    void TerminateEvent(const BramblerunEventMetaData& meta);
    // Marks every cached event missing from `present` removed and moves it
    // to PreRemovedEvents; null: SetRemovedAll.
    void SetRemoved(const std::vector<Core::MasterConfigEvent>* present);
    void SetRemovedAll();
    // An event back in the configuration returns to CachedEvents.
    void RestoreRemoved(const Core::MasterConfigEvent& config);

    void SaveCommon();
    void SaveFinished();

    // The module's flags; setting changes the record in memory only.
    [[nodiscard]] BramblerunCommonFlags FlagsEnum();
    void SetFlagsEnum(BramblerunCommonFlags flags);
    [[nodiscard]] bool HasFlag(BramblerunCommonFlags flags);

    [[nodiscard]] BramblerunCommonDataProvider& CommonData() { return *_common; }
    [[nodiscard]] BramblerunFinishDataProvider& FinishData() { return *_finish; }

    // Adopts the old plain files once (marker "local_storage_migrated").
    static void DoMigrationToLocalStorage(LocalData::LocalStorage& storage, const std::string& moduleDirectory);

private:
    std::vector<BramblerunEventMetaData>& Cached() { return Present(_common->Data().CachedEvents); }
    std::vector<BramblerunEventMetaData>& PreRemoved() { return Present(_common->Data().PreRemovedEvents); }
    std::vector<BramblerunEventMetaData>& Finished() { return Present(_finish->Data().FinishedEvents); }
    void MarkRemoved(BramblerunEventMetaData& meta);

    std::shared_ptr<BramblerunCommonDataProvider> _common;
    std::shared_ptr<BramblerunFinishDataProvider> _finish;
};

}  // namespace Quillfern::Events::Bramblerun
