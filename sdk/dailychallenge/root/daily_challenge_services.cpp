/*
 * Finds the services for an object by climbing its transform parents to the nearest holder that
 * can answer. When none can, callers share one empty bundle, so the result is never null, though
 * its fields may be.
 */
#include "sdk/dailychallenge/root/daily_challenge_services.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "sdk/dailychallenge/core/daily_challenge_context.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"

namespace Quillfern::DailyChallenge {

std::shared_ptr<const DailyChallengeServices> DailyChallengeServicesHolder::Get() const {
    if (bundle) return bundle;
    // The module's root binds itself when it starts; its screens never read the registry.
    const auto root = DailyChallengeContext::GetInstance<DailyChallengeController>();
    // Null before the root is bound, which sends the climb on to the next holder above.
    return root ? root->Services() : nullptr;
}

void HandDailyChallengeServices(Engine::GameObject& owner, std::shared_ptr<const DailyChallengeServices> bundle) {
    auto holder = owner.GetComponent<DailyChallengeServicesHolder>();
    if (!holder) holder = owner.AddComponent<DailyChallengeServicesHolder>();
    // Passing null clears an earlier bundle and returns the holder to the registry lookup.
    holder->bundle = std::move(bundle);
}

std::shared_ptr<const DailyChallengeServices> DailyChallengeServicesOf(const Engine::GameObject& object) {
    for (Engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto holder = t->GetGameObject().GetComponent<DailyChallengeServicesHolder>())
            if (auto services = holder->Get()) return services;
    // Built once, on the first miss, and shared by later ones.
    static const auto none = std::make_shared<const DailyChallengeServices>();
    return none;
}

std::shared_ptr<const DailyChallengeServices> DailyChallengeServicesOf(const Engine::Component& part) {
    return DailyChallengeServicesOf(part.GetGameObject());
}

}  // namespace Quillfern::DailyChallenge
