#pragma once
// What the card table controller calls outside the table: sounds, the end of
// a won game and the win screen. A missing one is a null pointer: the
// controller then logs the step it could not take and goes on.

#include <functional>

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

// Called once the won game's result is final: the game is finished with a
// won result, its statistics and win coins are in, its win animation has
// ended or was skipped, and the win interstitial, if one showed, is over.
// Nothing covers the table before this call: a win screen that wants the
// scene change's white overlay fades it itself (App::WhiteUI). Not called in
// the tutorial.
class IWinScreens {
public:
    virtual ~IWinScreens() = default;
    // Shows the win screen of the game's mode.
    virtual void ShowWinScreen() = 0;
    // A won high-score stage has no screen of its own: the run goes on to its next stage (its
    // screen comes when the run ends).
    virtual void StartNextStage() = 0;
};

// The scripted tutorial's hint, which rests while the player holds a card.
class ITableTutorial {
public:
    virtual ~ITableTutorial() = default;
    // A card was picked up.
    virtual void StopMove() = 0;
    // A dragged card was dropped where it cannot go and flies back.
    virtual void ContinueTutorialHintIfNeeded() = 0;
};

// What a won game asks of the app around the table before its win screen.
class IGameEndServices {
public:
    virtual ~IGameEndServices() = default;
    // The game was just won, before its win animation: the banner goes, the win coins are credited.
    virtual void OnGameWon() = 0;
    // The game was lost (a high-score run pays its completed stages here).
    virtual void OnGameLost() = 0;
    // Covers the screen and shows the win interstitial when one is due, then runs `showWinScreen`
    // (at once when nothing is shown).
    virtual void BeforeWinScreen(std::function<void()> showWinScreen) = 0;
};

}  // namespace Harrowdeck::GameView
