#pragma once
// The leaderboard gift's template built in code: the round avatar button
// with its loader and the popover (box with avatar and medal, arrow, the
// full-screen tap catcher). Also the round picture the templates use for
// avatars, loaders and badges.

#include <memory>

#include "engine/render/color.h"

namespace Engine {
class GameObject;
class Sprite;
}  // namespace Engine

namespace Quillfern::Tournaments::GiftTemplate {

inline constexpr float GiftSize = 32;
inline constexpr float PopoverAvatarSize = 56;
inline constexpr float PopoverMedalSize = 48;

// A white disc (anti-aliased edge), shared.
[[nodiscard]] std::shared_ptr<Engine::Sprite> Disc();
// A new disc of one colour.
[[nodiscard]] std::shared_ptr<Engine::Sprite> Disc(Engine::Color32 color);
// A white downward triangle, shared.
[[nodiscard]] std::shared_ptr<Engine::Sprite> Arrow();
// A new gift template under `parent` (a template holder).
[[nodiscard]] std::shared_ptr<Engine::GameObject> Build(Engine::GameObject& parent);

}  // namespace Quillfern::Tournaments::GiftTemplate
