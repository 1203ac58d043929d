#pragma once
// The coin shop window's template, built in code: the tree of named parts
// ShopScreen finds ("Bank", "Jokers", "Hints", "Undos", "Done", "Starter",
// "Free", "Video", "Pack<i>", "Bundle<i>", the last four on the layer "Cells"), laid out on a 360 × 640 unit
// column ("Content") that ShopContentFit keeps inside the screen's safe area;
// the reward animation covers the whole window.

#include <memory>

#include "engine/core/game_object.h"
#include "game/shop/store/shop_data.h"
#include "game/shop/ui/shop_services.h"

namespace Harrowdeck::Shop {

// The starter pack cell's row: the cell and the gap under it. While no offer runs the
// cell is hidden and the "Cells" layer stands this much higher, so the coin grid follows
// the counters with the gap the cell keeps to them.
inline constexpr float StarterRowHeight = 91;

// An inactive template object carrying a ShopScreen, one cell per coin pack
// and per bundle of `shop`.
[[nodiscard]] std::shared_ptr<Engine::GameObject> MakeShopScreenTemplate(const ShopDataContainer& shop,
                                                                         ShopServices* services);

}  // namespace Harrowdeck::Shop
