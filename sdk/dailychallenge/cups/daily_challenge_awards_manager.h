#pragma once
// DailyChallengeAwardsManager: pushes the daily challenge's monthly cups to
// the awards module. A month with a content entry (its AwardId) and a month
// record is handed on as a Challenge claim, sync-required once the month is
// complete, and as a progress value: the month's completed days out of its
// days. The awards module registers a cup once and receives it when the
// value is full, so pushing a month again only refreshes its values. Main
// thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/date_time.h"
#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/awards/core/manager/claim_award_model.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"
#include "sdk/dailychallenge/records/daily_challenge_backend_models.h"
#include "sdk/dailychallenge/records/daily_challenge_module_data.h"

namespace Quillfern::DailyChallenge {

class DailyChallengeAwardsManager {
public:
    using ContentMap = std::map<uint32_t, DailyChallengeBackendContentModel>;

    // `contentUpdated` is raised whenever new content has been stored in the
    // cache record. All three must outlive the manager.
    DailyChallengeAwardsManager(Awards::AwardsManager& awardsManager, DailyChallengeDataController& dataController,
                                Core::Event<>& contentUpdated);

    // Subscribes to the store's MigrationCompleted (push all), its
    // ProgressChanged (push one month) and the content updates (push all),
    // in that order.
    void Initialize();

    // Push all: one ClaimAwards call (saving) with the claims of every entry
    // whose month has a record, then one SetChallengeAwardsValues call.
    void AddAwardsToAwardModule(const ContentMap& contents);
    // Push one month: ClaimAward, then SetChallengeAwardValues, for the
    // cached content entry of the date's month; nothing without one or with
    // award id 0.
    void OnMonthProgressChanged(const DailyChallengeMonthDataModel& record, const Engine::DateTime& date);

    // The month's claim; nothing without a record.
    [[nodiscard]] static std::optional<Awards::ClaimAwardModel> GetClaimAwardModel(
        const DailyChallengeMonthDataModel* record, const DailyChallengeBackendContentModel& content);
    // The month's progress: required = the days of the record's month,
    // current = all of them when marked complete, else the days within
    // Epsilon of 1.
    [[nodiscard]] static Awards::ChallengeAwardValueModel GetChallengeAwardValue(
        const DailyChallengeMonthDataModel& record, uint32_t awardId);

private:
    void PushAll();

    Awards::AwardsManager& _awardsManager;
    DailyChallengeDataController& _dataController;
    Core::Event<>& _contentUpdated;
    std::vector<Core::Subscription> _subscriptions;
};

}  // namespace Quillfern::DailyChallenge
