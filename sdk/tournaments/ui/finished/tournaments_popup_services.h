#pragma once
// TournamentsPopupServices: what the finish popups need of the module
// around them: the click sound and the medal art. `FromRoot` reaches them
// through the module root's instance at each call (the host's sounds
// adapter, the awards controller); tests hand in their own.

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class Sprite;
}

namespace Quillfern::Tournaments {

struct TournamentsPopupServices {
    using SpritePtr = std::shared_ptr<Engine::Sprite>;
    // Null members do nothing.
    std::function<void()> SoundClick;
    std::function<void(std::uint32_t medalId, std::function<void(SpritePtr)> loaded)> LoadMedalSprite;
    std::function<void(const SpritePtr&)> UnloadMedalSprite;

    [[nodiscard]] static const TournamentsPopupServices& FromRoot();
};

}  // namespace Quillfern::Tournaments
