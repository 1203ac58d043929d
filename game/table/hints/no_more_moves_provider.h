#pragma once
// NoMoreMovesProvider: which hint text and HintType fit a stuck position, and
// the player's switch of the no-more-moves popup.

#include <optional>
#include <string>
#include <utility>

#include "game/rules/hints/hint_model.h"
#include "game/rules/model/game_base.h"
#include "game/save/player_profile_wrappers.h"

namespace Harrowdeck::GameView {

class NoMoreMovesProvider {
public:
    explicit NoMoreMovesProvider(Core::Data::PlayerSettingsWrapper& playerSettings) : _playerSettings(playerSettings) {}

    [[nodiscard]] bool NoMoreMovesActive() const { return _playerSettings.NoMoreMovesActive(); }
    // Stores the switch and saves the settings record at once.
    void SetNoMoreMovesActive(bool value);

    // ("hint_open_new_card", OpenCard) while the stock holds face-down cards,
    // ("hint_flip_stock", TurnWaste) when all are face up and a pass remains,
    // else ("hint_no_moves", NoMoves); no key when the game has no waste.
    [[nodiscard]] static std::pair<std::optional<std::string>, Scripts::Klondike::Hint::HintType> GetHintKeyAndHintType(
        const Core::GameBase& game);

private:
    Core::Data::PlayerSettingsWrapper& _playerSettings;
};

}  // namespace Harrowdeck::GameView
