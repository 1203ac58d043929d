#pragma once
// The game's own parts of the reward popup, registered by template name so
// that the reward settings' items can name them:
// - the win-coins doubling offer ("DoubleCoinsPopupContent", "DoubleCoinsAdButton",
//   "DoubleCoinsCancelButton"): "+N" coins of the game just won, the "x2" button, "claim";
// - the no-more-moves joker offer ("JokerPopupContent", "JokerPopupAdButton",
//   "JokerPopupCancelButton"): the deal line by game mode and "+1";
// - the waste-reroll offer ("RerollWastePopupContent", "RerollWastePopupAdButton",
//   "RerollWasteCancelButton").
// Their texts come straight from the localization controller.

#include <cstdint>
#include <functional>
#include <string>

#include "game/rules/model/card_enums.h"

namespace Quillfern::Localization {
class ILocalizationController;
}
namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}

namespace Harrowdeck::Shop {

// What the contents read of the game in play.
struct RewardedGameInfo {
    Core::GameMode Mode = Core::GameMode::Random;
    std::int32_t LevelNumber = 0;
    std::int32_t Stage = 1;  // the high-score run's stage
    std::int32_t DailyMonth = 1, DailyDay = 1;
};

struct GameRewardedServices {
    Quillfern::Localization::ILocalizationController* Texts = nullptr;
    Coins::CoinsController* Coins = nullptr;
    Events::EventManagerHarrowdeck* Analytics = nullptr;
    std::function<RewardedGameInfo()> Game;
    // Plays the button-click sound and releases the input locks the caller took.
    std::function<void()> ReleaseAfterCancel;
    // The joker offer's cancel button: the game in play is given up (lost, saved, reported)
    // and its mode's way on taken.
    std::function<void()> GiveUpAfterJokerCancel;
};

// The joker offer's deal line.
struct JokerDealLine {
    std::string Text;
    bool Hidden = false;
    float MinHeight = 20;
    std::string DescriptionKey;  // the default or the quest-event description key
};
using TextLookup = std::function<std::string(const std::string& key)>;
[[nodiscard]] JokerDealLine MakeJokerDealLine(const RewardedGameInfo& game, const TextLookup& text,
                                              const std::string& defaultDescriptionKey,
                                              const std::string& brambleDescriptionKey);
// The joker offer's cancel text key by game mode.
[[nodiscard]] const char* JokerCancelKey(Core::GameMode mode);

// Registers every builder above with the popup's template registry, and the game's reward
// pictures (`reward_pictures.h`) with its pictures.
void RegisterGameRewardedContents(GameRewardedServices services);

}  // namespace Harrowdeck::Shop
