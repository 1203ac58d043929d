#pragma once
// What the game screen's popups do to the game they cover: start, restart
// or leave it, report its loss, and reach the joker stock. The game scene
// sets the flow while its game screen is up; the popups find it through
// PopupGameFlow::Current() when the window manager initialises them.

#include <functional>
#include <string>

#include "game/rules/model/card_enums.h"

namespace Harrowdeck::Core {
class GameBase;
class ISecondsCounter;
}  // namespace Harrowdeck::Core
namespace Harrowdeck::Boosters {
class JokersCountProvider;
}
namespace Quillfern::Ads {
class IAdsManager;
}

namespace Harrowdeck::GameScreen {

// The game a popup describes.
struct PopupGameInfo {
    Core::GameMode Mode = Core::GameMode::Random;
    int LevelNumber = 0;
    int Stage = 1;  // the high-score stage
    int Month = 1;  // the selected daily date
    int Day = 1;
};

struct PopupGameFlow {
    std::function<Core::GameBase*()> Game;
    std::function<PopupGameInfo()> Info;
    std::function<Core::ISecondsCounter*()> Clock;
    std::function<void(const std::string&)> StartNewRandom;      // placement
    std::function<void(const std::string&)> RestartCurrentGame;  // placement
    // Finishes the game and goes to the menu screen of its mode.
    std::function<void()> FinishAndGoBack;
    // Leaves for the main menu without finishing the game.
    std::function<void()> GoToMainMenu;
    std::function<void()> ShowWinScreen;
    // The loss of the attempt, reported to the feature that owns the level.
    std::function<void()> ReportLoss;
    // A live-ops level ended without a win: the boosters it used join those of its earlier tries.
    std::function<void()> AddCumulativeLiveOpsBoosters;
    std::function<void()> SaveGame;
    std::function<void(bool)> SetGameScreenInputLock;
    Boosters::JokersCountProvider* Jokers = nullptr;
    // The joker's coin price and the balance; TryBuyJoker spends the price (false: not paid).
    int JokerCost = 0;
    std::function<long long()> Coins;
    std::function<bool()> TryBuyJoker;
    std::function<void()> OpenCoinShop;
    // Raises the coin balance widget above the popups (true) or returns it to its place; empty
    // when the scene shows no balance widget.
    std::function<void(bool)> SetBankOnTop;
    // The rewarded videos of the joker popup's play-with-joker button; null: none.
    Quillfern::Ads::IAdsManager* Ads = nullptr;

    // The flow of the game screen that is up, or null.
    static PopupGameFlow* Current();
    static void SetCurrent(PopupGameFlow* flow);
};

}  // namespace Harrowdeck::GameScreen
