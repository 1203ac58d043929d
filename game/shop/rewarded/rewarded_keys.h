#pragma once
// The game's reward keys; each needs an item of the same key in the reward
// settings (data/configs/rewarded_settings.json).

namespace Harrowdeck::Shop {

struct RewardedKeys {
    static constexpr const char* AddHint = "game_hint";
    static constexpr const char* AddUndo = "game_undo";
    static constexpr const char* AddJoker = "game_joker";
    static constexpr const char* AddJokerPopup = "game_joker_popup";
    static constexpr const char* AddJokerPopupBramble = "bramble_game_joker_popup";
    static constexpr const char* BramblePopup = "bramble_game_over";
    static constexpr const char* AddCoinsShop = "get_bonus";
    static constexpr const char* AddCoinsWin = "game_mult_rew";
};

}  // namespace Harrowdeck::Shop
