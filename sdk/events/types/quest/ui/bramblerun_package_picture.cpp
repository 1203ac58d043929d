/*
 * Gives marked Images under a template root their pictures, found by name through the caller's
 * load function, and passes over marks that cannot be resolved.
 */
#include "sdk/events/types/quest/ui/bramblerun_package_picture.h"

#include "engine/core/game_object.h"

namespace Quillfern::Events::Bramblerun {

void BramblerunPackagePicture::Dress(Engine::GameObject& root,
                                     const std::function<Engine::UI::SpritePtr(const std::string& name)>& load) {
    if (!load) return;
    for (const auto& mark : root.GetComponentsInChildren<BramblerunPackagePicture>(Engine::IncludeInactive::Yes)) {
        if (mark->Picture.empty()) continue;
        auto image = mark->GetGameObject().GetComponent<Engine::UI::Image>();
        if (image == nullptr) continue;
        auto picture = load(mark->Picture);
        if (picture == nullptr) continue;
        image->SetSprite(std::move(picture));
        // Set only once a picture was found, so an unresolved mark keeps its template colour.
        image->SetColor({1, 1, 1, 1});
    }
}

}  // namespace Quillfern::Events::Bramblerun
