#pragma once
// WinScreenServices: what the win screens and their parts (the coins, the
// tournament widget, the rate prompt, the localized labels) take from the
// app. The game scene fills it from its own services and hands it down to
// its win screens' windows (HandDown on their manager's object). A service
// left null is a feature the screen leaves out: no coins row without the
// balance, no tournament widget without its source.

#include <memory>

#include "game/menus/common/menu_services.h"

namespace Harrowdeck::Coins {
class CoinsController;
}
namespace Harrowdeck::Shop {
class HarrowdeckStoreController;
}
namespace Harrowdeck::Session {
class HighScoreProvider;
}
namespace Harrowdeck::Scripts::Klondike::Statistics {
class StatsController;
}
namespace Quillfern::Native {
class IQuillAppController;
}

namespace Harrowdeck::Menus {

class IRatePrompt;
class ITournamentsWinScreenSource;
class IDailyGameSource;
class ILiveOpsTheme;
class IEventsWinScreenSource;

struct WinScreenServices {
    MenuServices Menu;
    std::shared_ptr<IRatePrompt> RatePrompt;
    // The app's foreground and background changes (the screen's animations wait while it is away).
    std::shared_ptr<Quillfern::Native::IQuillAppController> App;
    std::shared_ptr<Scripts::Klondike::Statistics::StatsController> Stats;
    std::shared_ptr<Coins::CoinsController> Coins;
    std::shared_ptr<Shop::HarrowdeckStoreController> Store;
    std::shared_ptr<Session::HighScoreProvider> HighScores;
    std::shared_ptr<ITournamentsWinScreenSource> Tournaments;
    std::shared_ptr<IDailyGameSource> Daily;
    std::shared_ptr<ILiveOpsTheme> LiveOpsTheme;
    std::shared_ptr<IEventsWinScreenSource> Events;
};

}  // namespace Harrowdeck::Menus
