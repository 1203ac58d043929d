// The game's packaged and remote configuration files: coins, shop packs,
// purchase switches, the store's product list and answers, the reward-video
// settings and the UI and booster animation configs. A text that is not such
// a file gives an error or the defaults; any crash, sanitizer report or
// escaping exception is a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/common/fuzz_input.h"
#include "game/coins/coins_settings.h"
#include "game/save/animations/animation_configs.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/shop/store/purchase_config.h"
#include "game/shop/store/shop_data.h"
#include "sdk/store/store_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto in = HdFuzz::Pick(data, size, 7);
    if (!in) return 0;
    const std::string text = in->Text();
    std::vector<std::string> problems;
    switch (in->Reader) {
        case 0:
            (void)Harrowdeck::Coins::ParseCoinsSettings(text, "coins_settings.json");
            break;
        case 1:
            (void)Harrowdeck::Shop::ParseShopSettings(text, "shop_settings.json");
            break;
        case 2:
            (void)Harrowdeck::Shop::PurchaseConfig::Parse(text);
            break;
        case 3:
            (void)Quillfern::Store::ParseStoreConfig(text, "IAPs_GP.json");
            break;
        case 4:
            (void)Quillfern::Store::ParseStoreData(text);
            (void)Quillfern::Store::ParseTransactionResult(text);
            (void)Quillfern::Store::ParseStoreError(text);
            break;
        case 5: {
            std::string error;
            const auto file = HdFuzz::WriteTemp("configs", "rewarded_settings.json", in->Bytes);
            (void)Harrowdeck::Shop::HarrowdeckRewardedManager::LoadSettings(file.string(), error);
            break;
        }
        default: {
            const auto json = nlohmann::json::parse(text, nullptr, false);
            if (json.is_discarded()) break;
            (void)Harrowdeck::Core::Data::UIAnimationsConfig::FromJson(json, "ui_animations", problems);
            (void)Harrowdeck::Core::Data::BoosterAnimations::FromJson(json, "booster_animations", problems);
            break;
        }
    }
    return 0;
}
