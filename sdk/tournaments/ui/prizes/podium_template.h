#pragma once
// The prizes podium's template built in code: three places side by side
// (silver, gold, bronze from left to right; gold the tallest), each a card in
// its medal's tint with the avatar disc (the place number under the
// picture), the gift box, the name, the score with the star icon, the
// player's border and the flare. The container's layout configurator sizes
// and places it.

#include <memory>

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments::PodiumTemplate {

inline constexpr float AvatarSize = 44;

// A new podium under `parent`, anchored at its bottom edge.
[[nodiscard]] std::shared_ptr<Engine::GameObject> Build(Engine::GameObject& parent);

}  // namespace Quillfern::Tournaments::PodiumTemplate
