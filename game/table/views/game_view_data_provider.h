#pragma once
// GameViewDataProvider: the table layout among the rule data's layout variants, for the
// player's hand and the current screen's shape (ChooseLayoutVariant).

#include <functional>
#include <vector>

#include "game/rules/model/game_view_data.h"

namespace Harrowdeck::GameView {

class GameViewDataProvider {
public:
    // `leftHanded` (the player's setting) and `isTablet` (the device-type provider) are asked at
    // every pick; without `isTablet` the engine's screen tells tablets.
    GameViewDataProvider(std::vector<Core::GameViewData> variants, std::function<bool()> leftHanded,
                         std::function<bool()> isTablet = nullptr);

    // The variant for the current screen; an empty layout when the rule data has none.
    [[nodiscard]] const Core::GameViewData& GetViewData() const;
    [[nodiscard]] const std::vector<Core::GameViewData>& Variants() const { return _variants; }

private:
    std::vector<Core::GameViewData> _variants;
    std::function<bool()> _leftHanded;
    std::function<bool()> _isTablet;
};

}  // namespace Harrowdeck::GameView
