/*
 * Turns a month into an award id through the progress store and asks the awards manager for that
 * award's sprite. A month without a usable award fails inside the call, while the other outcomes
 * come when the manager calls back. A delivered sprite is in use until it is handed back through
 * UnloadSprite.
 */
#include "sdk/dailychallenge/ui/cup_image/daily_challenge_cups_provider.h"

#include "sdk/awards/core/manager/awards_manager.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"

namespace Quillfern::DailyChallenge {

DailyChallengeCupsProvider::DailyChallengeCupsProvider(std::shared_ptr<Awards::AwardsManager> awards,
                                                       std::shared_ptr<DailyChallengeDataController> data)
    : _awards(std::move(awards)), _data(std::move(data)) {}

std::shared_ptr<DailyChallengeCupsProvider> DailyChallengeCupsProvider::FromContext() {
    // A bound provider wins. Otherwise each call builds a new one, but they share the same manager
    // and store, so a sprite from one can be released through another.
    if (auto bound = DailyChallengeContext::GetInstance<DailyChallengeCupsProvider>()) return bound;
    const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    if (!root || !root->InitializationData() || !root->InitializationData()->AwardsManager) return nullptr;
    return std::make_shared<DailyChallengeCupsProvider>(root->InitializationData()->AwardsManager,
                                                        root->DataController());
}

void DailyChallengeCupsProvider::LoadCupSprite(const Engine::DateTime& date, Success onSuccess, Failed onFailed,
                                               Awards::AwardResourceType type) {
    const auto content = _data ? _data->GetContentByDate(date) : std::nullopt;
    if (!content || content->AwardId == 0) {
        if (onFailed) onFailed(false);
        return;
    }
    // The callbacks hold copies of the caller's functions and the date, not this, so they do not
    // need the provider to be alive when the answer comes.
    _awards->ProvideSprite(
        content->AwardId, type,
        [onSuccess, date](const SpritePtr& sprite) {
            if (onSuccess) onSuccess(sprite, date);
        },
        [onFailed] {
            if (onFailed) onFailed(true);
        });
}

void DailyChallengeCupsProvider::CacheHResCupForMonth(const Engine::DateTime& date) {
    if (!_awards || !_awards->IsInitialized()) return;
    const auto content = _data ? _data->GetContentByDate(date) : std::nullopt;
    if (content) _awards->CacheSprite(content->AwardId, Awards::AwardResourceType::Fullscreen);
}

void DailyChallengeCupsProvider::UnloadSprite(const SpritePtr& sprite) {
    if (sprite) _awards->ReleaseSprite(sprite);
}

void DailyChallengeCupsProvider::UpdateAwardsCatalog() {
    _awards->UpdateAwardsCatalog();
}

Core::Event<bool>& DailyChallengeCupsProvider::CatalogUpdated() {
    return _awards->OnCatalogUpdated;
}

}  // namespace Quillfern::DailyChallenge
