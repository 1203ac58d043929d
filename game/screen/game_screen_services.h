#pragma once
// What the game screen window works with: the game of the table, its rules
// engine, the table controller, the hint search, the booster stocks and the
// texts, handed in by the scene that opens the window; and the hooks through
// which the popups, the top-ups and the animations of the game screen plug
// into it. Every pointer may be null; the window then skips what needs it.

#include <functional>
#include <optional>
#include <string>

#include "game/menus/common/menu_services.h"
#include "game/rules/model/card_enums.h"
#include "game/screen/banner_wafer.h"
#include "game/table/mover/move_interstitials.h"

namespace Engine::UI {
class RectTransform;
}
namespace Harrowdeck::Core {
class GameBase;
class CoreGameController;
class InputLocker;
}  // namespace Harrowdeck::Core
namespace Harrowdeck::GameView {
class GameController;
class VisualHintController;
}  // namespace Harrowdeck::GameView
namespace Harrowdeck::Scripts::Klondike::Hint {
class IHintProvider;
}
namespace Harrowdeck::Boosters {
class HintCountProvider;
class UndoCountProvider;
class JokersCountProvider;
}  // namespace Harrowdeck::Boosters
namespace Quillfern::DataManagement {
class IDataProvider;
}
namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Boosters {
class IJokerProvider;
}
namespace Harrowdeck::Core::Tutorial {
class TutorialProvider;
}
namespace Harrowdeck::Session {
class HighScoreProvider;
}
namespace Harrowdeck::Utils::UI {
class IUiUtilsAdapter;
}
namespace Harrowdeck::Scripts::GameView {
class AnimationNewProvider;
}
namespace Harrowdeck::Scripts::Klondike::Statistics {
class StatsController;
}

namespace Harrowdeck::GameScreen {

struct GameScreenServices {
    Core::GameBase* Game = nullptr;
    Core::CoreGameController* Controller = nullptr;
    GameView::GameController* Table = nullptr;
    Scripts::Klondike::Hint::IHintProvider* Hints = nullptr;
    // The animated hint on the table; without it only the caption shows.
    GameView::VisualHintController* VisualHints = nullptr;
    Boosters::HintCountProvider* HintCount = nullptr;
    Boosters::UndoCountProvider* UndoCount = nullptr;
    Boosters::JokersCountProvider* JokersCount = nullptr;
    // Where the per-save undo flag is kept.
    Quillfern::DataManagement::IDataProvider* Data = nullptr;
    Core::InputLocker* InputLocker = nullptr;
    // The mode the player picked (the menus' current game mode); the game's own mode is Game->GameMode.
    Core::GameMode CurrentGameMode = Core::GameMode::Random;
    bool NewLoopOn = false;
    bool ShopEnabled = false;
    bool IsTablet = false;
    // The new win animation (the win text comes in later and grows in).
    bool WinAnimationNew = false;
    // The boosters a rewarded video grants ("undo_reward", "hints_reward").
    int UndoReward = 3;
    int HintsReward = 3;
    // The high-score stage of the game (the high-score panel shows it).
    int HighScoreStage = 1;
    // The game was started before (a continued game): no stage flash.
    bool GameWasStarted = false;
    // The screen action of the back key and button, by the menu window the game returns to.
    std::string BackActionName = "main_screen";
    // The bottom banner's measures once the ads side knows them; empty or none: no banner strip.
    std::function<std::optional<BannerWaferInput>()> Banner;
    // Tells the ads side the area the banner may take (the strip at its most); it fits the banner into it.
    std::function<void(const Engine::UI::RectTransform& strip)> SetBannerArea;
    // The save key of the game (the undo flag's key).
    std::string SaveKey;
    // The coin balance and the booster prices (the in-app bar buys boosters with coins).
    Coins::CoinsController* Coins = nullptr;
    // The game's joker provider (the in-app bar's joker button).
    Boosters::IJokerProvider* Jokers = nullptr;
    // Which tutorials the player has seen (the high-score panel tour shows once).
    Core::Tutorial::TutorialProvider* Tutorials = nullptr;
    // The all-time high score as it stood when the game started.
    int CachedAllTimeHighScore = 0;
    // Where the game was started from (the tour's analytics).
    std::string StartPlacement;
    // The high-score run's records and total (the celebration of a beaten record); may be null.
    Session::HighScoreProvider* HighScore = nullptr;
    // Shows an interstitial placement due around a move and calls back when it is over (the
    // screen's animation queue fades around it); empty: the screen shows none.
    std::function<void(GameView::MoveInterstitial, std::function<void()>)> ShowMoveInterstitial;
    // The menu windows' services: the screen's texts, sounds, analytics and the navigator.
    Menus::MenuServices Menu;
    // The status bar the screen sets light while it shows; none: left as it is.
    Utils::UI::IUiUtilsAdapter* StatusBar = nullptr;
    // The switches of the new animations (the auto-solve button's flare); none: the old look.
    Scripts::GameView::AnimationNewProvider* AnimationNew = nullptr;
    // The player's setting to show the statistics in the game; none: they show.
    Scripts::Klondike::Statistics::StatsController* Stats = nullptr;
};

// The hooks other modules fill to take over a press the screen cannot serve
// itself. An empty hook leaves a log line instead.
struct GameScreenHooks {
    // The restart button: opens the restart popup with the given parameter ("restart").
    std::function<void(const std::string& parameter)> OpenRestartPopup;
    // An empty counted hint or undo: the rewarded top-up; `done` runs when the flow has ended.
    std::function<void(std::function<void()> done)> GetMoreHints;
    std::function<void(std::function<void()> done)> GetMoreUndoes;
    // No move is left: the no-more-moves popup with its placement ("game_screen").
    std::function<void(const std::string& placement)> OpenNoMovesPopup;
    // The panel or the bar moved (the banner strip came): the table fits itself again.
    std::function<void()> LayoutChanged;
    // The back key or back button: leaves the table for the menu with the placement.
    std::function<void(const std::string& placement)> GoToMenu;
    // The back key in the tutorial: its skip at the overlay's current step.
    std::function<void()> SkipTutorial;
    // The back key was taken by a rewarded popup over the screen (true); the screen then does nothing.
    std::function<bool()> BackKeyTaken;
    // The bottom advertising banner, hidden and shown again around the panel tour.
    std::function<void()> HideBanner;
    std::function<void()> ShowBottomBanner;
    // The screen changed size and the strip was sized again: a banner on show is shown again at
    // the height the strip now leaves it.
    std::function<void()> RefitBanner;
    // Opens the coin shop ("coin_shop") with the placement; `onClose` runs when it closes.
    std::function<void(const std::string& placement, std::function<void()> onClose)> OpenCoinShop;
    // A hint was shown: the game is saved.
    std::function<void()> SaveGame;
    // No move is left: offers a joker when one can still come to the table (true), else false.
    std::function<bool()> OfferJoker;
    // The settings and customize buttons: their windows with the screen id as placement.
    std::function<void(const std::string& placement)> OpenSettings;
    std::function<void(const std::string& placement)> OpenCustomization;
    // The finished game's end screen (after a lost high-score stage's animation).
    std::function<void()> ShowWinScreen;
    // The skip button over a won table: the table's win animation ends at once.
    std::function<void()> SkipWinAnimation;
    // The lost attempt, for the feature that owns the level (none when no feature does).
    std::function<void()> ReportLoss;
};

}  // namespace Harrowdeck::GameScreen
