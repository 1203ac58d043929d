/*
 * Passes monthly progress on to the awards module, as claims and as current and required day
 * counts. Finished migration and updated content push all cached months at once, while a progress
 * change pushes just its own month. Both routes build their models with the same two helpers and
 * send the claim before the values.
 */
#include "sdk/dailychallenge/cups/daily_challenge_awards_manager.h"

#include <cmath>

#include "sdk/dailychallenge/core/constants.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"

namespace Quillfern::DailyChallenge {

using Awards::ChallengeAwardValueModel;
using Awards::ClaimAwardModel;
using Awards::DataTypes::AwardType;

DailyChallengeAwardsManager::DailyChallengeAwardsManager(Awards::AwardsManager& awardsManager,
                                                         DailyChallengeDataController& dataController,
                                                         Core::Event<>& contentUpdated)
    : _awardsManager(awardsManager), _dataController(dataController), _contentUpdated(contentUpdated) {}

// Call once: a second call would add a second set of handlers and repeat each push. Nothing is
// pushed here; the first push waits for an event.
void DailyChallengeAwardsManager::Initialize() {
    _subscriptions.push_back(_dataController.MigrationCompleted.Subscribe([this] { PushAll(); }));
    _subscriptions.push_back(_dataController.ProgressChanged.Subscribe(
        [this](const DailyChallengeMonthDataModel& record, const Engine::DateTime& date) {
            OnMonthProgressChanged(record, date);
        }));
    _subscriptions.push_back(_contentUpdated.Subscribe([this] { PushAll(); }));
}

void DailyChallengeAwardsManager::PushAll() {
    AddAwardsToAwardModule(_dataController.CacheManagerData().CachedContent);
}

void DailyChallengeAwardsManager::AddAwardsToAwardModule(const ContentMap& contents) {
    if (contents.empty()) return;
    const auto& months = _dataController.Data().Months;
    std::vector<ClaimAwardModel> claims;
    std::vector<ChallengeAwardValueModel> values;
    for (const auto& [key, content] : contents) {
        // Looked up by the content's own Date, not by its map key. Content whose month has no
        // progress record is skipped.
        const auto month = months.find(content.Date);
        if (month == months.end()) continue;
        if (auto claim = GetClaimAwardModel(&month->second, content)) claims.push_back(*claim);
        values.push_back(GetChallengeAwardValue(month->second, content.AwardId));
    }
    // The record is never null in this loop, so a claim is made for each value; no claims means
    // that no month matched.
    if (claims.empty()) return;
    _awardsManager.ClaimAwards(claims, true);
    _awardsManager.SetChallengeAwardsValues(values);
}

void DailyChallengeAwardsManager::OnMonthProgressChanged(const DailyChallengeMonthDataModel& record,
                                                         const Engine::DateTime& date) {
    const auto content = _dataController.GetContentByDate(date);
    // A month without content or without an award has nothing to update.
    if (!content || content->AwardId == 0) return;
    if (const auto claim = GetClaimAwardModel(&record, *content)) _awardsManager.ClaimAward(*claim);
    _awardsManager.SetChallengeAwardValues(GetChallengeAwardValue(record, content->AwardId));
}

std::optional<ClaimAwardModel> DailyChallengeAwardsManager::GetClaimAwardModel(
    const DailyChallengeMonthDataModel* record, const DailyChallengeBackendContentModel& content) {
    if (record == nullptr) return std::nullopt;
    // The award id comes from the content and the completion flag from the progress record.
    return ClaimAwardModel(content.AwardId, AwardType::Challenge, record->IsCompletedMonth, std::nullopt);
}

ChallengeAwardValueModel DailyChallengeAwardsManager::GetChallengeAwardValue(const DailyChallengeMonthDataModel& record,
                                                                             uint32_t awardId) {
    // The record's key supplies the month length: 1706745600 is 1 February 2024, so 29 days are
    // required.
    const auto month = DateTimeExtensions::FromUnixTimestamp(record.Key);
    const int required = Engine::DateTime::DaysInMonth(month.Year(), month.Month());
    int current = required;
    // A completed month reports the full count whatever its day values say.
    if (!record.IsCompletedMonth) {
        current = 0;
        // A day counts when its progress is within Epsilon of 1; partial progress adds nothing.
        // Days of 1, 0.5 and 1 in an unfinished February 2024 give 2 of 29.
        for (float day : record.Days) current += std::fabs(1.0F - day) < Constants::Epsilon ? 1 : 0;
    }
    return {awardId, current, required};
}

}  // namespace Quillfern::DailyChallenge
