/*
 * Decides whether the data read from a bundle is complete enough to install, and destroys the
 * template objects made for it. IsValid combines the checks of the parts, passing the required
 * banner type to AreBannersValid, and stops at the first one that fails.
 */
#include "sdk/tournaments/ui/bundles/tournaments_bundle_data.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "sdk/services/localization/localization_files.h"
#include "sdk/ui/standard/slided_pop_up.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Quillfern::Tournaments {

TournamentsBundleData::~TournamentsBundleData() {
    // Without a current world the objects are not destroyed through the engine; only the
    // references to them are released.
    if (Engine::World::Current() == nullptr) return;
    for (const auto& object : Objects) {
        if (object && !object->IsDestroyPending()) Engine::Destroy(*object);
    }
}

bool TournamentsBundleBannerData::IsValid(std::string* error) const {
    const char* problem = nullptr;
    // The type is tested first, so an entry with both fields empty reports BannerType. `error` is
    // left untouched on success.
    if (BannerType.empty()) {
        problem = "BannerType is null or empty";
    } else if (BannerPath.empty()) {
        problem = "BannerPath is null or empty";
    }
    if (problem != nullptr && error != nullptr) *error = problem;
    return problem == nullptr;
}

bool TournamentsPromoWidgetAsset::IsValid() const {
    return Background != nullptr && !SpritePath.empty() && !SpriteArabicPath.empty();
}

bool TournamentsBundleData::AreBannersValid(const std::string& requiredBannerType) const {
    if (requiredBannerType.empty()) return true;
    if (!Banners || Banners->empty()) return false;
    // Order matters: for "main", the list [main, null] passes at its first entry, while [null,
    // main] fails.
    for (const auto& banner : *Banners) {
        if (!banner || !banner->IsValid()) return false;
        if (banner->BannerType == requiredBannerType) return true;
    }
    return false;
}

bool TournamentsBundleData::IsValid(const std::string& requiredBannerType) const {
    if (!UiScreenSettings || !TutorialPages || !AwardPageTemplate || !AwardPageTemplateAvatar) return false;
    if (TutorialPages->Pages.empty()) return false;
    if (!Localization || Localization->Files().empty()) return false;
    if (!AreBannersValid(requiredBannerType)) return false;
    // The promo asset is optional, but an incomplete one fails the whole bundle.
    return !PromoWidgetAsset || PromoWidgetAsset->IsValid();
}

}  // namespace Quillfern::Tournaments
