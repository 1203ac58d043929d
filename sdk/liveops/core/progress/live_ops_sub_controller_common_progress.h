#pragma once
// LiveOpsSubControllerCommonProgress: owns the module's common progress,
// stored whole under "LiveOps.CommonProgress" in the host's key/value store.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/liveops/core/backend/live_ops_sub_controller_base.h"
#include "sdk/liveops/core/progress/live_ops_common_progress.h"
#include "sdk/persistence/stores/i_data_provider.h"

namespace LiveOps {

// Gets the module version being upgraded from.
using LiveOpsUpgradeCallback = std::function<void(const std::string& fromVersion)>;

class LiveOpsSubControllerCommonProgress : public LiveOpsSubControllerBase {
public:
    static constexpr const char* SaveKey = "LiveOps.CommonProgress";

    using LiveOpsSubControllerBase::LiveOpsSubControllerBase;

    // Reads the stored record, or makes and saves a new one from the app
    // version and the host's install date. An existing record takes an
    // earlier install date; one written by another module version ("1.0.0"
    // when it names none) is reported to `onUpgrade`, then marked as written
    // by this version now. A record that does not read is reported
    // ("game_handled_exception", module "liveops") and made anew.
    void Initialize(std::shared_ptr<Quillfern::DataManagement::IDataProvider> dataProvider,
                    const std::string& appVersion, const Engine::DateTime& installDate,
                    const LiveOpsUpgradeCallback& onUpgrade);

    [[nodiscard]] const LiveOpsCommonProgress& CommonProgress() const { return _progress; }

    [[nodiscard]] int CurrentEventId() const { return _progress.CurrentEventId; }
    // Saves only when the value changes.
    void SetCurrentEventId(int id);
    // These setters do not save.
    [[nodiscard]] bool IsOldUser() const { return _progress.IsOldUser; }
    void SetIsOldUser(bool value) { _progress.IsOldUser = value; }
    [[nodiscard]] std::int64_t InstallDateLong() const { return _progress.InstallDateLong; }
    void SetInstallDateLong(std::int64_t value) { _progress.InstallDateLong = value; }
    [[nodiscard]] LiveOpsEventState StartEventState() const { return _progress.StartEventState; }
    void SetStartEventState(LiveOpsEventState value) { _progress.StartEventState = value; }

    void SaveCommonProgress();
    [[nodiscard]] bool IsTutorialCompleted(LiveOpsEventType type) const;
    // Adds the type when missing, then saves in any case.
    void CompleteTutorial(LiveOpsEventType type);
    // Idle gives the whole list; another state the entries in that state.
    [[nodiscard]] std::vector<LiveOpsFinishedEvent> GetFinishedEvents(LiveOpsEventState state) const;
    [[nodiscard]] bool IsEventFinished(int eventId) const;
    [[nodiscard]] bool HasNotMissedFinishedEvent() const;
    // Appends without checking for duplicates and without saving.
    void AddFinishedEvent(int eventId, LiveOpsEventState state, std::int64_t finishTimeLong);
    [[nodiscard]] std::vector<int> GetFinishedEventsIds() const;

    // Stores `earlier` under the key unless a record is there already (then
    // false); true when its current event id is above 0.
    static bool MigrateToQuillLiveOps(Quillfern::DataManagement::IDataProvider& dataProvider,
                                      const LiveOpsCommonProgress& earlier);
    // Writes the record into another store.
    void SetProgressForSync(Quillfern::DataManagement::IDataProvider& other) const;
    // Merges the other store's record: the earlier install time, missing
    // tutorials, missing finished events and Won over another state; saves
    // when something changed. False with -1 when the other store holds no
    // record or one that does not read (reported as on Initialize);
    // `finishCurrent` is set when the current event arrived as
    // finished.
    bool MergeProgressFromSync(Quillfern::DataManagement::IDataProvider& other, int currentEventId,
                               int& otherCurrentEventId, bool& finishCurrent);

private:
    std::shared_ptr<Quillfern::DataManagement::IDataProvider> _dataProvider;
    LiveOpsCommonProgress _progress;
};

}  // namespace LiveOps
