#pragma once
// The sprites that the theme catalogue (data/themes/catalog.json) names in
// the "ui" atlas, white so that the themed screens tint them.

#include "tools/art/backs_and_tables.h"

namespace Art {

// "background" and "background2" (rounded panels, 9-slice), "button_base"
// (a rounded button, 9-slice), "star_locked" / "star_unlocked" (a star's rim /
// a solid star), "cup_locked" / "cup_unlocked" (a cup's outline / a solid
// cup), "award_icon" (a medal on a ribbon), "arrow_right", "arrow_up",
// "arrow_down", "reward_icon" (a gift box), "loader" (a three-quarter ring),
// "avatar_default" (head and shoulders in a disc), "no_wifi" (the wifi arcs
// struck through), "lock" (a padlock), "coin" (a starred coin) and the
// boosters' "booster_joker" (a jester's cap), "booster_hint" (a light bulb)
// and "booster_undo" (an arrow turning back), "retry" (its mirror image, an
// arrow turning on), the menus' "gear", "info" and
// "question" (marks cut out of a disc), "tickets" (a speech bubble), "shield"
// (a shield with a tick), "tab_home" (a house) and "tab_daily" (a calendar
// page); "disc" (round badges and buttons), "cross" (close buttons), the daily
// rules' "calendar_tick" (a ticked-off day) and "day_ring" (a day's progress
// ring round a star), the first tournament games' "podium_question" (a podium
// under a question mark) and "sparkle" (a four-pointed spark); icons are 96 x 96.
std::vector<SkinSprite> DrawThemeSprites();

// The main screen's backdrops, pictures of their own (a tile taken from an
// atlas would pick up its neighbours' edges): seamless tiles in greys for a
// tiled image that the screen tints, "main_screen_felt" (faint suit signs in
// staggered rows over a diagonal grain) and "main_screen_midnight" (stars).
std::vector<SkinSprite> DrawMenuBackdrops();

}  // namespace Art
