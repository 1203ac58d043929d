#pragma once
// The backgrounds of the settings windows' grouped rows: a group's first row
// has its top corners rounded, its last row its bottom corners, a row alone
// all four and the rows between none. White 9-slice sprites drawn once and
// tinted by the row's image; rows set them with Image::Type::Sliced.
// Also the two looks of a row's leading icon: a ring (the older look) and a
// ring around a lightly filled disc.

#include "engine/ui/image.h"

namespace Harrowdeck::Menus {

struct CellSprites {
    Engine::UI::SpritePtr first, middle, last, single;
    Engine::UI::SpritePtr ringIcon, discIcon;

    // The shared set (corner radius 10 canvas units at 100 pixels per unit).
    static const CellSprites& Rounded();
};

}  // namespace Harrowdeck::Menus
