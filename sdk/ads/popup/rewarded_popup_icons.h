#pragma once
// The reward popup's drawn icons: white shapes on transparent ground, drawn
// once at twice their size in canvas units and tinted by the image that
// shows them (the theme's "Rewarded" colours).

#include <memory>

namespace Engine {
class Sprite;
}

namespace Quillfern::Ads::RewardedIcons {

// A filled circle, 64 units across.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> Disc();
// The spinner: three quarters of a ring with round ends, 26 units across.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> SpinnerArc();
// The video mark of the ad button: a camera body with its lens, 24 × 16.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> Video();
// The no-network mark: three wave arcs over a dot, 20 × 16.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> NoNetwork();
// The no-video mark: the camera struck through, 40 × 28.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> NoVideo();
// The default reward picture: a gift box with its ribbon and bow, 70 × 70.
[[nodiscard]] std::shared_ptr<const Engine::Sprite> Gift();

}  // namespace Quillfern::Ads::RewardedIcons
