#pragma once
// ShopCell: the parts of one coin shop cell, found by name in a made window,
// and PurchasableCell, the profit a coin-pack cell prints.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Harrowdeck::Shop {

// The profit a coin-pack cell prints ("shop_more_percents"), set on the template; cells without
// it print none.
class PurchasableCell final : public Engine::Behaviour {
public:
    std::int32_t _profitValue = 0;
};

struct ShopCell {
    Engine::GameObject* Root = nullptr;
    Engine::UI::Text* Amount = nullptr;  // the coins of a coin-pack or bonus cell
    Engine::UI::Text* Sale = nullptr;    // optional
    Engine::UI::Text* Price = nullptr;   // the button's label, or the countdown
    Engine::UI::Text* Timer = nullptr;   // optional
    Engine::UI::Text* Profit = nullptr;  // optional: a coin pack's "+10%"
    Engine::UI::Button* Button = nullptr;
    // A pack's rewards, one text per kind (empty and hidden when the pack has none of it).
    Engine::UI::Text* Coins = nullptr;
    Engine::UI::Text* Joker = nullptr;
    Engine::UI::Text* Hint = nullptr;
    Engine::UI::Text* Undo = nullptr;
    std::int32_t ProfitValue = 0;

    // The parts of the cell named `name` below `root` (all null when there is none).
    [[nodiscard]] static ShopCell Find(const Engine::Transform& root, const std::string& name);

    // The sale label: the sale text with the profit in its "{0}".
    void SetSale(const std::string& saleText, const std::string& profit) const;
    void SetPrice(const std::string& price) const;
    // A coin pack's profit label: the template with the cell's own profit (cells without one print none).
    void SetProfit(const std::string& profitTemplate) const;
};

}  // namespace Harrowdeck::Shop
