#include "game/shop/ui/shop_services.h"

#include <map>

#include "game/save/services/path_utils.h"

namespace Harrowdeck::Shop {

std::string ShopServices::Localize(const std::string& key) const {
    if (Text) {
        auto text = Text(key);
        if (!text.empty()) return text;
    }
    // The English texts, for builds without the localization files.
    static const std::map<std::string, std::string> English = {
        {"shop_button_buy", "Buy"},
        {"shop_more", "+{0}% more"},
        {"shop_off", "{0}% off"},
        {"shop_more_percents", "+{0}%"},
        {"shop_title", "Coin shop"},
        {"shop_free", "Free"},
        {"shop_watch", "Watch"},
        {"shop_no_video", "No video"},
        {"liveops_active_timer_d", "d"},
        {"liveops_active_timer_h", "h"},
        {"liveops_active_timer_m", "m"},
        {"liveops_active_timer_s", "s"},
        {"special_offer_title", "Starter pack"},
        {"common_done", "Done"},
        {"shop_free_coins", "Free coins"},
        {"shop_video_coins", "Coins for a video"},
        {"shop_bundle", "Bundle"},
        {"shop_jokers", "Jokers"},
        {"shop_hints", "Hints"},
        {"shop_undos", "Undos"},
        {"shop_coins", "Coins"},
    };
    const auto it = English.find(key);
    return it == English.end() ? key : it->second;
}

void ShopServices::LockInput() const {
    if (auto* locker = Locker != nullptr ? Locker : Core::InputLocker::Instance()) locker->LockInput(true);
}

void ShopServices::UnlockInput() const {
    if (auto* locker = Locker != nullptr ? Locker : Core::InputLocker::Instance()) locker->UnlockInput();
}

std::string ShopServices::TimeSpanText(double seconds) const {
    // Each unit text carries its own lead: the languages that set a blank between number and unit
    // have it in the text, those that write them together (ja, zh) do not.
    return Core::Data::TimeUtils::TimeSpanToString(
        seconds, Localize("liveops_active_timer_d"), Localize("liveops_active_timer_h"),
        Localize("liveops_active_timer_m"), Localize("liveops_active_timer_s"));
}

}  // namespace Harrowdeck::Shop
