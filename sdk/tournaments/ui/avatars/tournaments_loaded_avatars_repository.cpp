/*
 * Shares loaded sprites between holders and gives each back to the host when its last holder lets
 * go. Three maps work together: avatar id to sprite, holder to its current sprite, and sprite to
 * its set of holders. Lookups register the holder as well, so a successful TryGetLoadedAvatar
 * needs a matching RemoveLoadedAvatar.
 */
#include "sdk/tournaments/ui/avatars/tournaments_loaded_avatars_repository.h"

#include "sdk/tournaments/integration/i_player_avatar_controller.h"

namespace Quillfern::Tournaments {

bool TournamentsLoadedAvatarsRepository::TryGetLoadedAvatar(std::uint32_t avatarId,
                                                            ITournamentsAvatarSubscriber* holder, SpritePtr& sprite) {
    // Cleared first, so the caller gets a null sprite with every false result.
    sprite.reset();
    if (avatarId == 0) return false;
    const auto found = _avatarIdAndSprite.find(avatarId);
    if (found == _avatarIdAndSprite.end() || holder == nullptr) return false;
    sprite = found->second;
    const auto held = _callerAndSprite.find(holder);
    if (held != _callerAndSprite.end() && held->second == sprite) return true;
    if (held != _callerAndSprite.end() && held->second) {
        // A holder moving to another avatar gives up its old one first, which may release that
        // sprite to the host. The copy is needed because the removal erases the entry `held`
        // points to.
        const auto old = held->second;
        RemoveOldCaller(holder, old);
    }
    AddLoadedAvatar(avatarId, holder, sprite);
    return true;
}

void TournamentsLoadedAvatarsRepository::AddLoadedAvatar(std::uint32_t avatarId, ITournamentsAvatarSubscriber* holder,
                                                         const SpritePtr& sprite) {
    if (avatarId == 0 || holder == nullptr || !sprite) return;
    _avatarIdAndSprite[avatarId] = sprite;
    _callerAndSprite[holder] = sprite;
    _spriteAndCallers[sprite.get()].insert(holder);
}

void TournamentsLoadedAvatarsRepository::RemoveLoadedAvatar(std::uint32_t avatarId,
                                                            ITournamentsAvatarSubscriber* holder,
                                                            const SpritePtr& sprite) {
    if (avatarId == 0 || holder == nullptr || !sprite) return;
    const auto holders = _spriteAndCallers.find(sprite.get());
    if (holders == _spriteAndCallers.end()) return;
    holders->second.erase(holder);
    _callerAndSprite.erase(holder);
    // With two holders of avatar 5, the first removal stops here; the second forgets the avatar
    // and releases the sprite.
    if (!holders->second.empty()) return;
    _spriteAndCallers.erase(holders);
    _avatarIdAndSprite.erase(avatarId);
    if (_playerAvatarController) _playerAvatarController->ReleaseAvatar(sprite);
}

void TournamentsLoadedAvatarsRepository::RemoveOldCaller(ITournamentsAvatarSubscriber* holder,
                                                         const SpritePtr& oldSprite) {
    for (const auto& [id, sprite] : _avatarIdAndSprite) {
        if (sprite == oldSprite) {
            const auto key = id;
            RemoveLoadedAvatar(key, holder, oldSprite);
            // The removal may have erased the entry being visited, so the loop must not go on.
            return;
        }
    }
}

void TournamentsLoadedAvatarsRepository::UnloadAll() {
    _callerAndSprite.clear();
    _spriteAndCallers.clear();
    // The sprites are moved aside and all maps emptied before the host is called, so the
    // repository is already empty during the releases. Each cached avatar is released once,
    // however many holders it had.
    const auto loaded = std::move(_avatarIdAndSprite);
    _avatarIdAndSprite.clear();
    if (!_playerAvatarController) return;
    for (const auto& [id, sprite] : loaded) _playerAvatarController->ReleaseAvatar(sprite);
}

std::size_t TournamentsLoadedAvatarsRepository::HolderCount(const SpritePtr& sprite) const {
    // A null sprite gives 0, since AddLoadedAvatar does not store one.
    const auto found = _spriteAndCallers.find(sprite.get());
    return found == _spriteAndCallers.end() ? 0 : found->second.size();
}

}  // namespace Quillfern::Tournaments
