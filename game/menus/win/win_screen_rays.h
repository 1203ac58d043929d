#pragma once
// The light behind the picture of a table that beat a record: rays from the
// middle that fade out with the distance and are gone before the edges of
// their square. A white sprite drawn once and tinted by its image.

#include "engine/ui/image.h"

namespace Harrowdeck::Menus {

const Engine::UI::SpritePtr& WinScreenRaysSprite();

}  // namespace Harrowdeck::Menus
