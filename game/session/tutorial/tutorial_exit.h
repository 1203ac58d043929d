#pragma once
// Leaving the scripted tutorial: back to the saved game the player came
// from, to the screen the tutorial was opened from, or to the main menu; a
// first-launch tutorial skipped from the main screen starts a new run.

#include <functional>
#include <optional>
#include <string>

#include "game/session/harrowdeck_game.h"

namespace Harrowdeck::Session {

class GamesManager;
class GameSaveProvider;
class TutorialController;

// The card table's way back to the menu, opening a screen there.
class IMenuNavigator {
public:
    virtual ~IMenuNavigator() = default;
    // `screen`: the screen to open (ScreenType value; Main 0, Settings 6).
    virtual void GoToMenu(std::optional<int> screen, const std::string& text) = 0;
    virtual void SetBlockWaste(bool blocked) = 0;
    // The app's current UI placement used as analytics placement.
    virtual void SetCurrentUIPlacement(const std::string& placement) = 0;
};

class TutorialExit {
public:
    static constexpr int MainScreen = 0;
    static constexpr int SettingsScreen = 6;

    TutorialExit(GamesManager& manager, GameSaveProvider& saves, IMenuNavigator& menu, TutorialController& tutorial)
        : _manager(manager), _saves(saves), _menu(menu), _tutorial(tutorial) {}

    void SkipTutorial();
    void ContinueAfterTutorial();

private:
    GamesManager& _manager;
    GameSaveProvider& _saves;
    IMenuNavigator& _menu;
    TutorialController& _tutorial;
};

}  // namespace Harrowdeck::Session
