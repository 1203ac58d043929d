/*
 * Stands in for the host's avatar side in tests. Load requests append a line to a log and park
 * their callback by avatar id; nothing is answered until the test calls Answer, so a test can
 * destroy a subscriber or controller in between. Claims and choices go to the same log, while
 * releases and prefetch lists are kept separately. The plain queries return fields that the test
 * sets directly.
 */
#pragma once
// A host avatar controller for tests: loads answer when the test says so,
// and every call is recorded.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "sdk/tournaments/integration/i_player_avatar_controller.h"

namespace Quillfern::Tournaments::Testing {

// A small square picture of one colour.
inline std::shared_ptr<Engine::Sprite> SolidSprite(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto texture = Engine::Texture::Create(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, {r, g, b, 255});
    return Engine::Sprite::FromTexture(texture);
}

struct FakePlayerAvatarController final : IPlayerAvatarController {
    bool avatars = true;
    bool special = true;
    // Null until a test sets it, unlike the default sprite, which starts as a grey square.
    std::shared_ptr<Engine::GameObject> viewTemplate;
    std::shared_ptr<Engine::Sprite> defaultSprite = SolidSprite(200, 200, 200);
    // Pending loads by id (by-user loads are keyed by the user's avatar id).
    std::multimap<std::uint32_t, AvatarLoaded> pending;
    std::vector<std::string> calls;
    std::vector<std::shared_ptr<Engine::Sprite>> released;
    // One entry for each CacheAvatars call, holding the whole list as sent, so a test can tell a
    // repeated request from a grown one.
    std::vector<std::vector<std::uint32_t>> cached;
    int stage = 3;

    bool AreAvatarsEnabled() const override { return avatars; }
    bool AreSpecialAvatarsEnabled() const override { return special; }
    std::shared_ptr<Engine::GameObject> AvatarViewTemplate() override { return viewTemplate; }
    std::shared_ptr<Engine::Sprite> DefaultAvatarSprite() override { return defaultSprite; }
    void LoadAvatar(std::uint32_t avatarId, AvatarLoaded callback) override {
        calls.push_back("load " + std::to_string(avatarId));
        pending.emplace(avatarId, std::move(callback));
    }
    void LoadAvatar(const std::string& userName, bool isPlayer, std::uint32_t avatarId,
                    AvatarLoaded callback) override {
        // User Bob with avatar 7 logs "load Bob 7", or "load Bob (player) 7" when he is the
        // player.
        calls.push_back("load " + userName + (isPlayer ? " (player) " : " ") + std::to_string(avatarId));
        pending.emplace(avatarId, std::move(callback));
    }
    int GetUserStage(const std::string& /*userName*/, bool /*isPlayer*/) override { return stage; }
    void ReleaseAvatar(const std::shared_ptr<Engine::Sprite>& sprite) override { released.push_back(sprite); }
    void CacheAvatars(const std::vector<std::uint32_t>& avatarIds) override { cached.push_back(avatarIds); }
    void ClaimAvatar(std::uint32_t avatarId, const std::string& source) override {
        calls.push_back("claim " + std::to_string(avatarId) + " " + source);
    }
    void SetAvatar(std::uint32_t avatarId) override { calls.push_back("set " + std::to_string(avatarId)); }

    // Answers every pending load of `avatarId` (a null sprite for failure).
    int Answer(std::uint32_t avatarId, const std::shared_ptr<Engine::Sprite>& sprite) {
        auto [from, to] = pending.equal_range(avatarId);
        // Callbacks are moved out and erased from `pending` before they run, so one that starts
        // another load of the same id leaves it waiting for the next Answer. With two loads of 7
        // pending, Answer(7, sprite) returns 2, and a second call returns 0 if nothing was
        // requested in between.
        std::vector<AvatarLoaded> due;
        for (auto it = from; it != to; ++it) due.push_back(std::move(it->second));
        pending.erase(from, to);
        for (auto& callback : due) callback(sprite != nullptr, sprite);
        return static_cast<int>(due.size());
    }
};

}  // namespace Quillfern::Tournaments::Testing
