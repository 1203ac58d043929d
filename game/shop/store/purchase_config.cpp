#include "game/shop/store/purchase_config.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/json_number.h"

namespace Harrowdeck::Shop {

PurchaseConfig PurchaseConfig::Parse(const std::string& text) {
    PurchaseConfig config;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return config;
    try {
        config.Token = j.value("Token", std::string());
        // A number that does not fit its field refuses the config (converting it would be undefined).
        for (auto [key, field] : {std::pair{"Hints", &config.Hints}, std::pair{"Undo", &config.Undo},
                                  std::pair{"Joker", &config.Joker}, std::pair{"Coins", &config.Coins}}) {
            if (const auto it = j.find(key); it != j.end()) Engine::JsonGetTo(*it, *field);
        }
    } catch (const nlohmann::json::exception&) {
        return {};
    }
    return config;
}

}  // namespace Harrowdeck::Shop
