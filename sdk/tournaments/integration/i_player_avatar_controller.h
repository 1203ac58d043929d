/*
 * Declares the calls through which the module asks its host for player avatars: two switches,
 * sprites delivered through a callback, and requests to cache, claim or set an avatar by id.
 */
#pragma once
// IPlayerAvatarController: the host's optional avatars of players.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
// Declared only, so this header needs no engine includes. A std::shared_ptr to an incomplete type
// can be passed around, but using the object needs its full definition.
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quillfern::Tournaments {

class IPlayerAvatarController {
public:
    using AvatarLoaded = std::function<void(bool success, std::shared_ptr<Engine::Sprite> sprite)>;

    virtual ~IPlayerAvatarController() = default;
    [[nodiscard]] virtual bool AreAvatarsEnabled() const = 0;
    [[nodiscard]] virtual bool AreSpecialAvatarsEnabled() const = 0;
    // The template of one avatar view.
    virtual std::shared_ptr<Engine::GameObject> AvatarViewTemplate() = 0;
    virtual std::shared_ptr<Engine::Sprite> DefaultAvatarSprite() = 0;
    // Both overloads answer through the callback; its success flag has to be checked before the
    // sprite is used.
    virtual void LoadAvatar(std::uint32_t avatarId, AvatarLoaded callback) = 0;
    virtual void LoadAvatar(const std::string& userName, bool isPlayer, std::uint32_t avatarId,
                            AvatarLoaded callback) = 0;
    virtual int GetUserStage(const std::string& userName, bool isPlayer) = 0;
    virtual void ReleaseAvatar(const std::shared_ptr<Engine::Sprite>& sprite) = 0;
    virtual void CacheAvatars(const std::vector<std::uint32_t>& avatarIds) = 0;
    virtual void ClaimAvatar(std::uint32_t avatarId, const std::string& source) = 0;
    virtual void SetAvatar(std::uint32_t avatarId) = 0;
};

}  // namespace Quillfern::Tournaments
