#pragma once
// TournamentsPopupServices: what the finish popups need of the module
// around them: the click sound and the medal art. `FromRoot` reaches them
// through the module root's instance at each call (the host's sounds
// adapter, the awards controller); hosts and tests may hand in their own.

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
    // The avatar art of the avatar controller; the root has none to offer,
    // so the host binds these (without them the pages keep their loader).
    std::function<void(std::uint32_t avatarId, std::function<void(SpritePtr)> loaded)> LoadAvatarSprite;
    std::function<void(std::uint32_t avatarId, const SpritePtr&)> UnloadAvatarSprite;

    [[nodiscard]] static const TournamentsPopupServices& FromRoot();
};

}  // namespace Quillfern::Tournaments
