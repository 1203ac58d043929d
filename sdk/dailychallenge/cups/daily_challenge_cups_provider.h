#pragma once
// DailyChallengeCupsProvider: a month's cup picture from the awards module,
// and the current month's cup art kept cached. The month's content names the
// award; the awards service delivers its picture (thumbnail or full-screen).
// Failure says whether the award was known: false when the month has no
// content or its award id is 0, true when the awards service could not
// deliver the picture. Main thread only.

#include <functional>
#include <memory>

#include "engine/core/date_time.h"
#include "sdk/awards/core/art/award_resource_type.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"

namespace Engine {
class Sprite;
}
namespace Quillfern::Awards {
class AwardsManager;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeDataController;

class DailyChallengeCupsProvider {
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;
    using Success = std::function<void(const SpritePtr& sprite, const Engine::DateTime& date)>;
    using Failed = std::function<void(bool awardKnown)>;

    // `contentUpdated` is raised whenever new content has been stored (may
    // be null: then no wait for content). Starts caching the current month's
    // cup at once (TryCacheCupsForCurrentMonth).
    DailyChallengeCupsProvider(std::shared_ptr<Awards::AwardsManager> awards,
                               std::shared_ptr<DailyChallengeDataController> data,
                               Core::Event<>* contentUpdated = nullptr);
    DailyChallengeCupsProvider(const DailyChallengeCupsProvider&) = delete;
    DailyChallengeCupsProvider& operator=(const DailyChallengeCupsProvider&) = delete;

    // The month has no content entry: onFailed(false) and a "cup" error
    // report with the month number; award id 0: onFailed(false); the
    // service's failure or no picture: onFailed(true).
    void LoadCupSprite(const Engine::DateTime& date, Success onSuccess, Failed onFailed,
                       Awards::AwardResourceType type);
    void UnloadSprite(const SpritePtr& sprite);
    // Pre-loads the full-screen cup of the month of `date` (a month's first
    // day) once the awards service is initialised and the month has content.
    void CacheHResCupForMonth(const Engine::DateTime& date);
    // Pre-loads today's month's thumbnail and full-screen cup; until the
    // awards service is initialised and its data reconciled, or until the
    // month has content, waits for those and tries again.
    void TryCacheCupsForCurrentMonth();
    void UpdateAwardsCatalog();
    // Raised with the result of each catalog update.
    [[nodiscard]] Core::Event<bool>& CatalogUpdated();

    [[nodiscard]] bool IsWaitingForAwards() const { return _waitingForAwards; }
    [[nodiscard]] bool IsWaitingForContent() const { return _waitingForContent; }

private:
    std::shared_ptr<Awards::AwardsManager> _awards;
    std::shared_ptr<DailyChallengeDataController> _data;
    Core::Event<>* _contentUpdated;
    bool _waitingForAwards = false;
    bool _waitingForContent = false;
    Core::Subscription _awardsInitialized, _awardsActualized, _contentArrived;
};

}  // namespace Quillfern::DailyChallenge
