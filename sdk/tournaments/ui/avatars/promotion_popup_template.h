#pragma once
// The avatars promotion popup's template built in code: a dimmed screen and
// a card (title, avatar with its loader, description, countdown, OK button)
// that grows upward with extra lines of the title and the description.

#include <memory>
#include <string>

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments::PromotionPopupTemplate {

inline constexpr float AvatarSize = 120;

// `okText`: the button's label.
[[nodiscard]] std::shared_ptr<Engine::GameObject> Build(const std::string& okText);

}  // namespace Quillfern::Tournaments::PromotionPopupTemplate
