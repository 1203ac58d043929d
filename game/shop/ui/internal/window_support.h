#pragma once
// What the shop's windows share beyond their templates: the price loading
// that retries while the store has no products, and the labels' language
// handling (key texts again on a switch, mirrored back in a right-to-left
// language).

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "game/shop/ui/shop_services.h"

namespace Harrowdeck::Shop::Internal {

// Until the store reports its products loaded: asks it to load them whenever the device has a
// connection, then waits `retrySeconds` of real time. The services outlive the window running it.
Engine::Routine LoadProductsUntilLoaded(const ShopServices& services, float retrySeconds);

// A sale label: `text` with `value` in its "{0}". A size tag of 17 in it takes `sizeBelow100` for
// values below 100 and `sizeFrom100` from 100 up (0: the tag stays as it is).
std::string FillProfit(std::string text, std::int32_t value, int sizeBelow100, int sizeFrom100);

// The text of a buy button: the store's price when the store is initialised, has its products
// loaded and knows a non-empty price of `product`; else "shop_button_buy" in upper case.
[[nodiscard]] std::string PriceText(const ShopServices& services, const Quillfern::Store::ProductInfoPtr& product);

// A coin pack's profit badge keeps its right edge and grows to the left to hold the text on one line.
void FitProfitBadge(Engine::UI::Text& profit);

// The labels of a made window with their authored alignment.
class WindowLabels {
public:
    void Capture(const Engine::GameObject& root);
    // Sets the key labels to their texts in the current language and, when the window is mirrored
    // for a right-to-left language, turns every label back the right way round.
    void Apply(const Engine::GameObject& root, bool mirrored, const ShopServices& services) const;

private:
    std::vector<std::pair<Engine::UI::Text*, Engine::HorizontalAlignment>> _labels;
};

}  // namespace Harrowdeck::Shop::Internal
