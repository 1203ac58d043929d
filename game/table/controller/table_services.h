#pragma once
// What the card table controller calls outside the table: sounds and the win
// screen. A missing one is a null pointer: the controller then logs the step
// it could not take and goes on.

namespace Harrowdeck::GameView {

enum class SoundType {
    Cards,
    Flip,
    SpiderDealFromWaste,
    SpiderMoveToFoundation,
    MoveToFoundation,
    NewDeal,
    Undo,
    Fail,
    Win,
};

class ITableSounds {
public:
    virtual ~ITableSounds() = default;
    virtual void PlaySound(SoundType sound, float delay) = 0;
};

class IWinScreens {
public:
    virtual ~IWinScreens() = default;
    // Shows the win screen of the game's mode.
    virtual void ShowWinScreen() = 0;
};

}  // namespace Harrowdeck::GameView
