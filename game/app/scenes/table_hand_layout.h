#pragma once
// TableHandLayout: what the settings' left-hand switch calls while a game is
// open. It lays the game scene's table out for the hand the player's settings
// record now holds.

#include "game/menus/settings/settings_switches.h"

namespace Harrowdeck::App {

class TableHandLayout final : public Menus::ITableHandLayout {
public:
    // Does nothing without a game scene or a settings record.
    void RebuildForHand() override;
};

}  // namespace Harrowdeck::App
