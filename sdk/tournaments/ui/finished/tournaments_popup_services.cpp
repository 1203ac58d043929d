/*
 * Supplies the default service table, whose functions find the module root anew at each call and
 * do nothing while the root or the part they need is missing.
 */
#include "sdk/tournaments/ui/finished/tournaments_popup_services.h"

#include "sdk/tournaments/awards/tournaments_awards_controller.h"
#include "sdk/tournaments/controller/tournaments_controller.h"
#include "sdk/tournaments/integration/i_tournaments_sounds_adapter.h"

namespace Quillfern::Tournaments {

// Built once, at the first call, and shared by reference from then on. The table holds no root
// pointer, so it may be fetched before the root exists.
const TournamentsPopupServices& TournamentsPopupServices::FromRoot() {
    static const TournamentsPopupServices services{
        [] {
            const auto* root = TournamentsController::Instance();
            if (root != nullptr && root->Data() && root->Data()->SoundsAdapter)
                root->Data()->SoundsAdapter->SoundRequested(TournamnetsSoundPlacement::click);
        },
        [](std::uint32_t medalId, std::function<void(SpritePtr)> loaded) {
            // Without a root or an awards controller `loaded` is dropped uncalled, so a caller
            // must not depend on it.
            const auto* root = TournamentsController::Instance();
            if (root != nullptr && root->Awards() != nullptr)
                root->Awards()->LoadMedalSprite(medalId, TournamentsAwardResourceType::Thumbnail, std::move(loaded));
        },
        [](const SpritePtr& sprite) {
            const auto* root = TournamentsController::Instance();
            if (root != nullptr && root->Awards() != nullptr) root->Awards()->UnloadMedalSprite(sprite);
        },
        {},  // no avatar controller on the root
        {},
    };
    return services;
}

}  // namespace Quillfern::Tournaments
