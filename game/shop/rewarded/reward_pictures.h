#pragma once
// The game's reward pictures, drawn in code in their own colours: a coin, the
// joker card, the hint bulb, the undo arrow and the waste reroll. They are
// registered with the reward popup, whose items and offer contents name them.

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Harrowdeck::Shop::RewardPictures {

// The names the pictures are registered under.
inline constexpr const char* Coins = "coins";
inline constexpr const char* Joker = "joker";
inline constexpr const char* Hint = "hint";
inline constexpr const char* Undo = "undo";
inline constexpr const char* Reroll = "reroll";

// The picture of that name, 80 × 80 units, or null for another name.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> Picture(const std::string& name);

// Adds every picture to the reward popup's pictures (again on a second call, harmlessly).
void Register();

}  // namespace Harrowdeck::Shop::RewardPictures
