#pragma once
// The coin shop window's template, built in code: the tree of named parts
// ShopScreen finds ("Bank", "Jokers", "Hints", "Undos", "Done", "Starter",
// "Free", "Video", "Pack<i>", "Bundle<i>"), laid out for a portrait phone
// canvas of 360 × 640 units.

#include <memory>

#include "engine/core/game_object.h"
#include "game/shop/store/shop_data.h"
#include "game/shop/ui/shop_services.h"

namespace Harrowdeck::Shop {

// An inactive template object carrying a ShopScreen, one cell per coin pack
// and per bundle of `shop`.
[[nodiscard]] std::shared_ptr<Engine::GameObject> MakeShopScreenTemplate(const ShopDataContainer& shop,
                                                                         ShopServices* services);

}  // namespace Harrowdeck::Shop
