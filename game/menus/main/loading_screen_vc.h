#pragma once
// LoadingScreenVc ("loading_screen"): the menu's own loading window. When
// it is made it puts its loading picture into its image ("LoadingImage",
// unless the template set the image).

#include <string>

#include "engine/ui/image.h"
#include "sdk/ui/windows/abstract_window_view_controller.h"

namespace Harrowdeck::Menus {

class LoadingScreenVc : public Quillfern::UI::AbstractWindowViewController {
public:
    static constexpr const char* ScreenName = "loading_screen";

    // Template values.
    Engine::UI::Image* _loadingImage = nullptr;
    Engine::UI::SpritePtr _loadingSprite;

    LoadingScreenVc() = default;
    // A copy finds its own image.
    LoadingScreenVc(const LoadingScreenVc& other);

    [[nodiscard]] std::string ScreenId() const override { return ScreenName; }

protected:
    void Awake() override;
};

}  // namespace Harrowdeck::Menus
