#pragma once
// What the menu windows ask of the menu scene: starting and continuing
// games, the scene-change fade, the cross-promotion that the forced popups
// step aside for, the feature screens the tab bar opens and the coin shop. The menu
// scene's context implements it and hands it to its windows (MainScreenServices,
// SettingsServices); without it the windows' game and tab actions do nothing.

#include <functional>
#include <string>

namespace Harrowdeck::Menus {

class IMenuScene {
public:
    virtual ~IMenuScene() = default;
    // Hides the main window when it is on top, then starts a game of the
    // default mode.
    virtual void StartNewDefaultModeGame(const std::string& placement) = 0;
    // Continues the default mode's game; false when there is none.
    virtual bool ContinueGame() = 0;
    // The white overlay over the screen change: opaque, then `onFaded`.
    virtual void FadeIn(std::function<void()> onFaded) = 0;
    virtual void FadeOut() = 0;
    // Drops a cross-promotion show that waits.
    virtual void CancelDelayedShowCrossPromo() = 0;
    // Runs a waiting cross-promotion show unless a popup was shown; drops it either way.
    virtual void DelayedTryShowCrossPromo(bool popupShown) = 0;
    // The daily-challenge calendar (false while that feature is absent) and the Me hub.
    virtual bool OpenCalendar() = 0;
    virtual void OpenMe() = 0;
    // Sends the app to the background (the back key on the main window).
    virtual void GoToBackground() = 0;
    // The app-wide placement: the screen the player acted on last.
    [[nodiscard]] virtual std::string CurrentUIPlacement() const = 0;
    // The settings screen and the awards window (nothing while absent).
    virtual void OpenSettings() = 0;
    virtual void OpenAwards() = 0;
    // The coin shop with `placement` (the screen it was opened from); `onClose` runs when it closes.
    // False when there is no coin shop (`onClose` is not called then).
    virtual bool OpenCoinShop(const std::string& placement, std::function<void()> onClose) = 0;
};

}  // namespace Harrowdeck::Menus
