/*
 * Finds a month's award through the store's content entry and has the awards manager load or cache
 * that award's picture. Construction starts the caching for the current month: while something is
 * lacking, TryCacheCupsForCurrentMonth subscribes to the event that announces it and runs again
 * from the top when it is raised. The flags and subscriptions describe only the latest of these
 * runs. LoadCupSprite works apart from that and answers through its callbacks.
 */
#include "sdk/dailychallenge/cups/daily_challenge_cups_provider.h"

#include <string>

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/core/date_time_extensions.h"
#include "sdk/dailychallenge/data/daily_challenge_data_controller.h"

namespace Quillfern::DailyChallenge {

DailyChallengeCupsProvider::DailyChallengeCupsProvider(std::shared_ptr<Awards::AwardsManager> awards,
                                                       std::shared_ptr<DailyChallengeDataController> data,
                                                       Core::Event<>* contentUpdated)
    : _awards(std::move(awards)), _data(std::move(data)), _contentUpdated(contentUpdated) {
    TryCacheCupsForCurrentMonth();
}

void DailyChallengeCupsProvider::LoadCupSprite(const Engine::DateTime& date, Success onSuccess, Failed onFailed,
                                               Awards::AwardResourceType type) {
    const auto content = _data ? _data->GetContentByDate(date) : std::nullopt;
    if (!content) {
        DailyChallengeAnalytics::DailyChallengeError(ErrorCode::NoExpectedData, std::to_string(date.Month()),
                                                     ErrorType::cup);
    }
    // Award id 0 or a missing awards manager ends in the same onFailed(false) as missing content,
    // but only missing content was reported above.
    if (!content || content->AwardId == 0 || !_awards) {
        if (onFailed) onFailed(false);
        return;
    }
    // The callbacks hold copies of the handlers and the date, not `this`, so an answer does not
    // need the provider to exist still.
    _awards->ProvideSprite(
        content->AwardId, type,
        [onSuccess, onFailed, date](const SpritePtr& sprite) {
            // A delivery without a picture counts as a failure, so onSuccess never receives null.
            if (!sprite) {
                if (onFailed) onFailed(true);
            } else if (onSuccess) {
                onSuccess(sprite, date);
            }
        },
        [onFailed] {
            if (onFailed) onFailed(true);
        });
}

void DailyChallengeCupsProvider::CacheHResCupForMonth(const Engine::DateTime& date) {
    // Does not wait or retry: a call made before the awards service is initialised has no effect.
    if (!_awards || !_awards->IsInitialized() || !_data) return;
    // Only a month's own key: the first day at midnight.
    const auto& cached = _data->CacheManagerData().CachedContent;
    const auto content = cached.find(DateTimeExtensions::ToUnixTimestamp(date));
    if (content != cached.end()) _awards->CacheSprite(content->second.AwardId, Awards::AwardResourceType::Fullscreen);
}

void DailyChallengeCupsProvider::TryCacheCupsForCurrentMonth() {
    // Old subscriptions and flags are dropped first, so a retry never leaves two subscriptions to
    // one event.
    _awardsInitialized.Reset();
    _awardsActualized.Reset();
    _contentArrived.Reset();
    _waitingForAwards = false;
    _waitingForContent = false;
    if (!_awards || !_data) return;
    // Both conditions are checked on each run because either event may come first; after the first
    // one, the run just subscribes again.
    if (!_awards->IsInitialized() || !_awards->DataActualized()) {
        _waitingForAwards = true;
        _awardsInitialized = _awards->OnInitialized.Subscribe([this] { TryCacheCupsForCurrentMonth(); });
        _awardsActualized = _awards->OnDataActualized.Subscribe([this] { TryCacheCupsForCurrentMonth(); });
        return;
    }
    // Once the art is requested no subscription remains, so later content updates do not request
    // it again.
    if (const auto content = _data->GetContentByDate(DailyChallengeTimeManager::Today())) {
        _awards->CacheSprite(content->AwardId, Awards::AwardResourceType::Thumbnail);
        _awards->CacheSprite(content->AwardId, Awards::AwardResourceType::Fullscreen);
        return;
    }
    // Without the event there is nothing to wait for, and IsWaitingForContent stays false.
    if (_contentUpdated) {
        _waitingForContent = true;
        _contentArrived = _contentUpdated->Subscribe([this] { TryCacheCupsForCurrentMonth(); });
    }
}

void DailyChallengeCupsProvider::UnloadSprite(const SpritePtr& sprite) {
    if (sprite && _awards) _awards->ReleaseSprite(sprite);
}

void DailyChallengeCupsProvider::UpdateAwardsCatalog() {
    if (_awards) _awards->UpdateAwardsCatalog();
}

Core::Event<bool>& DailyChallengeCupsProvider::CatalogUpdated() {
    return _awards->OnCatalogUpdated;
}

}  // namespace Quillfern::DailyChallenge
