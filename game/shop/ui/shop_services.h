#pragma once
// What the coin shop's screens use of the app's services; all borrowed and
// living as long as the app. `Rewarded` may be null (no rewarded video on
// this build): the video cell then says so instead of offering a video.

#include <functional>
#include <string>

#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/coins/reward_video.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/shop/store/harrowdeck_store_controller.h"

namespace Harrowdeck::Shop {

class StarterPackController;

struct ShopServices {
    Coins::CoinsController* Coins = nullptr;
    HarrowdeckStoreController* Store = nullptr;
    Boosters::JokersCountProvider* Jokers = nullptr;
    Boosters::HintCountProvider* Hints = nullptr;
    Boosters::UndoCountProvider* Undos = nullptr;
    Events::EventManagerHarrowdeck* Analytics = nullptr;
    Coins::IRewardVideo* Rewarded = nullptr;
    StarterPackController* StarterPack = nullptr;
    // Whether the device has a connection (default: yes).
    std::function<bool()> IsInternet;
    // Opens the no-internet dialog with the placement that asked (the menus own it).
    std::function<void(const std::string& placement)> ShowNoInternet;
    // Opens the player's support requests.
    std::function<void()> ShowSupportTickets;
    // The text of a localization key in the current language (default: the English texts below).
    std::function<std::string(const std::string&)> Text;

    [[nodiscard]] std::string Localize(const std::string& key) const;
    // A time left: days and hours, hours and minutes, or minutes and two-digit
    // seconds, with the localized unit letters; below 0 counts as 0.
    [[nodiscard]] std::string TimeSpanText(double seconds) const;
};

}  // namespace Harrowdeck::Shop
