#pragma once
// The carousel's template part, built in code: a strip of banner slots in a
// horizontal scroll view under the carousel's controller, with the live-ops
// and daily-challenge slots.

namespace Engine {
class GameObject;
}

namespace Harrowdeck::Menus {

// Adds the carousel (BannersController, "Scroll" with its BannersScroll,
// "Viewport" and "Content") and its banner slots to `banners`.
void MakeCarousel(Engine::GameObject& banners, bool tablet);

}  // namespace Harrowdeck::Menus
