#pragma once
// What the card mover asks of the app around a move: the in-play
// interstitials (after a waste turn-back or a card sent home, before a Spider
// deal or a full run going home) and the stage analytics event. A mover
// without one shows no interstitial and sends no stage event.

#include <functional>
#include <string>

namespace Harrowdeck::GameView {

enum class MoveInterstitial {
    Waste,             // after the waste was turned back
    Foundation,        // after a Seven or a King went home (Klondike)
    DealCards,         // before a Spider deal from the stock
    SpiderFoundation,  // before a finished Spider run goes home
};

class IMoveInterstitials {
public:
    virtual ~IMoveInterstitials() = default;
    // Whether the placement's interstitial may show now (available, due and cached).
    virtual bool CanShowPlacement(MoveInterstitial placement) = 0;
    // Before a move (the mover has paused the game's clock and resumes it after): the game
    // screen hides; once hidden the placement's interstitial shows; when it is over (or did
    // not show) the screen shows again and `onFinished` runs.
    virtual void ShowBeforeMove(MoveInterstitial placement, std::function<void()> onFinished) = 0;
    // "g_stage_finish" for the game's level with `sublevelId` ("seven_home", "king_home",
    // "waste" or empty).
    virtual void SendStageFinish(const std::string& sublevelId) = 0;
};

}  // namespace Harrowdeck::GameView
