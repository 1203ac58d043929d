#pragma once
// DailyChallengeSyncController: daily-challenge progress in and out of the
// device. Outside data is merged with the local data (nothing is lost on
// either side) and stored through the progress store at once; a failed
// decode or merge is reported and leaves the local data as it was. It keeps
// no state of its own. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/dailychallenge/core/daily_challenge_settings.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/migration/legacy_records.h"
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeSyncController {
public:
    using Months = std::map<uint32_t, DailyChallengeMonthDataModel>;

    DailyChallengeSyncController(std::shared_ptr<DailyChallengeDataController> dataController,
                                 std::shared_ptr<const DailyChallengeSettings> settings);

    // The module data as the "ModuleData" file holds it; nothing without a
    // store or when encoding fails (reported as serialize_error).
    [[nodiscard]] std::optional<std::vector<uint8_t>> GetSyncData() const;
    // Decodes a blob and merges it in. False without a store, for an empty
    // blob, and (reported as parse_error) when it does not decode or merge.
    bool SetSyncData(const std::vector<uint8_t>& data);
    // Merges a record in and stores the merge. False (reported as
    // parse_error, nothing changed) when the merge fails.
    bool SetModuleData(const std::optional<DailyChallengeModuleDataModel>& externalData);
    // Converts an old-format record (invalid dates take the first-start
    // defaults, with a report) and merges it in like SetModuleData.
    bool SetLegacyModuleData(const DailyChallengeCommonData& legacyData);

    // The merge of the local data with `externalData`: nothing without
    // outside data. Throws std::out_of_range for a month record shorter
    // than its month.
    [[nodiscard]] std::optional<DailyChallengeModuleDataModel> MergeData(
        const std::optional<DailyChallengeModuleDataModel>& externalData) const;
    // The local months with every outside month added or merged in.
    [[nodiscard]] static Months CreateMonthsDictionary(const Months& local, const Months& external);
    // One record per day of the key's month: per day the larger value, the
    // award flag of either, completion recomputed from the merged days.
    [[nodiscard]] static DailyChallengeMonthDataModel MergeMonthData(uint32_t key,
                                                                     const DailyChallengeMonthDataModel& a,
                                                                     const DailyChallengeMonthDataModel& b);

private:
    bool Store(const std::optional<DailyChallengeModuleDataModel>& externalData, const char* source);

    std::shared_ptr<DailyChallengeDataController> _dataController;
    std::shared_ptr<const DailyChallengeSettings> _settings;
};

}  // namespace Quillfern::DailyChallenge
