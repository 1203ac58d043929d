#pragma once
// TournamentsLoadedAvatarsRepository: the loaded avatar pictures of other
// players, one per avatar id, shared by every view that shows it. Each view
// (holder) is counted; the host is told to release a picture when its last
// holder gives it up, or all of them at once on UnloadAll.

#include <cstdint>
#include <map>
#include <memory>
#include <set>

namespace Engine {
class Sprite;
}

namespace Quillfern::Tournaments {

class IPlayerAvatarController;
class ITournamentsAvatarSubscriber;

class TournamentsLoadedAvatarsRepository {
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    explicit TournamentsLoadedAvatarsRepository(std::shared_ptr<IPlayerAvatarController> host)
        : _playerAvatarController(std::move(host)) {}

    // The picture of `avatarId` when loaded; `holder` is then counted as one
    // of its holders (leaving the picture it held before). False for id 0, no
    // holder, or an id not loaded yet.
    bool TryGetLoadedAvatar(std::uint32_t avatarId, ITournamentsAvatarSubscriber* holder, SpritePtr& sprite);
    void AddLoadedAvatar(std::uint32_t avatarId, ITournamentsAvatarSubscriber* holder, const SpritePtr& sprite);
    void RemoveLoadedAvatar(std::uint32_t avatarId, ITournamentsAvatarSubscriber* holder, const SpritePtr& sprite);
    // Gives up `oldSprite` for `holder` under the first id that maps to it.
    void RemoveOldCaller(ITournamentsAvatarSubscriber* holder, const SpritePtr& oldSprite);
    void UnloadAll();

    [[nodiscard]] std::size_t HolderCount(const SpritePtr& sprite) const;
    [[nodiscard]] bool IsLoaded(std::uint32_t avatarId) const { return _avatarIdAndSprite.count(avatarId) != 0; }

private:
    std::map<ITournamentsAvatarSubscriber*, SpritePtr> _callerAndSprite;
    std::map<Engine::Sprite*, std::set<ITournamentsAvatarSubscriber*>> _spriteAndCallers;
    std::map<std::uint32_t, SpritePtr> _avatarIdAndSprite;
    std::shared_ptr<IPlayerAvatarController> _playerAvatarController;
};

}  // namespace Quillfern::Tournaments
