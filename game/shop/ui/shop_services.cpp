#include "game/shop/ui/shop_services.h"

#include <map>

namespace Harrowdeck::Shop {

std::string ShopServices::Localize(const std::string& key) const {
    if (Text) {
        auto text = Text(key);
        if (!text.empty()) return text;
    }
    // The English texts, for builds without the localization files.
    static const std::map<std::string, std::string> English = {
        {"shop_button_buy", "Buy"},          {"shop_more", "+{0}% more"},    {"shop_off", "{0}% off"},
        {"shop_more_percents", "+{0}%"},     {"shop_title", "Coin shop"},    {"shop_free", "Free"},
        {"shop_watch", "Watch"},             {"shop_no_video", "No video"},  {"shop_done", "Done"},
        {"liveops_active_timer_d", "d"},     {"liveops_active_timer_h", "h"}, {"liveops_active_timer_m", "m"},
        {"liveops_active_timer_s", "s"},     {"special_offer_title", "Starter pack"},
    };
    const auto it = English.find(key);
    return it == English.end() ? key : it->second;
}

}  // namespace Harrowdeck::Shop
