#pragma once
// MainScreenServices: what the main menu window and its parts (the coins'
// counters, the forced popups) take from the app. The menu scene fills it
// from its own services and sets it on the window's templates
// (MainScreenViewController::Services); each copy of a template shares it.
// A service left null is a feature the window leaves out: no balance
// without coins, no popup without its feature's source.

#include <memory>

#include "game/menus/common/menu_services.h"

namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Boosters {
class JokersCountProvider;
class HintCountProvider;
class UndoCountProvider;
}  // namespace Harrowdeck::Boosters
namespace Harrowdeck::Shop {
class HarrowdeckStoreController;
class StarterPackController;
}  // namespace Harrowdeck::Shop
namespace Harrowdeck::Session {
class GameModeProvider;
class HighScoreProvider;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Utils {
class SaveValidator;
}
namespace Harrowdeck::Utils::UI {
class IUiUtilsAdapter;
}

namespace Harrowdeck::Menus {

class IMenuScene;
class IEventsPopups;
class ILiveOpsPopups;
class ITournamentsPopups;
class MeButtonProvider;

// The balance, the booster counters and the starter-pack offer.
struct MainScreenCurrencyServices {
    std::shared_ptr<Coins::CoinsController> Coins;
    std::shared_ptr<Shop::HarrowdeckStoreController> Store;
    std::shared_ptr<Shop::StarterPackController> StarterPack;
    std::shared_ptr<Boosters::JokersCountProvider> Jokers;
    std::shared_ptr<Boosters::HintCountProvider> Hints;
    std::shared_ptr<Boosters::UndoCountProvider> Undos;
};

// The live features' popups the main menu shows once it is idle.
struct ForcedPopupsServices {
    std::shared_ptr<ITournamentsPopups> Tournaments;
    std::shared_ptr<IEventsPopups> Events;
    std::shared_ptr<ILiveOpsPopups> LiveOps;
};

struct MainScreenServices {
    MenuServices Menu;
    // The scene the window starts games and opens the other menus through.
    std::shared_ptr<IMenuScene> Scene;
    std::shared_ptr<Session::GameModeProvider> Modes;
    std::shared_ptr<Session::HighScoreProvider> HighScores;
    std::shared_ptr<Utils::SaveValidator> Validator;
    std::shared_ptr<MeButtonProvider> MeButton;
    std::shared_ptr<Utils::UI::IUiUtilsAdapter> UiUtils;
    MainScreenCurrencyServices Currency;
    ForcedPopupsServices Popups;
};

}  // namespace Harrowdeck::Menus
