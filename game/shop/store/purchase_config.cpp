#include "game/shop/store/purchase_config.h"

#include <nlohmann/json.hpp>

namespace Harrowdeck::Shop {

PurchaseConfig PurchaseConfig::Parse(const std::string& text) {
    PurchaseConfig config;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return config;
    try {
        config.Token = j.value("Token", std::string());
        config.Hints = j.value("Hints", 0);
        config.Undo = j.value("Undo", 0);
        config.Joker = j.value("Joker", 0);
        config.Coins = j.value("Coins", 0);
    } catch (const nlohmann::json::exception&) {
        return {};
    }
    return config;
}

}  // namespace Harrowdeck::Shop
