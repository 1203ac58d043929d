#pragma once
// The avatar views on leaderboard rows. PlayerAvatarView is the base the
// host's avatar view template derives from (its operations do nothing);
// PlayerAvatarViewDefault shows the picture framed, in the empty colours
// until a picture arrives, inset by one unit on the player's own row.
//
// Parts of the default view (by name): "Content" (the framed rect) with
// "InnerBackground" and "AvatarImage".

#include <memory>

#include "engine/core/behaviour.h"

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Quillfern::Tournaments {

class PlayerAvatarView : public Engine::Behaviour {
public:
    using SpritePtr = std::shared_ptr<const Engine::Sprite>;

    PlayerAvatarView() = default;
    PlayerAvatarView(const PlayerAvatarView& other) : Behaviour(other) {}

    [[nodiscard]] virtual Engine::UI::RectTransform* RectTransform();
    virtual void Init(int /*stage*/, const SpritePtr& /*defaultAvatar*/, bool /*isPlayer*/) {}
    virtual void SetAvatar(const SpritePtr& /*sprite*/, bool /*isPlayer*/) {}
    virtual void OnHide() {}
};

class PlayerAvatarViewDefault final : public PlayerAvatarView {
public:
    PlayerAvatarViewDefault() = default;
    PlayerAvatarViewDefault(const PlayerAvatarViewDefault& other) : PlayerAvatarView(other) {}

    void Init(int stage, const SpritePtr& defaultAvatar, bool isPlayer) override;
    void SetAvatar(const SpritePtr& sprite, bool isPlayer) override;

    [[nodiscard]] Engine::UI::Image* AvatarImage();
    [[nodiscard]] Engine::UI::RectTransform* Content();

private:
    void Bind();
    void SetColors(bool empty);
    void SetMargins(bool isPlayer);

    bool _bound = false;
    Engine::UI::RectTransform* _content = nullptr;
    Engine::UI::Image* _avatarImage = nullptr;
    Engine::UI::Image* _innerBackgroundImage = nullptr;
};

}  // namespace Quillfern::Tournaments
