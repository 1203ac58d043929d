#pragma once
// DailyChallengeCupsProvider: a month's cup picture from the awards module.
// The month's content names the award; the awards service delivers its
// picture (thumbnail or full-screen). Failure says whether the award was
// known: false when the month has no content or its award id is 0, true when
// the awards service could not deliver the picture.

#include <functional>
#include <memory>

#include "engine/core/date_time.h"
#include "sdk/awards/core/art/award_resource_type.h"
#include "sdk/core/event.h"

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

    DailyChallengeCupsProvider(std::shared_ptr<Awards::AwardsManager> awards,
                               std::shared_ptr<DailyChallengeDataController> data);

    // The provider over the module's awards service and progress store;
    // null while the module is not initialised or has no awards service.
    // JOIN: the module's root may bind a provider of its own in the registry; this is used until then.
    [[nodiscard]] static std::shared_ptr<DailyChallengeCupsProvider> FromContext();

    void LoadCupSprite(const Engine::DateTime& date, Success onSuccess, Failed onFailed,
                       Awards::AwardResourceType type);
    void UnloadSprite(const SpritePtr& sprite);
    // Pre-loads the full-screen cup of the month of `date` (a month's first
    // day) once the awards service is initialised and the month has content.
    void CacheHResCupForMonth(const Engine::DateTime& date);
    void UpdateAwardsCatalog();
    // Raised with the result of each catalog update.
    [[nodiscard]] Core::Event<bool>& CatalogUpdated();

private:
    std::shared_ptr<Awards::AwardsManager> _awards;
    std::shared_ptr<DailyChallengeDataController> _data;
};

}  // namespace Quillfern::DailyChallenge
