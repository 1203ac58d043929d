/*
 * Shows the picture on a leaderboard row, first a default one in the empty colours and then the
 * real one in the normal colours. Init and SetAvatar each set picture, colours and margins in
 * full, so the last call decides the whole look and SetAvatar does not depend on an earlier Init.
 */
#include "sdk/tournaments/ui/entries/player_avatar_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/theme_colors.h"

namespace Quillfern::Tournaments {

Engine::UI::RectTransform* PlayerAvatarView::RectTransform() {
    // The cast is unchecked, so the view has to sit on an object whose transform is a
    // RectTransform.
    return static_cast<Engine::UI::RectTransform*>(&GetTransform());
}

void PlayerAvatarViewDefault::Bind() {
    if (_bound) return;
    _bound = true;
    _content = UI::FindRect(*this, "Content");
    _avatarImage = UI::FindPart<Engine::UI::Image>(*this, "AvatarImage");
    _innerBackgroundImage = UI::FindPart<Engine::UI::Image>(*this, "InnerBackground");
}

Engine::UI::Image* PlayerAvatarViewDefault::AvatarImage() {
    Bind();
    return _avatarImage;
}

Engine::UI::RectTransform* PlayerAvatarViewDefault::Content() {
    Bind();
    return _content;
}

void PlayerAvatarViewDefault::Init(int /*stage*/, const SpritePtr& defaultAvatar, bool isPlayer) {
    Bind();
    if (_avatarImage != nullptr) _avatarImage->SetSprite(defaultAvatar);
    SetColors(true);
    SetMargins(isPlayer);
}

void PlayerAvatarViewDefault::SetAvatar(const SpritePtr& sprite, bool isPlayer) {
    Bind();
    if (_avatarImage != nullptr) _avatarImage->SetSprite(sprite);
    SetColors(false);
    SetMargins(isPlayer);
}

void PlayerAvatarViewDefault::SetColors(bool empty) {
    UI::SetColorIfThemed(_innerBackgroundImage,
                         empty ? "tn_player_empty_avatar_inner_background" : "tn_player_avatar_inner_background");
    UI::SetColorIfThemed(_avatarImage, empty ? "tn_player_empty_avatar" : "tn_player_avatar");
}

void PlayerAvatarViewDefault::SetMargins(bool isPlayer) {
    if (_content == nullptr) return;
    const float m = isPlayer ? Constants::PlayerEntryAvatarMarginsPlayer : Constants::PlayerEntryAvatarMarginsDefault;
    // Opposite signs inset all four sides equally: a margin of 2 moves the lower corner by (2, 2)
    // and the upper one by (-2, -2).
    _content->SetOffsetMin({m, m});
    _content->SetOffsetMax({-m, -m});
}

}  // namespace Quillfern::Tournaments
