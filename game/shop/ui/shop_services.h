#pragma once
// What the coin shop's screens use of the app's services; all borrowed and
// living as long as the app. `Rewarded` may be null (no rewarded video on
// this build): the video cell then says so instead of offering a video.

#include <functional>
#include <string>

#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/coins/reward_video.h"
#include "game/rules/model/input_locker.h"
#include "game/save/services/audio_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/shop/store/harrowdeck_store_controller.h"

namespace Harrowdeck::Shop {

class StarterPackController;
class AdsManagerHarrowdeck;

struct ShopServices {
    Coins::CoinsController* Coins = nullptr;
    HarrowdeckStoreController* Store = nullptr;
    Boosters::JokersCountProvider* Jokers = nullptr;
    Boosters::HintCountProvider* Hints = nullptr;
    Boosters::UndoCountProvider* Undos = nullptr;
    Events::EventManagerHarrowdeck* Analytics = nullptr;
    Coins::IRewardVideo* Rewarded = nullptr;
    StarterPackController* StarterPack = nullptr;
    Core::Data::AudioManager* Audio = nullptr;  // none: silent
    // Touches are locked while rewards fly (none: the app's current locker).
    Core::InputLocker* Locker = nullptr;
    // The bottom banner shows again when the shop closes over the game screen (none: no banner).
    AdsManagerHarrowdeck* Ads = nullptr;
    // Whether the device has a connection (default: yes).
    std::function<bool()> IsInternet;
    // Opens the no-internet dialog with the placement that asked (the menus own it).
    std::function<void(const std::string& placement)> ShowNoInternet;
    // Opens the player's support requests.
    std::function<void()> ShowSupportTickets;
    // Records the screen the player is on for the next screen's analytics (the app's current UI
    // placement; none: not recorded).
    std::function<void(const std::string& placement)> SetCurrentUIPlacement;
    // The text of a localization key in the current language (default: the English texts below).
    std::function<std::string(const std::string&)> Text;

    [[nodiscard]] std::string Localize(const std::string& key) const;
    void PlaySound(Core::Data::SoundType sound) const {
        if (Audio != nullptr) Audio->PlaySound(sound);
    }
    void Click() const { PlaySound(Core::Data::SoundType::ButtonClick); }
    void SetPlacement(const std::string& placement) const {
        if (SetCurrentUIPlacement) SetCurrentUIPlacement(placement);
    }
    // Takes a touch lock for a reward animation, and clears every lock (`Locker`, else the app's
    // current one; neither: nothing).
    void LockInput() const;
    void UnlockInput() const;
    // A time left: days and hours, hours and minutes, or minutes and two-digit
    // seconds, with the localized unit letters; below 0 counts as 0.
    [[nodiscard]] std::string TimeSpanText(double seconds) const;
};

}  // namespace Harrowdeck::Shop
