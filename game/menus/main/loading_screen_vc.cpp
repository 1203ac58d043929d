/*
 * Copying carries over the sprite but not the image pointer, so Awake finds the copy's own image
 * rather than painting the one in the template.
 */
#include "game/menus/main/loading_screen_vc.h"

#include "engine/core/template_parts.h"

namespace Harrowdeck::Menus {

LoadingScreenVc::LoadingScreenVc(const LoadingScreenVc& other)
    : AbstractWindowViewController(other), _loadingSprite(other._loadingSprite) {}

void LoadingScreenVc::Awake() {
    AbstractWindowViewController::Awake();
    if (!_loadingImage) _loadingImage = Engine::FindPart<Engine::UI::Image>(*this, "LoadingImage");
    if (_loadingImage) _loadingImage->SetSprite(_loadingSprite);
}

}  // namespace Harrowdeck::Menus
