#include "game/shop/ui/shop_services.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>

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
    // Minutes and two-digit seconds below an hour; hours and minutes, or days and hours, above.
    const auto total = static_cast<std::int64_t>(std::max(0.0, std::floor(seconds)));
    const auto days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60, secs = total % 60;
    const auto unit = [this](const char* key) { return Localize(key); };
    char buffer[64];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, "%lld%s %lld%s", static_cast<long long>(days),
                      unit("liveops_active_timer_d").c_str(), static_cast<long long>(hours),
                      unit("liveops_active_timer_h").c_str());
    } else if (hours > 0) {
        std::snprintf(buffer, sizeof buffer, "%lld%s %lld%s", static_cast<long long>(hours),
                      unit("liveops_active_timer_h").c_str(), static_cast<long long>(minutes),
                      unit("liveops_active_timer_m").c_str());
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld%s %02lld%s", static_cast<long long>(minutes),
                      unit("liveops_active_timer_m").c_str(), static_cast<long long>(secs),
                      unit("liveops_active_timer_s").c_str());
    }
    return buffer;
}

}  // namespace Harrowdeck::Shop
